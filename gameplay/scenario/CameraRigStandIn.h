#pragma once
// Holds the camera rig's place in the game scene until the follow camera exists: it keeps the rig over the player
// airplane every frame, so what tracks the rig (the level streaming) follows the flight.
#include "engine/core/Component.h"
#include "engine/scene/Reflection.h"

namespace Game::Scenario {

class CameraRigStandIn : public engine::Behaviour {
public:
    WL_FIELDS(CameraRigStandIn)

protected:
    void LateUpdate() override;
};

}  // namespace Game::Scenario
