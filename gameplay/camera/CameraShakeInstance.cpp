/*
 * Each update reads the noise first, then moves the fade progress, then the noise position, so the
 * returned offset already has this update's fade. `_sustain` and the progress together form the
 * state: the start methods set them, `UpdateShake` carries them on, and `CurrentState` derives its
 * answer from them.
 */
#include "gameplay/camera/CameraShakeInstance.h"

#include <algorithm>

#include "engine/math/Mathf.h"
#include "engine/platform/Random.h"

namespace Game::Camera {

// A fade-in of 0 starts with progress 1 and `_sustain` false, so the first update already fades
// out.
CameraShakeInstance::CameraShakeInstance(float magnitude, float roughness, float fadeInTime, float fadeOutTime)
    : Magnitude(magnitude), Roughness(roughness), _sustain(fadeInTime > 0.0f),
      _tick(static_cast<float>(engine::Random::Range(-100, 100))),
      _currentFadeTime(fadeInTime > 0.0f ? 0.0f : 1.0f), _fadeOutDuration(fadeOutTime), _fadeInDuration(fadeInTime) {}

CameraShakeInstance::CameraShakeInstance(float magnitude, float roughness)
    : Magnitude(magnitude), Roughness(roughness), _sustain(true),
      _tick(static_cast<float>(engine::Random::Range(-100, 100))) {}

glm::vec3 CameraShakeInstance::UpdateShake(float dt) {
    _amt = {engine::Mathf::PerlinNoise(_tick, 0.0f) - 0.5f, engine::Mathf::PerlinNoise(0.0f, _tick) - 0.5f,
            engine::Mathf::PerlinNoise(_tick, _tick) - 0.5f};

    // With a fade-in of 2 s, a `dt` of 0.02 adds 0.01. The update after progress reaches 1 drops
    // `_sustain`, and the block below starts the fall in that same call.
    if (_fadeInDuration > 0.0f && _sustain) {
        if (_currentFadeTime < 1.0f)
            _currentFadeTime = std::min(1.0f, _currentFadeTime + dt / _fadeInDuration);
        else if (_fadeOutDuration > 0.0f)
            _sustain = false;
    }
    if (!_sustain)
        _currentFadeTime = _fadeOutDuration > 0.0f ? std::max(0.0f, _currentFadeTime - dt / _fadeOutDuration) : 0.0f;

    // While fading out, the noise travel shrinks with the progress, so the shake slows as it
    // weakens.
    if (_sustain)
        _tick += dt * Roughness * _roughMod;
    else
        _tick += dt * Roughness * _roughMod * _currentFadeTime;

    return _amt * Magnitude * _magnitudeMod * _currentFadeTime;
}

void CameraShakeInstance::StartFadeOut(float fadeOutTime) {
    if (fadeOutTime == 0.0f) _currentFadeTime = 0.0f;
    _fadeOutDuration = fadeOutTime;
    _fadeInDuration = 0.0f;
    _sustain = false;
}

void CameraShakeInstance::StartFadeIn(float fadeInTime) {
    if (fadeInTime == 0.0f) _currentFadeTime = 1.0f;
    _fadeInDuration = fadeInTime;
    // Without a fade-out duration `UpdateShake` never clears `_sustain`, so the shake holds after
    // rising.
    _fadeOutDuration = 0.0f;
    _sustain = true;
}

CameraShakeState CameraShakeInstance::CurrentState() const {
    // A rising shake is sustained too, so this test must come first.
    if (IsFadingIn()) return CameraShakeState::FadingIn;
    if (_sustain) return CameraShakeState::Sustained;
    if (_currentFadeTime > 0.0f) return CameraShakeState::FadingOut;
    return CameraShakeState::Inactive;
}

}  // namespace Game::Camera
