#pragma once
// What a swipe detector sends: where and when a finger went down or up (`InputInfo`), a tap (`sendTouchData`) and a
// swipe (`sendSwipeData`). Positions are screen pixels from the bottom left; times are seconds of game time since
// the start.
#include <array>
#include <cstdint>

#include <glm/vec2.hpp>

#include "gameplay/controls/SwipeDirection.h"

namespace Game::Controls {

struct InputInfo {
    glm::vec2 position{0.0f};
    std::uint32_t Cell_ID = 0;
    float time = 0.0f;
};

struct sendTouchData {
    /// [rows, cols] of the grid.
    std::array<std::uint32_t, 2> GridSize{0, 0};
    /// The cell the finger went down in.
    std::uint32_t Cell_ID = 0;
};

struct sendSwipeData {
    /// [rows, cols] of the grid.
    std::array<std::uint32_t, 2> GridSize{0, 0};
    InputInfo startInfo;
    InputInfo finishInfo;
    /// Unit vector from start to finish, or (0, 0) for a swipe of no length (or before `GetOptional`).
    glm::vec2 direction{0.0f};
    SwipeDirection swipeDirection = SwipeDirection::Up;
    /// Pixels from start to finish; 0 until `GetOptional`.
    float Length = 0.0f;
    /// Seconds from start to finish; 0 until `GetOptional`.
    float deltaTime = 0.0f;

    /// Fills `direction`, `Length`, `deltaTime` and `swipeDirection` from the start and finish.
    void GetOptional(bool useEightDirections);
    /// Classifies `direction` into `swipeDirection` and returns it.
    SwipeDirection GetSwipeDirection(bool useEightDirections);
};

}  // namespace Game::Controls
