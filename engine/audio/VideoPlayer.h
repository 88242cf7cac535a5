#pragma once
// A video player. Headless nothing is shown: it keeps what plays and for how long. `length` stands in for the
// video's duration (seconds, 0 = unknown: it plays until stopped); at the end `loopPointReached` is raised, then a
// looping video starts over and another stops. Time runs on unscaled time, by `playbackSpeed`.
#include <string>

#include "engine/core/Component.h"
#include "engine/base/Signal.h"
#include "engine/scene/Reflection.h"

namespace engine {

class VideoPlayer : public Behaviour {
public:
    std::string url;
    /// The video clip's name (when not played from `url`).
    std::string clip;
    bool isLooping = false;
    bool playOnAwake = true;
    float playbackSpeed = 1.0f;
    float length = 0.0f;

    /// Raised with the player each time playback reaches the end.
    Signal<VideoPlayer&> loopPointReached;

    /// Resumes where it was paused, or starts from the beginning after it reached the end.
    void Play();
    void Pause();
    /// Stops and goes back to the start.
    void Stop();
    bool isPlaying() const { return playing_; }
    bool isPaused() const { return paused_; }
    bool isPrepared() const { return true; }
    float time() const { return time_; }

    WL_FIELDS(VideoPlayer)

protected:
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

private:
    bool playing_ = false;
    bool paused_ = false;
    float time_ = 0.0f;
};

}  // namespace engine
