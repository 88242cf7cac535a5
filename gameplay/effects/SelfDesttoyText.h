#pragma once
// Removes its own object `t_delay` seconds of game time after it starts; a delay of 0 keeps the object.
#include "engine/core/Component.h"
#include "engine/scene/Reflection.h"

namespace Game::Effects {

class SelfDesttoyText : public engine::Behaviour {
public:
    /// Seconds of game time; 0 never.
    float t_delay = 0.0f;

    WL_FIELDS(SelfDesttoyText)

protected:
    void Start() override;
};

}  // namespace Game::Effects
