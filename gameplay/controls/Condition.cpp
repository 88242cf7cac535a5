/*
 * Tests one finished swipe against two optional rules and stops at the first failure, so a swipe
 * passes when both switches are off.
 */
#include "gameplay/controls/Condition.h"

#include <algorithm>

#include <glm/geometric.hpp>

namespace Game::Controls {

bool Condition::Achieved(const sendSwipeData& swipeData) const {
    if (checkLength) {
        // A stored length of 0 counts as not calculated: points 3 across and 4 up apart then
        // measure 5.
        const float length = swipeData.Length != 0.0f
                                 ? swipeData.Length
                                 : glm::distance(swipeData.startInfo.position, swipeData.finishInfo.position);
        if (length < minLentgh) return false;
    }
    if (!checkGrid) return true;
    const auto accepted = cell_dependece.find(swipeData.startInfo.Cell_ID);
    if (accepted == cell_dependece.end()) return false;
    return std::find(accepted->second.begin(), accepted->second.end(), swipeData.finishInfo.Cell_ID) !=
           accepted->second.end();
}

}  // namespace Game::Controls
