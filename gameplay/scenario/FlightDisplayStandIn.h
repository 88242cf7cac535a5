#pragma once
// Holds the flight display's place in the game scene until the real display exists: the range's read-outs, plus
// the kill score's pop-up total (-1 while hidden), kept where a test or a log can read them.
#include <vector>

#include "engine/scene/Reflection.h"
#include "gameplay/scenario/FlightRangeDisplay.h"

namespace Game::Scenario {

class FlightDisplayStandIn : public FlightRangeDisplay {
public:
    /// Every kill-score value shown, in order.
    std::vector<int> killScores;

    WL_FIELDS(FlightDisplayStandIn)

protected:
    void Awake() override;
    void OnDestroy() override;
};

}  // namespace Game::Scenario
