// The volume panels: AudioMixerSettings, SoundSettingsPanel and PlayerSettingsPanel.
#include "engine/core/GameObject.h"
#include "engine/platform/Log.h"
#include "foundation/common/AudioMixerController.h"
#include "foundation/common/AudioMixerSettings.h"
#include "foundation/common/PlayerSettingsPanel.h"
#include "foundation/common/SoundSettingsPanel.h"
#include "foundation/settings/MainSettingsManager.h"
#include "engine/scene/FieldCodec.h"

namespace Common {

namespace {

// `action` completes the warning's sentence; passing nullptr makes a missing controller an
// expected case and keeps the log quiet.
AudioMixerController* Controller(const char* action) {
    auto* controller = AudioMixerController::Instance();
    if (!controller && action)
        engine::Log::Warning(std::string("AudioMixerController is missing: the volume panel cannot ") + action);
    return controller;
}

/// The player record of the loaded progress record, or nullptr before the records are loaded.
Settings::Game::Models::PlayerInfo* LoadedPlayerInfo() {
    // Asked first, so that Instance() is not called before initialisation. The result points into
    // the progress record, so callers here fetch it again for each use instead of keeping it.
    if (!Settings::MainSettingsManager::IsInitialized()) return nullptr;
    auto* manager = Settings::MainSettingsManager::Instance();
    if (!manager || !manager->ProgressRecord()) return nullptr;
    return &manager->ProgressRecord()->playerInfo;
}

}  // namespace

// ------------------------------------------------------------------------------------------ AudioMixerSettings

void AudioMixerSettings::Initialize() {
    // Both sliders are needed: with either one missing, no limits are set and no listeners are
    // added.
    auto* sound = soundSlider.Get();
    auto* music = musicSlider.Get();
    if (!sound || !music) {
        engine::Log::Error("AudioMixerSettings: the sound or music slider is not set");
        return;
    }
    // The limits are set before the listeners are added, so fitting a slider to its new range
    // cannot reach the controller through them.
    for (auto* slider : {sound, music}) {
        slider->set_minValue(AudioMixerController::VOLUME_VALUE_MIN);
        slider->set_maxValue(AudioMixerController::VOLUME_VALUE_MAX);
    }
    // The listeners look the controller up on each change: it may be replaced by the next scene's.
    sound->onValueChanged.AddListener([](float value) {
        if (auto* controller = AudioMixerController::Instance())
            controller->SetValue(AudioMixerController::SOUND_VOLUME, value);
    });
    music->onValueChanged.AddListener([](float value) {
        if (auto* controller = AudioMixerController::Instance())
            controller->SetValue(AudioMixerController::MUSIC_VOLUME, value);
    });
    // SetActive(true) makes this call too, but if that happened before the limits above were set,
    // the sliders were filled against their old range. Hence the repeat here.
    AudioMixerController::SetUpSliders({soundSlider, musicSlider});
}

void AudioMixerSettings::SetActive(bool value) {
    if (value) {
        // A missing controller only costs the muting and logs a warning; the sliders are set up
        // regardless.
        if (auto* controller = Controller("mute the game")) controller->Mute(true);
        AudioMixerController::SetUpSliders({soundSlider, musicSlider});
        return;
    }
    // While a scene unloads the controller may already be gone; its own disable took "Pause" back to 0 dB.
    if (auto* controller = Controller(nullptr)) controller->Mute(false);
    // SaveValues is static and takes the sliders, so it is called even when no controller was
    // found. With either slider missing nothing is stored.
    auto* sound = soundSlider.Get();
    auto* music = musicSlider.Get();
    if (sound && music) AudioMixerController::SaveValues(*sound, *music);
}

// ------------------------------------------------------------------------------------------ SoundSettingsPanel

void SoundSettingsPanel::Show() { gameObject().SetActive(true); }
// Storing the volumes is not done here: switching the object off leads to OnDisable, which unmutes
// and saves.
void SoundSettingsPanel::Hide() { gameObject().SetActive(false); }

void SoundSettingsPanel::OnEnable() { audioSettings.SetActive(true); }
void SoundSettingsPanel::Start() { audioSettings.Initialize(); }
void SoundSettingsPanel::OnDisable() { audioSettings.SetActive(false); }

// ------------------------------------------------------------------------------------------ PlayerSettingsPanel

void PlayerSettingsPanel::Start() {
    audioSettings.Initialize();
    auto* toggle = aimActivationToggle.Get();
    // Without a switch there is nothing to show or store, so no handler is registered and the
    // panel handles volumes only.
    if (!toggle) return;
    if (LoadedPlayerInfo()) {
        ShowStoredAimFlag();
    } else {
        // True exactly while the handler below is registered; OnSettingsLoaded and OnDestroy rely
        // on it to remove the handler once.
        _waitingForRecords = true;
        Core::EventManager::AddHandler(Core::EventType::SettingsLoaded,
                                       Core::EventHandler::Of<&PlayerSettingsPanel::OnSettingsLoaded>(this));
    }
    // The listener captures nothing and looks the record up at each change. If the player flips
    // the switch before the records are loaded, the change is only logged, and the stored flag
    // replaces it when SettingsLoaded arrives.
    toggle->onValueChanged.AddListener([](bool value) {
        if (auto* player = LoadedPlayerInfo()) player->SetIsAimActive(value);
        else engine::Log::Warning("PlayerSettingsPanel: the records are not loaded; the aim switch is not stored");
    });
}

void PlayerSettingsPanel::ShowStoredAimFlag() {
    // Reached from Start or from the event, so both pointers are checked here; if either is
    // missing the switch keeps its present state.
    auto* player = LoadedPlayerInfo();
    auto* toggle = aimActivationToggle.Get();
    if (player && toggle) toggle->SetIsOnWithoutNotify(player->IsAimActive());
}

void PlayerSettingsPanel::OnSettingsLoaded(const Core::EventArgs&) {
    if (!_waitingForRecords) return;
    // One event is enough: the flag is cleared and the handler removed before the switch is
    // updated, so later SettingsLoaded events do not overwrite it.
    _waitingForRecords = false;
    Core::EventManager::RemoveHandler(Core::EventType::SettingsLoaded,
                                      Core::EventHandler::Of<&PlayerSettingsPanel::OnSettingsLoaded>(this));
    ShowStoredAimFlag();
}

void PlayerSettingsPanel::OnDestroy() {
    // The handler is bound to this panel, so a panel destroyed while still waiting must remove it,
    // or the event would call into a destroyed object.
    if (!_waitingForRecords) return;
    _waitingForRecords = false;
    Core::EventManager::RemoveHandler(Core::EventType::SettingsLoaded,
                                      Core::EventHandler::Of<&PlayerSettingsPanel::OnSettingsLoaded>(this));
}

}  // namespace Common

// AudioMixerSettings is a plain record without a base, held by value in SoundSettingsPanel.
// PlayerSettingsPanel lists just its own switch and names SoundSettingsPanel as its base, where
// `audioSettings` is listed.
WL_DEFINE_RECORD(Common::AudioMixerSettings, soundSlider, musicSlider)

WL_DEFINE_FIELDS(Common::PlayerSettingsPanel, Common::SoundSettingsPanel, aimActivationToggle)

WL_DEFINE_FIELDS(Common::SoundSettingsPanel, engine::Behaviour, audioSettings)
