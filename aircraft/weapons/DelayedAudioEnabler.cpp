/*
 * Applies the configured volume to the audio source on the same object.
 */
#include "aircraft/weapons/DelayedAudioEnabler.h"

#include "engine/audio/AudioSource.h"
#include "engine/scene/FieldCodec.h"

namespace Game::Airplane::Weapons {

// Looks the source up when called; an object without one is left alone.
void DelayedAudioEnabler::EnableVolume() {
    if (auto* source = GetComponent<engine::AudioSource>()) source->set_volume(volume);
}

}  // namespace Game::Airplane::Weapons

WL_DEFINE_FIELDS(Game::Airplane::Weapons::DelayedAudioEnabler, engine::Behaviour, volume)
