/*
 * Applies loosely typed settings to a canvas group and looks up a touch by a linear search.
 */
#include "foundation/common/UiExtensions.h"

#include <stdexcept>
#include <string>

namespace Common::Extensions {

void Set(engine::CanvasGroup& group, std::span<const CanvasGroupValue> values) {
    for (std::size_t i = 0; i < values.size(); ++i) {
        // Entries apply in order, so a later float overrides an earlier one.
        if (const float* alpha = std::get_if<float>(&values[i])) {
            group.alpha = *alpha;
        } else if (const bool* flag = std::get_if<bool>(&values[i])) {
            // Absent entries still count as positions: {0.5f, absent, false} sets
            // `blocksRaycasts`.
            if (i == 1) group.interactable = *flag;
            else group.blocksRaycasts = *flag;
        }
    }
}

engine::Touch ByID(std::span<const engine::Touch> touches, int id) {
    for (const auto& touch : touches)
        if (touch.fingerId == id) return touch;
    throw std::out_of_range("Can't find touch with ID [" + std::to_string(id) + "]");
}

}  // namespace Common::Extensions
