#pragma once
// One finger on the screen, as seen in one frame. Positions are screen pixels from the bottom left.
//
// Phases over frames: `Began` in the frame the finger went down; then `Moved` in each frame it moved and
// `Stationary` in each frame it did not; `Ended` (lifted) or `Canceled` (taken away by the system) in its last
// frame; the frame after, it is gone.
#include <glm/vec2.hpp>

namespace engine {

enum class TouchPhase { Began = 0, Moved = 1, Stationary = 2, Ended = 3, Canceled = 4 };

const char* ToString(TouchPhase phase);

struct Touch {
    int fingerId = 0;
    glm::vec2 position{0.0f};
    /// Where the finger went down.
    glm::vec2 rawPosition{0.0f};
    /// Movement since the previous frame.
    glm::vec2 deltaPosition{0.0f};
    /// Unscaled seconds of this frame.
    float deltaTime = 0.0f;
    int tapCount = 1;
    TouchPhase phase = TouchPhase::Began;
};

}  // namespace engine
