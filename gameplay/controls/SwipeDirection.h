#pragma once
// The eight directions a swipe is sorted into, and the sorting: by the signed angle (degrees) from the positive x
// axis, with ranges that include both ends and are tested in a fixed order, so a boundary belongs to the first
// range that holds it (67.5 is `Up`, 22.5 `UpRight`, -22.5 `Rigth`, 112.5 `Up`; with four directions 45 is `Up` and
// -45 `Rigth`). The misspelt `Rigth` is the stored name.
#include <cstdint>

#include <glm/vec2.hpp>

#include "engine/scene/Reflection.h"

namespace Game::Controls {

enum class SwipeDirection : std::int32_t {
    Up = 0,
    UpRight = 1,
    Rigth = 2,
    DownRight = 3,
    Down = 4,
    DownLeft = 5,
    Left = 6,
    UpLeft = 7,
};
WL_ENUM(SwipeDirection, Up, UpRight, Rigth, DownRight, Down, DownLeft, Left, UpLeft)

}  // namespace Game::Controls

namespace Common::Extensions {

/// Degrees in -180..180 from (1, 0) to `vector`, negative below the x axis; 0 for a vector shorter than 1e-15.
float SignedSwipeAngle(glm::vec2 vector);
/// The direction of a signed angle in degrees: eight ranges of 45 degrees centred on the axes and diagonals, or
/// four of 90 degrees centred on the axes.
Game::Controls::SwipeDirection SwipeDirectionAt(float degrees, bool useEightDirections);
/// `SwipeDirectionAt(SignedSwipeAngle(vector), useEightDirections)`.
Game::Controls::SwipeDirection GetSwipeDirection(glm::vec2 vector, bool useEightDirections = false);

}  // namespace Common::Extensions
