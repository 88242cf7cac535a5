#pragma once
// Switches `delay1` on `time` seconds of game time after it starts and `delay2` 0.1 s later.
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/scene/Reflection.h"

namespace Game::Effects {

class RifleDelay : public engine::Behaviour {
public:
    static constexpr float kSecondDelay = 0.1f;

    engine::Ref<engine::GameObject> delay1;
    engine::Ref<engine::GameObject> delay2;
    /// Seconds of game time.
    float time = 0.0f;

    void EnableFirst();
    void EnableSecond();

    WL_FIELDS(RifleDelay)
    WL_METHODS(RifleDelay, engine::Behaviour, WL_METHOD(RifleDelay, EnableFirst), WL_METHOD(RifleDelay, EnableSecond))

protected:
    void Start() override;
};

}  // namespace Game::Effects
