#pragma once
// Switches `Audio` on once the player airplane has flown past `Position` (world x): checked when the airplane is
// loaded and every 2 s of game time after.
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/scene/Reflection.h"

namespace Game::Effects {

class EndAudioEnabler : public engine::Behaviour {
public:
    static constexpr float kPeriod = 2.0f;

    engine::Ref<engine::GameObject> Audio;
    /// World x.
    float Position = 0.0f;

    void CheckPosition();

    WL_FIELDS(EndAudioEnabler)
    WL_METHODS(EndAudioEnabler, engine::Behaviour, WL_METHOD(EndAudioEnabler, CheckPosition))

protected:
    void Start() override;

private:
    engine::Routine WaitForAirplane();
};

}  // namespace Game::Effects
