#pragma once
// What the scene hub reaches of the control points, whose registry comes with the levels: whether a new
// checkpoint was reached in this flight, and its reset at the scene's end. Without a source the flag reads false.
// Reset with the flight.
#include <functional>

namespace Game::Scenario {

class CheckPointSources {
public:
    CheckPointSources() = delete;

    /// `ControlPointAggregator::NewCheckPointAchieved`.
    static bool NewCheckPointAchieved();
    /// `ControlPointAggregator::NewCheckPointAchieved = false`.
    static void ClearNewCheckPointAchieved();
    static void SetNewCheckPointAchieved(std::function<bool()> read, std::function<void()> clear);
};

}  // namespace Game::Scenario
