/*
 * Derives a swipe's vector values from its two end points, setting the direction before
 * classifying it.
 */
#include "gameplay/controls/SwipeData.h"

#include <glm/geometric.hpp>

namespace Game::Controls {

void sendSwipeData::GetOptional(bool useEightDirections) {
    const glm::vec2 vector = finishInfo.position - startInfo.position;
    const float length = glm::length(vector);
    // An offset of (30, 40) gives length 50 and direction (0.6, 0.8). A near-zero offset is not
    // divided and is classified as Rigth, the sector at angle 0.
    direction = length > 0.00001f ? vector / length : glm::vec2(0.0f);
    Length = length;
    deltaTime = finishInfo.time - startInfo.time;
    GetSwipeDirection(useEightDirections);
}

SwipeDirection sendSwipeData::GetSwipeDirection(bool useEightDirections) {
    swipeDirection = Common::Extensions::GetSwipeDirection(direction, useEightDirections);
    return swipeDirection;
}

}  // namespace Game::Controls
