#pragma once
// Starts its object's animation on one of three variants at random: the animator trigger "1", "2" or "3".
#include "engine/core/Component.h"
#include "engine/scene/Reflection.h"

namespace Game::Effects {

class ChooseRandomAnim : public engine::Behaviour {
public:
    WL_FIELDS(ChooseRandomAnim)

protected:
    void Start() override;
};

}  // namespace Game::Effects
