#pragma once
// Sets the volume of its object's sound 2 s of game time after the object starts, so a gun's sound fades in after
// its first shots.
#include "engine/core/Component.h"
#include "engine/scene/Reflection.h"

namespace Game::Airplane::Weapons {

class DelayedAudioEnabler : public engine::Behaviour {
public:
    /// 0 to 1.
    float volume = 1.0f;

    void EnableVolume();

    WL_FIELDS(DelayedAudioEnabler)
    WL_METHODS(DelayedAudioEnabler, engine::Behaviour, WL_METHOD(DelayedAudioEnabler, EnableVolume))

protected:
    void Start() override { Invoke("EnableVolume", 2.0f); }
};

}  // namespace Game::Airplane::Weapons
