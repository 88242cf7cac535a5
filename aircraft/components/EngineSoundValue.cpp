/*
 * Sets the volume of an engine's audio source from the throttle, polled on a repeating timer.
 * Awake finds the source; Start then schedules UpdateVolume by its name as a string, so renaming
 * the method means changing both. Without a source the setters do nothing.
 */
#include "aircraft/components/EngineSoundValue.h"

#include "aircraft/components/PartSources.h"
#include "engine/audio/AudioSource.h"
#include "engine/scene/FieldCodec.h"

namespace Game::Airplane::Components {

namespace {
constexpr float kVolumePeriod = 0.04f;  // seconds of game time
}

void EngineSoundValue::Awake() { _engineSound = engine::Ref<engine::AudioSource>(GetComponent<engine::AudioSource>()); }

void EngineSoundValue::Start() { InvokeRepeating("UpdateVolume", 0.0f, kVolumePeriod); }

void EngineSoundValue::UpdateVolume() {
    engine::AudioSource* source = _engineSound.Get();
    if (!source) return;
    const float throttle = PartSources::Throttle();
    // At half throttle a jet gets 0.5 * 0.4 + 0.1 = 0.3, a piston engine 0.5 * 0.7 + 0.2 = 0.55.
    source->set_volume(b_jet ? throttle * 0.4f + 0.1f : throttle * 0.7f + 0.2f);
}

float EngineSoundValue::Pitch() const {
    const engine::AudioSource* source = _engineSound.Get();
    return source ? source->pitch : 1.0f;
}

void EngineSoundValue::SetPitch(float value) {
    if (b_jet) return;
    if (engine::AudioSource* source = _engineSound.Get()) source->pitch = value;
}

void EngineSoundValue::Mute(bool value) {
    if (engine::AudioSource* source = _engineSound.Get()) source->mute = value;
}

}  // namespace Game::Airplane::Components

WL_DEFINE_FIELDS(Game::Airplane::Components::EngineSoundValue, engine::Behaviour, b_jet)
