#pragma once
// Comparisons chosen at run time (designer data names the operation).
#include <array>
#include <compare>
#include <concepts>
#include <cstdint>
#include <stdexcept>
#include <string>
#include <type_traits>

#include "engine/scene/Reflection.h"

namespace Common {

enum class CompareOperation : std::int32_t { Equals = 0, Greater = 1, Less = 2, GreaterOrEqual = 3, LessOrEqual = 4 };
WL_ENUM(CompareOperation, Equals, Greater, Less, GreaterOrEqual, LessOrEqual)

namespace CompareExtensions {

/// -1, 0 or 1 as `a` orders before, with or after `b` by the type's natural ordering: false before true; for
/// floating-point values NaN orders before every number and equals NaN, so every value has a place.
template <typename T>
int CompareTo(const T& a, const T& b) {
    if constexpr (std::is_floating_point_v<T>) {
        if (a < b) return -1;
        if (a > b) return 1;
        if (a == b) return 0;
        const bool aNaN = a != a, bNaN = b != b;
        return aNaN == bNaN ? 0 : (aNaN ? -1 : 1);
    } else if constexpr (std::three_way_comparable<T>) {
        const auto order = a <=> b;
        return order < 0 ? -1 : (order > 0 ? 1 : 0);
    } else {
        return a < b ? -1 : (b < a ? 1 : 0);
    }
}

namespace detail {
using ResultTest = bool (*)(int);
/// The test on CompareTo's result for each operation, by the operation's value.
inline constexpr std::array<ResultTest, 5> kResultTests = {
    [](int r) { return r == 0; }, [](int r) { return r > 0; }, [](int r) { return r < 0; },
    [](int r) { return r >= 0; }, [](int r) { return r <= 0; },
};
}  // namespace detail

/// Whether `value1 <operation> value2` holds. Throws std::out_of_range for a value that is not an operation.
template <typename T>
bool Compare(CompareOperation operation, const T& value1, const std::type_identity_t<T>& value2) {
    const auto index = static_cast<std::int32_t>(operation);
    if (index < 0 || index >= static_cast<std::int32_t>(detail::kResultTests.size()))
        throw std::out_of_range("No compare operation " + std::to_string(index));
    return detail::kResultTests[static_cast<std::size_t>(index)](CompareTo(value1, value2));
}

}  // namespace CompareExtensions
}  // namespace Common
