#pragma once
// The audio mixer layer: turns volumes (0 to 1) into decibels of the mixers' exposed parameters, applies the
// saved volume record when the records are loaded, mutes "Pause" while a volume panel is open, and fills the
// panels' slider pairs with the saved volumes once they can be read.
//
// Slider pairs wait in one queue for the whole run (`CashedSliderPair`): a pair queued before the records are
// loaded is filled by `SettingsLoaded`; one queued afterwards is filled at once. Only a pair that was filled from
// the saved record is ever saved back (`SaveValues`), so a panel opened and closed before the records were
// loaded never stores its designer values over the player's volumes.
//
// Start: applies the stored volumes when the records are already loaded, then handles `SettingsLoaded` (the only
// component that waits for it instead of relying on start-up order) until it is disabled. Disabling the
// registered instance empties the queue and takes "Pause" back to 0 dB: the mixers outlive the scene, and a panel
// closed by the scene's unload may no longer reach this controller to unmute.
#include <array>
#include <string_view>
#include <vector>

#include "engine/audio/AudioMixer.h"
#include "engine/core/Ref.h"
#include "engine/scene/AssetRef.h"
#include "engine/scene/Reflection.h"
#include "engine/ui/Slider.h"
#include "foundation/core/EventManager.h"
#include "foundation/core/Singleton.h"

namespace Common {

class AudioMixerController : public Core::Singleton<AudioMixerController> {
public:
    static constexpr std::string_view PAUSE_PARAM = "Pause";
    static constexpr std::string_view SOUND_VOLUME = "SoundsVolume";
    static constexpr std::string_view MUSIC_VOLUME = "MusicVolume";
    static constexpr float VOLUME_MULTIPLIER = 20.0f;
    static constexpr float VOLUME_VALUE_MIN = 0.0001f;
    static constexpr float VOLUME_VALUE_MAX = 1.0f;

    /// Sound slider first, music slider second.
    using SliderPair = std::array<engine::Ref<engine::Slider>, 2>;

    /// Every value is written to each of them under the same parameter name (designer-set).
    std::vector<engine::AssetRef<engine::AudioMixer>> audioMixers;

    /// Writes `LogValue(value)` decibels to `paramName` of every mixer.
    void SetValue(std::string_view paramName, float value);
    /// VOLUME_MULTIPLIER x log10 of the value clamped to VOLUME_VALUE_MIN..VOLUME_VALUE_MAX: 1 gives 0 dB, 0.5
    /// about -6.02 dB, 0.0001 and below (and NaN) -80 dB.
    static float LogValue(float value);
    /// "Pause" to -80 dB (true) or 0 dB (false).
    void Mute(bool value);
    /// Applies the stored sound and music volumes (a `SettingsLoaded` handler; the arguments are ignored). Nothing
    /// when no volume record is loaded.
    void SetUpOnStart(const Core::EventArgs& args);

    /// Queues the pair; fills the queue at once when the records are already loaded.
    static void SetUpSliders(const SliderPair& sliders);
    /// Sets every queued pair to the stored volumes in queue order, then empties the queue (also a `SettingsLoaded`
    /// handler). Leaves the queue alone while no volume record is loaded; pairs whose sliders have gone are dropped.
    static void StableSetUpSliders(const Core::EventArgs& args);
    /// Copies the two slider values into the volume record and queues its save. Nothing (and a warning) unless
    /// both sliders were filled from the saved record.
    static void SaveValues(const engine::Slider& soundSlider, const engine::Slider& musicSlider);

    /// The pairs waiting to be filled.
    static const std::vector<SliderPair>& CashedSliderPair();
    /// True once the slider was set from the saved volume record.
    static bool IsFilledFromRecord(const engine::Slider& slider);

    WL_FIELDS(AudioMixerController)

protected:
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    void Subscribe();

    bool _started = false;
    bool _subscribed = false;
};

}  // namespace Common
