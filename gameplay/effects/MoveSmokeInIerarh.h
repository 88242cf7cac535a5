#pragma once
// Lets a smoke trail outlive what emits it: when created it moves `son` to the scene's top level, keeping its world
// position.
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/scene/Reflection.h"

namespace Game::Effects {

class MoveSmokeInIerarh : public engine::Behaviour {
public:
    engine::Ref<engine::GameObject> son;

    WL_FIELDS(MoveSmokeInIerarh)

protected:
    void Awake() override;
};

}  // namespace Game::Effects
