#pragma once
// A mission target to reach: the mission is complete when anything enters the trigger collider of its object after
// the set-up (the layer matrix decides what can).
#include "engine/physics/ITrigger2DHandler.h"
#include "engine/scene/Reflection.h"
#include "gameplay/modes/free/MissionBaseObject.h"

namespace Game::Modes::Free {

class MissionTriggerObject : public MissionBaseObject, public engine::ITrigger2DHandler {
public:
    void OnTriggerEnter2D(engine::Collider2D& other) override;

    WL_FIELDS(MissionTriggerObject)
};

}  // namespace Game::Modes::Free
