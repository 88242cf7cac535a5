#pragma once
// One camera shake: Perlin noise scaled by a magnitude and by its fade progress. A fading shake rises over its
// fade-in, then falls over its fade-out and becomes inactive; a sustained shake holds at full strength until a
// fade-out is started. The fade progress always stays within 0..1, and a fade of 0 seconds is instant.
#include <glm/vec3.hpp>

#include "engine/scene/Reflection.h"

namespace Game::Camera {

enum class CameraShakeState { FadingIn = 0, FadingOut = 1, Sustained = 2, Inactive = 3 };

class CameraShakeInstance {
public:
    float Magnitude = 0.0f;
    /// Noise travel per second.
    float Roughness = 0.0f;
    glm::vec3 PositionInfluence{0.0f};
    glm::vec3 RotationInfluence{0.0f};
    /// The shaker drops the instance once it is inactive.
    bool DeleteOnInactive = true;

    /// A fading shake (durations in seconds): sustained while it fades in; with a fade-in of 0 it starts at full
    /// strength and fades out at once.
    CameraShakeInstance(float magnitude, float roughness, float fadeInTime, float fadeOutTime);
    /// A sustained shake: `BaseCameraShake::StartShake` starts its fade-in.
    CameraShakeInstance(float magnitude, float roughness);

    /// Advances the shake by `dt` seconds and gives its offset (noise x magnitude x fade progress).
    glm::vec3 UpdateShake(float dt);

    void StartFadeOut(float fadeOutTime);
    void StartFadeIn(float fadeInTime);

    void ScaleRoughness(float value) { _roughMod = value; }
    float RoughnessModifier() const { return _roughMod; }
    void ScaleMagnitude(float value) { _magnitudeMod = value; }
    float MagnitudeModifier() const { return _magnitudeMod; }

    bool IsShaking() const { return _currentFadeTime > 0.0f || _sustain; }
    bool IsFadingOut() const { return !_sustain && _currentFadeTime > 0.0f; }
    bool IsFadingIn() const { return _currentFadeTime < 1.0f && _sustain && _fadeInDuration > 0.0f; }
    CameraShakeState CurrentState() const;
    /// The fade progress, 0..1.
    float NormalizedFadeTime() const { return _currentFadeTime; }
    bool Sustained() const { return _sustain; }
    /// The noise position.
    float Tick() const { return _tick; }

private:
    bool _sustain = false;
    float _tick = 0.0f;
    float _currentFadeTime = 0.0f;
    float _roughMod = 1.0f;
    float _magnitudeMod = 1.0f;
    float _fadeOutDuration = 0.0f;
    float _fadeInDuration = 0.0f;
    glm::vec3 _amt{0.0f};
};

}  // namespace Game::Camera
