/*
 * Builds the argument errors' full text for `what()`, while keeping the bare message and parameter
 * name separately.
 */
#include "foundation/common/Errors.h"

#include <utility>

namespace Common {
namespace {

std::string WithParameter(const std::string& message, const std::string& paramName) {
    return paramName.empty() ? message : message + " (Parameter '" + paramName + "')";
}

}  // namespace

// The base is initialised first, so `paramName` is still intact when the text is built; the move
// comes last.
ArgumentError::ArgumentError(const std::string& message, std::string paramName)
    : std::invalid_argument(WithParameter(message, paramName)), message_(message), paramName_(std::move(paramName)) {}

ArgumentNullError::ArgumentNullError(std::string paramName)
    : ArgumentError("Value cannot be null.", std::move(paramName)) {}

}  // namespace Common
