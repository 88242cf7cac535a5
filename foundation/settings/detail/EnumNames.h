/*
 * Converts enum values to saved names and back by linear search through a caller's table, where
 * the first matching entry wins.
 */
#pragma once
// Name tables of enumerations (internal to the saved records).
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>

namespace Settings::detail {

template <typename E>
struct EnumEntry {
    E value;
    std::string_view name;
};

template <typename E>
std::string NameOf(std::span<const EnumEntry<E>> table, E value) {
    for (const auto& entry : table)
        if (entry.value == value) return std::string(entry.name);
    // A value absent from the table becomes its number, such as "7", which ValueOf() turns into
    // nullopt unless some entry has that name.
    return std::to_string(static_cast<std::underlying_type_t<E>>(value));
}

template <typename E>
std::optional<E> ValueOf(std::span<const EnumEntry<E>> table, std::string_view name) {
    for (const auto& entry : table)
        if (entry.name == name) return entry.value;
    return std::nullopt;
}

}  // namespace Settings::detail
