#pragma once
// Texts and their bytes: lower-case keys from values, and UTF-8 bytes of texts. Texts are UTF-8 in std::string.
#include <charconv>
#include <limits>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "foundation/common/EnumMarkers.h"

namespace Common::Extensions {

/// Lower case by Unicode's simple (one-to-one) lower-case mapping, the same on every machine whatever its locale;
/// bytes that are not UTF-8 are kept as they are.
std::string ToLowerInvariant(std::string_view text);

/// The value's text in lower case: texts as they are, bool "true"/"false", a character as itself, integers in
/// decimal, floating-point values in their shortest round-trip form ("1.5", "infinity", "nan"), enumeration
/// members by name (Common::EnumMemberName).
template <typename T>
std::string ToLowerString(const T& value) {
    if constexpr (std::is_convertible_v<const T&, std::string_view>) {
        return ToLowerInvariant(std::string_view(value));
    } else if constexpr (std::is_same_v<T, bool>) {
        return value ? "true" : "false";
    } else if constexpr (std::is_same_v<T, char>) {
        return ToLowerInvariant(std::string_view(&value, 1));
    } else if constexpr (std::is_enum_v<T>) {
        return ToLowerInvariant(EnumMemberName(value));
    } else if constexpr (std::is_integral_v<T>) {
        return std::to_string(value);
    } else if constexpr (std::is_floating_point_v<T>) {
        if (value != value) return "nan";
        if (value > std::numeric_limits<T>::max()) return "infinity";
        if (value < std::numeric_limits<T>::lowest()) return "-infinity";
        char buffer[64];
        const auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
        return std::string(buffer, result.ptr);
    } else {
        static_assert(!sizeof(T), "ToLowerString takes texts, numbers, bools and enumeration members");
    }
}

/// The text's UTF-8 bytes.
std::vector<std::uint8_t> Encode(std::string_view text);
/// The text that UTF-8 bytes hold; each ill-formed part becomes U+FFFD (one per maximal ill-formed subsequence).
std::string Decode(std::span<const std::uint8_t> bytes);

}  // namespace Common::Extensions
