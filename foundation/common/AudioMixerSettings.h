#pragma once
// The slider pair of a volume panel (a designer record inside the panel). Every call goes to the registered
// AudioMixerController, which the scene provides.
#include "engine/core/Ref.h"
#include "engine/scene/Reflection.h"
#include "engine/ui/Slider.h"

namespace Common {

class AudioMixerSettings {
public:
    engine::Ref<engine::Slider> soundSlider;
    engine::Ref<engine::Slider> musicSlider;

    /// Sets both ranges to 0.0001..1, makes every change reach the mixers at once (the player hears the volume
    /// while dragging), then queues the pair to be filled with the stored volumes.
    void Initialize();
    /// Showing (true): mutes "Pause" and queues the pair to be filled. Hiding (false): unmutes "Pause" and stores
    /// the two slider values as the saved volumes (when they were filled from the saved record).
    void SetActive(bool value);

    WL_FIELDS(AudioMixerSettings)
};

}  // namespace Common
