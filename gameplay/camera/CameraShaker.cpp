/*
 * Starts the sway once, then advances it by each frame's own delta time, so step sizes follow the
 * frame rate.
 */
#include "gameplay/camera/CameraShaker.h"

#include "engine/core/Time.h"
#include "engine/scene/FieldCodec.h"

namespace Game::Camera {

void CameraShaker::Start() { StartShake(kSwayMagnitude, kSwayRoughness, kSwayFadeIn); }

void CameraShaker::Update() { UpdateCall(engine::Time::deltaTime()); }

}  // namespace Game::Camera

WL_DEFINE_FIELDS(Game::Camera::CameraShaker, Game::Camera::BaseCameraShake)
