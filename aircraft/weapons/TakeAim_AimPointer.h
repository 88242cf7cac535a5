#pragma once
// Aims at the air-defence sight.
#include "aircraft/weapons/ITakeAim.h"
#include "engine/core/Component.h"
#include "engine/scene/Reflection.h"

namespace Game::Airplane::Weapons {

class TakeAim_AimPointer : public engine::Behaviour, public ITakeAim {
public:
    /// The sight's world position (the origin without a sight).
    glm::vec3 position() const override;
    void SetPosition() override {}

    WL_FIELDS(TakeAim_AimPointer)
};

}  // namespace Game::Airplane::Weapons
