#pragma once
// Canvas-group settings from a list of loose values, and finding a touch by its finger id.
#include <span>
#include <variant>

#include "engine/input/Touch.h"
#include "engine/ui/CanvasGroup.h"

namespace Common::Extensions {

/// One entry of a canvas-group settings list: absent, an alpha (float) or a flag (bool).
using CanvasGroupValue = std::variant<std::monostate, float, bool>;

/// Walks the list: a float sets the alpha; a bool at position 1 sets `interactable`; a bool at any other position
/// sets `blocksRaycasts`; absent entries are skipped. Set(group, {0.5f, true, false}).
void Set(engine::CanvasGroup& group, std::span<const CanvasGroupValue> values);
inline void Set(engine::CanvasGroup& group, std::initializer_list<CanvasGroupValue> values) {
    Set(group, std::span<const CanvasGroupValue>(values.begin(), values.size()));
}

/// The first touch with this finger id. Throws std::out_of_range "Can't find touch with ID [<id>]" when none has it.
engine::Touch ByID(std::span<const engine::Touch> touches, int id);

}  // namespace Common::Extensions
