#pragma once
// Selection by key, iteration with indexes, and the physics-layer masks of a shot's owner.
//
// Ranges are visited once, in order; keys are compared with CompareExtensions::CompareTo (natural ordering, false
// before true). An empty range throws InvalidOperationError "Collection is empty.".
#include <concepts>
#include <cstdint>
#include <ranges>
#include <type_traits>
#include <utility>

#include "foundation/common/CompareExtensions.h"
#include "foundation/common/Errors.h"

namespace Common::LinqExtensions {

namespace detail {
/// The best element and its index: a later element replaces the best only when `better(CompareTo(key, best))`.
template <typename R, typename KeySelector, typename Better>
std::pair<std::ranges::range_value_t<R>, int> SelectBy(R&& items, KeySelector& keySelector, Better better) {
    auto it = std::ranges::begin(items);
    const auto end = std::ranges::end(items);
    if (it == end) throw InvalidOperationError("Collection is empty.");
    std::ranges::range_value_t<R> best = *it;
    auto bestKey = keySelector(best);
    int bestIndex = 0;
    int index = 1;
    for (++it; it != end; ++it, ++index) {
        decltype(auto) item = *it;
        auto key = keySelector(item);
        if (better(CompareExtensions::CompareTo(key, bestKey))) {
            best = item;
            bestKey = std::move(key);
            bestIndex = index;
        }
    }
    return {std::move(best), bestIndex};
}
}  // namespace detail

/// The element with the smallest key (a copy); the first smallest wins.
template <std::ranges::input_range R, typename KeySelector>
std::ranges::range_value_t<R> MinByKey(R&& items, KeySelector keySelector) {
    return detail::SelectBy(std::forward<R>(items), keySelector, [](int order) { return order < 0; }).first;
}

/// The index of the element with the smallest key; the first smallest wins.
template <std::ranges::input_range R, typename KeySelector>
int MinByKey_Index(R&& items, KeySelector keySelector) {
    return detail::SelectBy(std::forward<R>(items), keySelector, [](int order) { return order < 0; }).second;
}

/// The element with the largest key (a copy); the first largest wins.
template <std::ranges::input_range R, typename KeySelector>
std::ranges::range_value_t<R> MaxByKey(R&& items, KeySelector keySelector) {
    return detail::SelectBy(std::forward<R>(items), keySelector, [](int order) { return order > 0; }).first;
}

/// Runs the action on each element in order; an action that takes (element, int) also gets the index from 0.
template <std::ranges::input_range R, typename Action>
void ForEach(R&& items, Action action) {
    int index = 0;
    for (auto&& item : items) {
        if constexpr (std::invocable<Action&, decltype(item), int>) action(item, index++);
        else action(item);
    }
}

/// The physics layers a bullet of `owner` hits, one bit per layer: the enemy side's (9) hit layers 8, 10 and 16,
/// the player's side's (10) layers 8, 9 and 16, anything else layers 8 and 16.
std::int32_t GetBulletLayerMask(std::int32_t owner);
/// The opposing side's layer: 10 for the enemy side (9), 9 for the player's side (10), none for anything else.
std::int32_t GetOpposerLayerMask(std::int32_t owner);

/// The same for an owner enumeration whose values are its sides' layers (Game::Fight::HitOwner).
template <typename Owner>
    requires std::is_enum_v<Owner>
std::int32_t GetBulletLayerMask(Owner owner) {
    return GetBulletLayerMask(static_cast<std::int32_t>(owner));
}
template <typename Owner>
    requires std::is_enum_v<Owner>
std::int32_t GetOpposerLayerMask(Owner owner) {
    return GetOpposerLayerMask(static_cast<std::int32_t>(owner));
}

}  // namespace Common::LinqExtensions
