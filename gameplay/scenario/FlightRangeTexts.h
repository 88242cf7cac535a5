#pragma once
// The development range's pop-up texts: the button-press and damage texts of the airplane's parts go to the log and
// are kept in order, so a flight's messages ("FlapsOn", "GearOff", ...) can be read back.
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/scene/Reflection.h"

namespace Game::Scenario {

class FlightRangeTexts : public engine::Behaviour {
public:
    /// Every text shown so far, in order.
    std::vector<std::string> shown;

    WL_FIELDS(FlightRangeTexts)

protected:
    void Awake() override;
    void OnDestroy() override;
};

}  // namespace Game::Scenario
