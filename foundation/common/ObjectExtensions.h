#pragma once
// Object activation chores: one active object of a set, hierarchy names, switching objects and subtrees off.
#include <cstddef>
#include <ranges>
#include <string>
#include <string_view>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"

namespace Common::Extensions {

namespace detail {
inline engine::GameObject* AsObject(engine::GameObject* object) { return object; }
inline engine::GameObject* AsObject(engine::GameObject& object) { return &object; }
inline engine::GameObject* AsObject(const engine::Ref<engine::GameObject>& object) { return object.Get(); }
}  // namespace detail

/// Walks `objects` once: the one at position `activeIndex` (from 0) is switched on, every other one off; an index
/// outside the sequence (-1) switches all off. Elements are GameObject pointers or Refs; missing or destroyed ones
/// are skipped (their positions still count).
template <std::ranges::input_range R>
void SetActive(R&& objects, int activeIndex) {
    int index = 0;
    for (auto&& object : objects) {
        engine::GameObject* target = detail::AsObject(object);
        if (target && !target->IsDestroyRequested()) target->SetActive(index == activeIndex);
        ++index;
    }
}

/// The names from the root down to `object`, joined by `joiner`: "Airplane.Body.Wing".
std::string GetFullName(const engine::GameObject& object, std::string_view joiner = ".");

/// `remove`: destroys the object at once (DestroyImmediate); otherwise switches it off.
void DisableObject(engine::GameObject& object, bool remove);

/// Switches off every descendant of `transform` at every depth, each child after its own descendants. `recursively`
/// changes nothing: descendants at every depth are always switched off.
void DisableChildren(engine::Transform& transform, bool recursively = false);

}  // namespace Common::Extensions
