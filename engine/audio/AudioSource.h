#pragma once
// A sound player. Headless nothing is heard: it keeps what plays, how loud, and what was played, for tests and a
// front end. Clip lengths are not known, so a clip plays until stopped; one-shots are recorded, not tracked.
// `playOnAwake` starts the clip when the component is enabled; disabling stops it.
#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/scene/Reflection.h"

namespace engine {

class AudioSource : public Behaviour {
public:
    /// The clip's name; empty for none.
    std::string clip;
    float pitch = 1.0f;
    bool loop = false;
    bool mute = false;
    bool playOnAwake = true;
    /// The mixer group the output goes to ("Master/Sounds"); empty for the listener directly.
    std::string outputAudioMixerGroup;
    /// 0 = 2D, 1 = fully 3D.
    float spatialBlend = 0.0f;

    /// 0..1 (clamped).
    float volume() const { return volume_; }
    void set_volume(float value);

    void Play();
    void Stop();
    void Pause();
    void UnPause();
    /// Plays the clip once over whatever plays, at `volumeScale` x volume; an empty clip does nothing.
    void PlayOneShot(const std::string& oneShotClip, float volumeScale = 1.0f);
    bool isPlaying() const { return playing_ && !paused_; }
    /// Seconds since Play (unscaled, by pitch).
    float time() const { return time_; }

    /// How many times Play started the clip.
    std::int64_t playCount() const { return playCount_; }
    struct OneShot {
        std::string clip;
        float volume = 1.0f;
    };
    /// The latest one-shots (at most 32), oldest first, and their total count.
    const std::vector<OneShot>& recentOneShots() const { return oneShots_; }
    std::int64_t oneShotCount() const { return oneShotCount_; }

    WL_FIELDS(AudioSource)

protected:
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

private:
    float volume_ = 1.0f;
    bool playing_ = false;
    bool paused_ = false;
    float time_ = 0.0f;
    std::int64_t playCount_ = 0;
    std::vector<OneShot> oneShots_;
    std::int64_t oneShotCount_ = 0;
};

}  // namespace engine
