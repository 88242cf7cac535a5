#pragma once
// Index bounds, the shifting insert, element-wise bit tests, threshold lookup and the largest-key index of
// `Common::Extensions`. Ranges are visited once, in order; keys use CompareExtensions::CompareTo.
#include <algorithm>
#include <cstdint>
#include <iterator>
#include <ranges>
#include <span>
#include <utility>

#include "foundation/common/CompareExtensions.h"
#include "foundation/common/Errors.h"
#include "foundation/common/TypeName.h"

namespace Common::Extensions {

/// The index of the element with the LARGEST key (the name is historical). Every element whose key is greater than
/// or equal to the best so far replaces it, so among equal largest keys the LAST wins: with bool keys, the last
/// true one, or the last element when none is true. Throws InvalidOperationError "Collection is empty.".
template <std::ranges::input_range R, typename KeySelector>
int MinIndex(R&& items, KeySelector keySelector) {
    auto it = std::ranges::begin(items);
    const auto end = std::ranges::end(items);
    if (it == end) throw InvalidOperationError("Collection is empty.");
    auto bestKey = keySelector(*it);
    int best = 0;
    int index = 0;
    for (++it, ++index; it != end; ++it, ++index) {
        auto key = keySelector(*it);
        if (CompareExtensions::CompareTo(key, bestKey) >= 0) {
            bestKey = std::move(key);
            best = index;
        }
    }
    return best;
}

/// 0 <= index <= size - 1 (false for an empty array).
template <std::ranges::sized_range R>
bool IndexInBounds(const R& array, std::int64_t index) {
    return index >= 0 && index < static_cast<std::int64_t>(std::ranges::size(array));
}
/// The same for an array that may be missing: nullptr throws ArgumentNullError with the parameter name
/// "Array of <element type>-type".
template <std::ranges::sized_range R>
bool IndexInBounds(const R* array, std::int64_t index) {
    if (!array) throw ArgumentNullError("Array of " + ShortTypeName<std::ranges::range_value_t<R>>() + "-type");
    return IndexInBounds(*array, index);
}

/// Shifts every element one place towards the end (the last is dropped), puts `value` at index 0 and returns the
/// same array. Throws InvalidOperationError "Collection is empty." for an empty array.
template <std::ranges::random_access_range R, typename T>
R& Push(R& values, T value) {
    const auto size = std::ranges::size(values);
    if (size == 0) throw InvalidOperationError("Collection is empty.");
    auto first = std::ranges::begin(values);
    std::move_backward(first, first + static_cast<std::ptrdiff_t>(size - 1), first + static_cast<std::ptrdiff_t>(size));
    *first = std::move(value);
    return values;
}

/// array[i] = array[i] && newArray[i], with false where newArray is shorter; in place, returns `array`.
template <std::ranges::random_access_range R, std::ranges::random_access_range N>
R& And(R& array, const N& newArray) {
    const auto other = std::ranges::size(newArray);
    auto it = std::ranges::begin(array);
    for (std::size_t i = 0; i < std::ranges::size(array); ++i, ++it)
        *it = static_cast<bool>(*it) && i < other && static_cast<bool>(std::ranges::begin(newArray)[i]);
    return array;
}

/// Whether the predicate holds for some bit.
template <std::ranges::input_range R, typename Predicate>
bool Any(const R& bits, Predicate predicate) {
    for (const bool bit : bits)
        if (predicate(bit)) return true;
    return false;
}
/// Whether the predicate holds for every bit (true for none).
template <std::ranges::input_range R, typename Predicate>
bool All(const R& bits, Predicate predicate) {
    for (const bool bit : bits)
        if (!predicate(bit)) return false;
    return true;
}

/// The first index i with percentage < boards[i]; when there is none, the last index (-1 for no boards).
int IndexAtBoards(std::span<const float> boards, float percentage);

}  // namespace Common::Extensions
