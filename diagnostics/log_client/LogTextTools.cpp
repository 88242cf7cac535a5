#include "diagnostics/log_client/LogTextTools.h"

#include <cstdint>

namespace Diagnostics {

void LogStringFormatter::Format(std::string_view src, std::string& out) const {
    out.clear();
    out.reserve(src.size());
    for (const char c : src) {
        out.push_back(c);
        if (c == '\'') out.push_back('\'');
    }
}

std::string_view LogStacktraceTruncator::Truncate(std::string_view src) const {
    if (deep_ <= 0) return src;
    std::size_t at = 0;
    for (int breaks = 0; breaks < deep_; ++breaks) {
        const auto found = src.find('\n', at);
        if (found == std::string_view::npos) return src;
        if (breaks + 1 == deep_) return src.substr(0, found);
        at = found + 1;
    }
    return src;
}

namespace {

constexpr std::uint64_t kFnvOffset = 14695981039346656037ull;
constexpr std::uint64_t kFnvPrime = 1099511628211ull;

std::uint64_t Mix(std::uint64_t hash, std::string_view bytes) {
    for (const char c : bytes) {
        hash ^= static_cast<unsigned char>(c);
        hash *= kFnvPrime;
    }
    return hash;
}

std::uint64_t MixLength(std::uint64_t hash, std::size_t length) {
    for (int i = 0; i < 8; ++i) {
        hash ^= (length >> (8 * i)) & 0xFF;
        hash *= kFnvPrime;
    }
    return hash;
}

}  // namespace

void LogIdProvider::Get(std::string_view condition, std::string_view stackTrace, std::string& id) const {
    std::uint64_t hash = kFnvOffset;
    hash = MixLength(hash, condition.size());
    hash = Mix(hash, condition);
    hash = MixLength(hash, stackTrace.size());
    hash = Mix(hash, stackTrace);
    static constexpr char digits[] = "0123456789abcdef";
    id.assign(16, '0');
    for (int i = 15; i >= 0; --i, hash >>= 4) id[static_cast<std::size_t>(i)] = digits[hash & 0xF];
}

}  // namespace Diagnostics
