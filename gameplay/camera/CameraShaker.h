#pragma once
// The menu camera's shaker: it advances each frame and runs a permanent slow sway (magnitude 1, roughness 0.1,
// fading in over 10 s).
#include "engine/scene/Reflection.h"
#include "gameplay/camera/BaseCameraShake.h"

namespace Game::Camera {

class CameraShaker : public BaseCameraShake {
public:
    static constexpr float kSwayMagnitude = 1.0f;
    static constexpr float kSwayRoughness = 0.1f;
    /// Seconds.
    static constexpr float kSwayFadeIn = 10.0f;

    WL_FIELDS(CameraShaker)

protected:
    void Start() override;
    void Update() override;
};

}  // namespace Game::Camera
