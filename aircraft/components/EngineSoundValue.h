#pragma once
// The engine sound of an airplane: every 0.04 s of game time its volume follows the player's throttle (0.2 idle to
// 0.9 full for a piston engine, 0.1 to 0.5 for a jet).
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/scene/Reflection.h"

namespace engine {
class AudioSource;
}

namespace Game::Airplane::Components {

class EngineSoundValue : public engine::Behaviour {
public:
    /// The source's pitch (1 without a source).
    float Pitch() const;
    /// Ignored for a jet.
    void SetPitch(float value);
    void Mute(bool value);
    bool IsJet() const { return b_jet; }

    /// The repeating volume step.
    void UpdateVolume();

    WL_FIELDS(EngineSoundValue)
    WL_METHODS(EngineSoundValue, engine::Behaviour, WL_METHOD(EngineSoundValue, UpdateVolume))

protected:
    void Awake() override;
    void Start() override;

private:
    bool b_jet = false;
    engine::Ref<engine::AudioSource> _engineSound;
};

}  // namespace Game::Airplane::Components
