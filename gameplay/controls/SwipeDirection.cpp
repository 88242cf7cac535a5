/*
 * Sorts a vector into a direction in two steps: its signed angle is computed first, then compared
 * with fixed ranges. The angle step handles vectors too short to have a direction, so the range
 * step needs no special case for them.
 */
#include "gameplay/controls/SwipeDirection.h"

#include <algorithm>
#include <cmath>

#include <glm/geometric.hpp>

namespace Common::Extensions {

using Game::Controls::SwipeDirection;

namespace {
constexpr double kDegreesPerRadian = 57.29578;

bool Within(float value, float low, float high) { return value >= low && value <= high; }
}  // namespace

float SignedSwipeAngle(glm::vec2 vector) {
    const double length = std::hypot(static_cast<double>(vector.x), static_cast<double>(vector.y));
    if (length < 1e-15) return 0.0f;
    // Rounding could push the ratio just past 1, where acos returns NaN.
    const double cosine = std::clamp(static_cast<double>(vector.x) / length, -1.0, 1.0);
    const double degrees = std::acos(cosine) * kDegreesPerRadian;
    // The arccosine gives only 0 to 180, so the sign of y picks the half. For (3, -4) the result
    // is about -53.13, which is Down with four directions and DownRight with eight.
    return static_cast<float>(vector.y < 0.0f ? -degrees : degrees);
}

SwipeDirection SwipeDirectionAt(float degrees, bool useEightDirections) {
    if (useEightDirections) {
        if (Within(degrees, 67.5f, 112.5f)) return SwipeDirection::Up;
        if (Within(degrees, 22.5f, 67.5f)) return SwipeDirection::UpRight;
        if (Within(degrees, -22.5f, 22.5f)) return SwipeDirection::Rigth;
        if (Within(degrees, -67.5f, -22.5f)) return SwipeDirection::DownRight;
        if (Within(degrees, -112.5f, -67.5f)) return SwipeDirection::Down;
        if (Within(degrees, -157.5f, -112.5f)) return SwipeDirection::DownLeft;
        if (Within(degrees, 112.5f, 157.5f)) return SwipeDirection::UpLeft;
        // Left spans the wrap at 180, so it takes what the other ranges leave, such as 170 and
        // -170.
        return SwipeDirection::Left;
    }
    if (Within(degrees, 45.0f, 135.0f)) return SwipeDirection::Up;
    if (Within(degrees, -45.0f, 45.0f)) return SwipeDirection::Rigth;
    if (Within(degrees, -135.0f, -45.0f)) return SwipeDirection::Down;
    return SwipeDirection::Left;
}

SwipeDirection GetSwipeDirection(glm::vec2 vector, bool useEightDirections) {
    return SwipeDirectionAt(SignedSwipeAngle(vector), useEightDirections);
}

}  // namespace Common::Extensions
