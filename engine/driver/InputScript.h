#pragma once
// A script of timed input: what a player does, for tests and for `wingline --input FILE`.
//
// The file is a JSON list of events (or {"events": [...]}), each with "time" (unscaled seconds from the start of
// the script, default 0) and "type":
//   {"time": 1.0, "type": "touch_down", "finger": 0, "x": 500, "y": 300}   finger down at a screen point (pixels,
//   {"time": 1.1, "type": "touch_move", "finger": 0, "x": 560, "y": 300}   origin bottom left)
//   {"time": 1.2, "type": "touch_up", "finger": 0}                           lift (optionally at "x", "y")
//   {"time": 1.2, "type": "touch_cancel", "finger": 0}
//   {"time": 2.0, "type": "tap", "finger": 0, "x": 500, "y": 300}          down, and up in the next frame
//   {"time": 3.0, "type": "back"}                                            the device back key, pressed once
//   {"time": 3.0, "type": "key", "key": "Escape"}                            a key pressed once ("key_down",
//                                                                           "key_up" for one edge)
//   {"time": 4.0, "type": "click", "path": "/Canvas/Menu/Play"}             a UI object clicked (ClickUiObject)
//   {"time": 5.0, "type": "set", "path": "/Canvas/Sound/Slider", "value": 0.5}   a widget set (SetUiValue)
// "finger" defaults to 0. An unknown type or member, or a missing one, is an error naming the event.
//
// Events due in a frame are given, in file order, at the start of that frame before the input becomes visible
// (see Input.h for how touches spread over frames); clicks and sets act at once.
#include <cstddef>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include <glm/vec2.hpp>
#include <nlohmann/json.hpp>

#include "engine/input/KeyCode.h"

namespace engine {

struct InputScriptEvent {
    enum class Kind { TouchDown, TouchMove, TouchUp, TouchCancel, Tap, Key, KeyDown, KeyUp, Click, Set };
    double time = 0.0;
    Kind kind = Kind::TouchDown;
    int finger = 0;
    std::optional<glm::vec2> position;
    KeyCode key = KeyCode::None;
    std::string path;
    nlohmann::json value;
};

struct InputScript {
    /// In time order (file order for equal times).
    std::vector<InputScriptEvent> events;

    /// Throws std::runtime_error "<source>: event <i>: <why>".
    static InputScript Parse(const nlohmann::json& json, const std::string& source = "input script");
    static InputScript LoadFile(const std::filesystem::path& file);
};

/// Plays one script on the current runtime (a frame-start hook before the input's).
class InputScriptPlayer {
public:
    /// Starts `script` now, replacing one that plays.
    static void Play(InputScript script);
    /// Loads and plays a file; false, with an error log, when it cannot be used.
    static bool PlayFile(const std::filesystem::path& file);
    static void Stop();
    /// Events not given yet.
    static std::size_t remaining();
    static bool isPlaying() { return remaining() > 0; }
};

}  // namespace engine
