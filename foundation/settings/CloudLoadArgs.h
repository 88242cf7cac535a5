#pragma once
// The messages of a cloud load between the settings manager, the online service and the cloud-save panels.
#include <cstdint>
#include <functional>
#include <vector>

namespace Settings {

/// A request to read the cloud saved game.
struct CloudLoadRequestArgs {
    /// True for the start-up load, false for the load that the player opens from the menu.
    bool Auto = false;
    /// Called once the load has been dealt with; may be empty.
    std::function<void()> Handler;
};

/// The answer of a cloud load: the request's flag and handler, and the saved game's content.
struct CloudLoadResponseArgs : CloudLoadRequestArgs {
    /// UTF-8 text of a cloud copy's JSON.
    std::vector<std::uint8_t> Data;
};

}  // namespace Settings
