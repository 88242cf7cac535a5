/*
 * Converts linear volumes to mixer decibels and passes the saved volumes to panel sliders through
 * one static queue shared by every instance. A pair enters through SetUpSliders and normally
 * leaves when StableSetUpSliders fills it, in the same call or when SettingsLoaded is raised.
 * Filling also records the slider's instance id, and SaveValues asks for that id before it writes
 * anything back. The instance side drives the mixers and ties the event handlers to start, enable
 * and disable.
 */
#include "foundation/common/AudioMixerController.h"

#include <cmath>
#include <cstdint>
#include <unordered_set>

#include "engine/base/StaticState.h"
#include "engine/platform/Log.h"
#include "foundation/settings/MainSettingsManager.h"
#include "engine/scene/FieldCodec.h"

namespace Common {

namespace {

struct SliderQueue {
    std::vector<AudioMixerController::SliderPair> pairs;
    /// Instance ids of the sliders set from the saved record (ids are never reused in a run).
    std::unordered_set<std::int64_t> filled;
};

SliderQueue& Queue() {
    static SliderQueue queue;
    return queue;
}

const engine::StaticReset reset{[] { Queue() = SliderQueue{}; }};

/// The loaded volume record, or nullptr before the records are loaded (or without a settings manager).
Settings::AudioSettings* StoredVolumes() {
    if (!Settings::MainSettingsManager::IsInitialized()) return nullptr;
    auto* manager = Settings::MainSettingsManager::Instance();
    return manager ? manager->VolumeRecord().get() : nullptr;
}

// The id is recorded after the value is set, so on a slider's first fill a listener that calls
// SaveValues during set_value is still refused.
void Fill(engine::Slider& slider, float value) {
    slider.set_value(value);
    Queue().filled.insert(slider.GetInstanceID());
}

}  // namespace

// ------------------------------------------------------------------------------------------ mixers

float AudioMixerController::LogValue(float value) {
    // NaN fails every comparison: it counts as silence, like anything below the minimum.
    const float clamped = value >= VOLUME_VALUE_MIN ? std::fmin(value, VOLUME_VALUE_MAX) : VOLUME_VALUE_MIN;
    // The lower clamp keeps log10 away from zero, where it would give minus infinity; 0.1 gives 20
    // x -1 = -20 dB.
    return VOLUME_MULTIPLIER * std::log10(clamped);
}

void AudioMixerController::SetValue(std::string_view paramName, float value) {
    const float decibels = LogValue(value);
    for (auto& mixer : audioMixers)
        if (mixer) mixer->SetFloat(paramName, decibels);
}

// Passes linear volumes, since SetValue converts them: passing 0 to mean 0 dB would be clamped to
// the minimum and silence the parameter.
void AudioMixerController::Mute(bool value) { SetValue(PAUSE_PARAM, value ? VOLUME_VALUE_MIN : VOLUME_VALUE_MAX); }

void AudioMixerController::SetUpOnStart(const Core::EventArgs&) {
    const auto* volumes = StoredVolumes();
    if (!volumes) return;
    SetValue(SOUND_VOLUME, volumes->soundVolume);
    SetValue(MUSIC_VOLUME, volumes->musicVolume);
}

// ------------------------------------------------------------------------------------------ slider pairs

void AudioMixerController::SetUpSliders(const SliderPair& sliders) {
    Queue().pairs.push_back(sliders);
    // The manager can be initialized while its record is still null; the pair then stays queued.
    if (Settings::MainSettingsManager::IsInitialized()) StableSetUpSliders({});
}

void AudioMixerController::StableSetUpSliders(const Core::EventArgs&) {
    const auto* volumes = StoredVolumes();
    if (!volumes) return;
    // Setting a slider notifies its listeners, which may queue again: fill a taken copy, keep what was added.
    auto pairs = std::move(Queue().pairs);
    // A moved-from vector has unspecified content, so it is cleared before listeners can add to
    // it.
    Queue().pairs.clear();
    // Both volumes are copied first because a listener run by Fill could change the record halfway
    // through the loop.
    const float sound = volumes->soundVolume;
    const float music = volumes->musicVolume;
    for (const auto& pair : pairs) {
        if (auto* slider = pair[0].Get()) Fill(*slider, sound);
        if (auto* slider = pair[1].Get()) Fill(*slider, music);
    }
}

void AudioMixerController::SaveValues(const engine::Slider& soundSlider, const engine::Slider& musicSlider) {
    auto* volumes = StoredVolumes();
    if (!volumes || !IsFilledFromRecord(soundSlider) || !IsFilledFromRecord(musicSlider)) {
        engine::Log::Warning("AudioMixerController: the volume sliders were never set from the saved record; "
                             "their values are not stored");
        return;
    }
    volumes->soundVolume = soundSlider.value();
    volumes->musicVolume = musicSlider.value();
    Settings::MainSettingsManager::CallSaveRequest<Settings::AudioSettings>();
}

// Refers to the live queue, so later queueing or filling changes what the caller sees and can
// invalidate its iterators.
const std::vector<AudioMixerController::SliderPair>& AudioMixerController::CashedSliderPair() {
    return Queue().pairs;
}

bool AudioMixerController::IsFilledFromRecord(const engine::Slider& slider) {
    return Queue().filled.contains(slider.GetInstanceID());
}

// ------------------------------------------------------------------------------------------ lifecycle

void AudioMixerController::Start() {
    _started = true;
    if (Settings::MainSettingsManager::IsInitialized()) SetUpOnStart({});
    Subscribe();
}

void AudioMixerController::OnEnable() {
    // The handlers removed by a disable come back with the next enable; the first ones are added at start.
    if (_started) Subscribe();
}

void AudioMixerController::Subscribe() {
    // Start and OnEnable can both get here; the flag keeps the handlers from being added twice.
    if (_subscribed) return;
    _subscribed = true;
    Core::EventManager::AddHandler(Core::EventType::SettingsLoaded,
                                   Core::EventHandler::Of<&AudioMixerController::SetUpOnStart>(this));
    Core::EventManager::AddHandler(Core::EventType::SettingsLoaded, &AudioMixerController::StableSetUpSliders);
}

void AudioMixerController::OnDisable() {
    if (_subscribed) {
        _subscribed = false;
        Core::EventManager::RemoveHandler(Core::EventType::SettingsLoaded,
                                          Core::EventHandler::Of<&AudioMixerController::SetUpOnStart>(this));
        Core::EventManager::RemoveHandler(Core::EventType::SettingsLoaded, &AudioMixerController::StableSetUpSliders);
    }
    // An instance that is not the registered one must not empty the shared queue or unmute the
    // mixers.
    if (!IsRegisteredInstance()) return;
    Queue().pairs.clear();
    Mute(false);
}

}  // namespace Common

WL_DEFINE_FIELDS(Common::AudioMixerController, Core::Singleton<AudioMixerController>, audioMixers)
