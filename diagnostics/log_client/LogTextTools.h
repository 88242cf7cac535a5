#pragma once
// The texts of a captured message: apostrophe doubling, stack-trace depth, and an error's identity.
#include <string>
#include <string_view>

namespace Diagnostics {

class ILogStringFormatter {
public:
    virtual ~ILogStringFormatter() = default;
    /// Writes the formatted `src` into `out` (its capacity is reused).
    virtual void Format(std::string_view src, std::string& out) const = 0;
    std::string Format(std::string_view src) const {
        std::string out;
        Format(src, out);
        return out;
    }
};

/// Every "'" becomes "''" (the service stores the texts in quoted form); nothing else changes.
class LogStringFormatter final : public ILogStringFormatter {
public:
    using ILogStringFormatter::Format;
    void Format(std::string_view src, std::string& out) const override;
};

class ILogStacktraceTruncator {
public:
    virtual ~ILogStacktraceTruncator() = default;
    /// A prefix of `src` (a view into it).
    virtual std::string_view Truncate(std::string_view src) const = 0;
};

/// Keeps the text before the `deep`-th line break ("\n"); the whole text with fewer line breaks or a `deep` of 0
/// or less.
class LogStacktraceTruncator final : public ILogStacktraceTruncator {
public:
    explicit LogStacktraceTruncator(int deep) : deep_(deep) {}
    std::string_view Truncate(std::string_view src) const override;

private:
    int deep_;
};

class ILogIdProvider {
public:
    virtual ~ILogIdProvider() = default;
    /// Writes the identity of an error into `id` (its capacity is reused); the same text and stack trace always
    /// give the same identity.
    virtual void Get(std::string_view condition, std::string_view stackTrace, std::string& id) const = 0;
    std::string Get(std::string_view condition, std::string_view stackTrace) const {
        std::string id;
        Get(condition, stackTrace, id);
        return id;
    }
};

/// 16 hexadecimal digits of a 64-bit FNV-1a hash over both texts (lengths included, so no two splits of the same
/// bytes collide); stable across runs.
class LogIdProvider final : public ILogIdProvider {
public:
    using ILogIdProvider::Get;
    void Get(std::string_view condition, std::string_view stackTrace, std::string& id) const override;
};

}  // namespace Diagnostics
