#pragma once
// Plays named clips, one at a time, on game time. Nothing is animated headless: the component keeps which clip
// plays and for how long, as a front end would show it. A clip set to play automatically starts when the
// component is enabled; disabling stops it.
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Component.h"
#include "engine/scene/Reflection.h"

namespace engine {

enum class WrapMode { Default = 0, Once = 1, Loop = 2, PingPong = 4, ClampForever = 8 };
WL_ENUM(WrapMode, Default, Once, Loop, PingPong, ClampForever)

struct AnimationClipInfo {
    std::string name;
    /// Seconds.
    float length = 1.0f;
    /// Once (and Default) end after one length; Loop and PingPong repeat; ClampForever holds the last frame.
    WrapMode wrapMode = WrapMode::Once;
    WL_FIELDS(AnimationClipInfo)
};

class Animation : public Behaviour {
public:
    /// The default clip's name.
    std::string clip;
    std::vector<AnimationClipInfo> clips;
    bool playAutomatically = true;

    /// Plays the default clip from its start; false (and a warning) when there is no such clip.
    bool Play();
    bool Play(std::string_view name);
    void Stop();
    void Stop(std::string_view name);
    /// Back to the start of the playing clip.
    void Rewind();
    bool isPlaying() const { return playing_ >= 0; }
    bool IsPlaying(std::string_view name) const;
    /// The playing clip's name; empty when none.
    std::string playingClip() const;
    /// Seconds into the playing clip.
    float time() const { return time_; }
    void AddClip(const AnimationClipInfo& info);

    WL_FIELDS(Animation)

protected:
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

private:
    int Find(std::string_view name) const;
    int playing_ = -1;
    float time_ = 0.0f;
};

}  // namespace engine
