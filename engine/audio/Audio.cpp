/*
 * Keeps the playback state of sounds and videos and the decibel values set on a mixer, without
 * producing any output itself. A mixer answers only for names its data exposes, and looks for a
 * set value before falling back to the data's own. Both players follow one pattern: enabling may
 * start them, Update advances their time by unscaled time and a speed factor, and disabling stops
 * and rewinds them.
 */
#include <algorithm>

#include "engine/audio/AudioMixer.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/VideoPlayer.h"
#include "engine/core/Runtime.h"
#include "engine/core/Time.h"
#include "engine/platform/Log.h"
#include "engine/scene/FieldCodec.h"

namespace engine {

// ---------------------------------------------------------------- mixer

const AudioMixerParameter* AudioMixer::Exposed(std::string_view name) const {
    for (const auto& p : exposedParameters)
        if (p.name == name) return &p;
    return nullptr;
}

// The value is stored in values_, beside the data's default and not over it, which is what lets
// ClearFloat bring the default back. No range is applied to it.
bool AudioMixer::SetFloat(std::string_view name, float decibels) {
    if (!Exposed(name)) {
        Log::Warning("Audio mixer has no exposed parameter \"" + std::string(name) + "\"");
        return false;
    }
    values_.insert_or_assign(std::string(name), decibels);
    return true;
}

bool AudioMixer::GetFloat(std::string_view name, float& decibels) const {
    const auto* p = Exposed(name);
    if (!p) return false;
    auto it = values_.find(name);
    // With a default of 0, SetFloat to -20 gives -20 here, and ClearFloat gives 0 again. When the
    // name is not exposed, `decibels` is left untouched.
    decibels = it != values_.end() ? it->second : p->value;
    return true;
}

bool AudioMixer::ClearFloat(std::string_view name) {
    if (!Exposed(name)) return false;
    if (auto it = values_.find(name); it != values_.end()) values_.erase(it);
    return true;
}

std::vector<std::string> AudioMixer::FindMatchingGroups(std::string_view subPath) const {
    std::vector<std::string> out;
    for (const auto& g : groups)
        if (g.find(subPath) != std::string::npos) out.push_back(g);
    return out;
}

// ---------------------------------------------------------------- source

void AudioSource::set_volume(float value) { volume_ = std::clamp(value, 0.0f, 1.0f); }

// Restarts from 0 even when already playing or paused; UnPause is the call that continues.
void AudioSource::Play() {
    playing_ = true;
    paused_ = false;
    time_ = 0.0f;
    ++playCount_;
}

void AudioSource::Stop() {
    playing_ = false;
    paused_ = false;
    time_ = 0.0f;
}

void AudioSource::Pause() {
    if (playing_) paused_ = true;
}

void AudioSource::UnPause() { paused_ = false; }

void AudioSource::PlayOneShot(const std::string& oneShotClip, float volumeScale) {
    if (oneShotClip.empty()) return;
    constexpr std::size_t kKept = 32;
    // Dropping the oldest entry bounds the list, while oneShotCount_ goes on counting.
    if (oneShots_.size() == kKept) oneShots_.erase(oneShots_.begin());
    // The volume is fixed at this moment: 0.5 with a scale of 0.5 records 0.25, whatever
    // set_volume does later.
    oneShots_.push_back({oneShotClip, volume_ * volumeScale});
    ++oneShotCount_;
}

void AudioSource::OnEnable() {
    if (playOnAwake && !clip.empty()) Play();
}

void AudioSource::OnDisable() { Stop(); }

void AudioSource::Update() {
    if (isPlaying()) time_ += Time::unscaledDeltaTime() * pitch;
}

// ---------------------------------------------------------------- video

void VideoPlayer::Play() {
    if (length > 0.0f && time_ >= length) time_ = 0.0f;  // played to the end: from the start again
    playing_ = true;
    paused_ = false;
}

void VideoPlayer::Pause() {
    if (playing_) {
        playing_ = false;
        paused_ = true;
    }
}

void VideoPlayer::Stop() {
    playing_ = false;
    paused_ = false;
    time_ = 0.0f;
}

void VideoPlayer::OnEnable() {
    if (playOnAwake) Play();
}

void VideoPlayer::OnDisable() { Stop(); }

void VideoPlayer::Update() {
    if (!playing_) return;
    time_ += Time::unscaledDeltaTime() * playbackSpeed;
    if (length <= 0.0f || time_ < length) return;
    if (isLooping) {
        // Keeps the overshoot: with a length of 10, a time of 23 becomes 3. A frame that passes
        // several ends still raises the signal once.
        time_ -= length * static_cast<float>(static_cast<int>(time_ / length));
    } else {
        time_ = length;
        playing_ = false;
    }
    // Raised after time and flags are settled, so a handler that calls Play on a finished video
    // restarts it from 0.
    loopPointReached(*this);
}

}  // namespace engine

WL_DEFINE_RECORD(engine::AudioMixerParameter, name, value)
WL_DEFINE_RECORD(engine::AudioMixer, exposedParameters, groups)

WL_DEFINE_FIELDS(engine::AudioSource, engine::Behaviour, clip, ("volume", volume, set_volume), pitch, loop, mute, playOnAwake, outputAudioMixerGroup, spatialBlend)

WL_DEFINE_FIELDS(engine::VideoPlayer, engine::Behaviour, url, clip, isLooping, playOnAwake, playbackSpeed, length)
