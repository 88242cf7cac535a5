#pragma once
// The error kinds that the common utilities raise, so callers can tell "the collection was empty" from "an argument
// was missing" without parsing texts. Every `what()` is the whole message.
#include <stdexcept>
#include <string>

namespace Common {

/// The call is not valid for the object's current state ("Collection is empty.").
class InvalidOperationError : public std::logic_error {
public:
    using std::logic_error::logic_error;
};

/// An argument has a value the operation cannot use. `paramName()` names it when known; `what()` is then
/// "<message> (Parameter '<name>')".
class ArgumentError : public std::invalid_argument {
public:
    explicit ArgumentError(const std::string& message, std::string paramName = {});
    const std::string& message() const { return message_; }
    const std::string& paramName() const { return paramName_; }

private:
    std::string message_;
    std::string paramName_;
};

/// A required argument was missing: "Value cannot be null. (Parameter '<name>')".
class ArgumentNullError : public ArgumentError {
public:
    explicit ArgumentNullError(std::string paramName);
};

/// Something the caller relied on being present is not there (a marker an enumeration member lacks).
class NullReferenceError : public std::logic_error {
public:
    using std::logic_error::logic_error;
};

}  // namespace Common
