#pragma once
// The development range's flight display: it keeps the last read-outs and the engine-boost button's state where a
// test or a log can read them, and draws nothing. It registers as the airplane's display when it awakes.
#include "aircraft/controllers/FlightDisplay.h"
#include "engine/core/Component.h"
#include "engine/scene/Reflection.h"
#include "gameplay/controls/IEngineBoostDisplay.h"

namespace Game::Scenario {

class FlightRangeDisplay : public engine::Behaviour,
                           public Controls::IEngineBoostDisplay,
                           public Airplane::Controls::Controllers::IFlightDisplay {
public:
    /// World units per second and world units (arc and dial), displayed units (texts).
    float speedRound = 0.0f;
    float heightIndicator = 0.0f;
    float speedShown = 0.0f;
    float heightShown = 0.0f;
    /// True while a finger holds the engine-boost button.
    bool boostHeld = false;

    void BoostEngine_Set() override { boostHeld = true; }
    void BoostEngine_Drop() override { boostHeld = false; }
    void SetAirplaneSpeedRound(float speed) override { speedRound = speed; }
    void SetAirplaneHeightIndicator(float height) override { heightIndicator = height; }
    void SetAirplaneSpeed(float speed) override { speedShown = speed; }
    void SetAirplaneHeight(float height) override { heightShown = height; }

    WL_FIELDS(FlightRangeDisplay)

protected:
    void Awake() override;
    void OnDestroy() override;
};

}  // namespace Game::Scenario
