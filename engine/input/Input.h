#pragma once
// Touches and keys of the current frame.
//
// Sources (the headless script driver, tests, a front end) queue what happened with the feeding functions below;
// at the start of the next frame (a frame-start hook of the runtime) the queue becomes this frame's state, before
// any Update. Each finger changes phase at most once a frame: a finger that goes down and up in one queue shows
// `Began` in one frame and `Ended` in the next, and a move queued after a press shows in the frame after the press.
// Moves queued for one frame are merged. Keys likewise: a key pressed and released in one queue is down in one
// frame and up in the next.
//
// The first feeding call attaches the input to the current runtime (or call `Attach`). Main thread only.
#include <cstdint>
#include <optional>
#include <vector>

#include <glm/vec2.hpp>

#include "engine/input/KeyCode.h"
#include "engine/input/Touch.h"

namespace engine {

class Runtime;

class Input {
public:
    // ---- reading (this frame) ----
    static int touchCount();
    /// Throws std::out_of_range for an index outside 0..touchCount()-1.
    static Touch GetTouch(int index);
    static const std::vector<Touch>& touches();
    /// Held this frame.
    static bool GetKey(KeyCode key);
    /// Went down in this frame.
    static bool GetKeyDown(KeyCode key);
    /// Went up in this frame.
    static bool GetKeyUp(KeyCode key);
    static bool anyKey();
    static bool anyKeyDown();
    static bool touchSupported() { return true; }

    // ---- feeding (visible from the next frame) ----
    static void TouchDown(int fingerId, const glm::vec2& position);
    static void TouchMove(int fingerId, const glm::vec2& position);
    /// Lifts the finger where it is, or at `position`.
    static void TouchUp(int fingerId, std::optional<glm::vec2> position = std::nullopt);
    static void TouchCancel(int fingerId);
    static void KeyDown(KeyCode key);
    static void KeyUp(KeyCode key);
    /// Down and then up (the back key pressed once).
    static void PressKey(KeyCode key);

    /// Makes the queue visible at the start of each frame of `runtime` (done by the first feeding call).
    static void Attach(Runtime& runtime);
    /// Forgets every touch, key and queued event.
    static void Reset();
    /// Applies the queue as the start of a new frame (the attached hook calls it; tests without a runtime may).
    static void BeginFrame(float unscaledDeltaTime);
};

}  // namespace engine
