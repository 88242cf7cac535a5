#pragma once
// A button click that stays silent for the first moments after its start (while the hangar is being re-entered,
// its store buttons are set up by code and must not click). Buttons call `PlayClick` by name.
//
// Ready is measured on the game clock from the start, so a pause (time scale 0) delays it, and switching the
// object off in the meantime does not lose it.
#include <cstdint>

#include "engine/audio/AudioSource.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/scene/Reflection.h"

namespace Common {

class ClickSound : public engine::Behaviour {
public:
    /// Seconds of game time after the start during which `PlayClick` plays nothing.
    float readyDelay = 2.0f;

    /// The audio source of this object, taken when the component starts.
    engine::AudioSource* Click() const { return _click.Get(); }
    /// True once `readyDelay` seconds of game time have passed since the start.
    bool Ready() const;

    /// Plays the click once ready; before that (or without an audio source) nothing.
    void PlayClick();

    WL_FIELDS(ClickSound)
    WL_METHODS(ClickSound, engine::Behaviour, WL_METHOD(ClickSound, PlayClick))

protected:
    void Start() override;

private:
    engine::Ref<engine::AudioSource> _click;
    bool _started = false;
    std::int64_t _startMicros = 0;
};

}  // namespace Common
