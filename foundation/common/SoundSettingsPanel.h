#pragma once
// The menu's volume panel: while it is shown "Pause" is muted and its sliders show (and change) the volumes;
// hiding it stores them. The enable, start and disable steps are overridable by derived panels.
#include "engine/core/Component.h"
#include "engine/scene/Reflection.h"
#include "foundation/common/AudioMixerSettings.h"

namespace Common {

class SoundSettingsPanel : public engine::Behaviour {
public:
    AudioMixerSettings audioSettings;

    /// Switches the panel's object on or off (for buttons, by name).
    void Show();
    void Hide();

    WL_FIELDS(SoundSettingsPanel)
    WL_METHODS(SoundSettingsPanel, engine::Behaviour, WL_METHOD(SoundSettingsPanel, Show),
               WL_METHOD(SoundSettingsPanel, Hide))

protected:
    /// `audioSettings.SetActive(true)`.
    void OnEnable() override;
    /// `audioSettings.Initialize()`.
    void Start() override;
    /// `audioSettings.SetActive(false)`.
    void OnDisable() override;
};

}  // namespace Common
