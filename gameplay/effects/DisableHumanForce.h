#pragma once
// Stops a constant force when it starts (sets it to (0, 0)).
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/physics/ConstantForce2D.h"
#include "engine/scene/Reflection.h"

namespace Game::Effects {

class DisableHumanForce : public engine::Behaviour {
public:
    engine::Ref<engine::ConstantForce2D> Force;

    WL_FIELDS(DisableHumanForce)

protected:
    void Start() override;
};

}  // namespace Game::Effects
