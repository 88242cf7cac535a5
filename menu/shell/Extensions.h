#pragma once
// Small helpers of the menu's panels.
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

namespace Menu::Extensions {

/// Sets the object active or inactive when it exists; returns whether it existed.
inline bool ActivateObject(const engine::Ref<engine::GameObject>& object, bool value) {
    auto* live = object.Get();
    if (!live) return false;
    live->SetActive(value);
    return true;
}

}  // namespace Menu::Extensions
