/*
 * Keeps track of which named clip plays and how far it has got. Play stores the clip's index and
 * zeroes the clock, Update adds the frame time and applies the wrap mode at the clip's end, and
 * Stop returns to index -1, meaning nothing plays. The index points into the public clips list, so
 * reordering that list during play changes which clip it means.
 */
#include "engine/animation/Animation.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/platform/Log.h"
#include "engine/scene/FieldCodec.h"

namespace engine {

// The first match wins, so a later clip with a duplicate name cannot be reached by name.
int Animation::Find(std::string_view name) const {
    for (std::size_t i = 0; i < clips.size(); ++i)
        if (clips[i].name == name) return static_cast<int>(i);
    return -1;
}

bool Animation::Play() { return Play(clip); }

bool Animation::Play(std::string_view name) {
    const int index = Find(name);
    if (index < 0) {
        Log::Warning("Animation on " + gameObject().Path() + " has no clip \"" + std::string(name) + "\"");
        return false;
    }
    playing_ = index;
    time_ = 0.0f;
    return true;
}

void Animation::Stop() {
    playing_ = -1;
    time_ = 0.0f;
}

void Animation::Stop(std::string_view name) {
    if (IsPlaying(name)) Stop();
}

void Animation::Rewind() { time_ = 0.0f; }

bool Animation::IsPlaying(std::string_view name) const {
    return playing_ >= 0 && clips[static_cast<std::size_t>(playing_)].name == name;
}

std::string Animation::playingClip() const {
    return playing_ >= 0 ? clips[static_cast<std::size_t>(playing_)].name : std::string();
}

void Animation::AddClip(const AnimationClipInfo& info) {
    const int index = Find(info.name);
    // Replacing in place keeps the indexes valid; if this clip is playing, it continues at its
    // current time with the new length.
    if (index >= 0) clips[static_cast<std::size_t>(index)] = info;
    else clips.push_back(info);
}

void Animation::OnEnable() {
    // Looking the clip up first keeps a missing default silent, where Play would log a warning.
    if (playAutomatically && !clip.empty() && Find(clip) >= 0) Play(clip);
}

void Animation::OnDisable() { Stop(); }

void Animation::Update() {
    if (playing_ < 0) return;
    if (playing_ >= static_cast<int>(clips.size())) {
        Stop();  // the clip list was replaced
        return;
    }
    const auto& info = clips[static_cast<std::size_t>(playing_)];
    time_ += Time::deltaTime();
    if (time_ < info.length) return;
    switch (info.wrapMode) {
        case WrapMode::Loop:
        case WrapMode::PingPong:
            // Keeps the overshoot: length 1.0 and time_ 1.25 give 0.25. Zero length is skipped
            // because fmod by zero yields NaN.
            if (info.length > 0.0f) time_ = std::fmod(time_, info.length);
            break;
        case WrapMode::ClampForever: time_ = info.length; break;
        default: Stop(); break;
    }
}

}  // namespace engine

WL_DEFINE_RECORD(engine::AnimationClipInfo, name, length, wrapMode)
WL_DEFINE_FIELDS(engine::Animation, engine::Behaviour, clip, clips, playAutomatically)
