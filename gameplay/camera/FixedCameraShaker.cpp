/*
 * Schedules the update by its published method name, with the repeat period equal to the step it
 * advances.
 */
#include "gameplay/camera/FixedCameraShaker.h"

#include "engine/scene/FieldCodec.h"

namespace Game::Camera {

void FixedCameraShaker::Start() { InvokeRepeating("FixedUpdateCall", 0.0f, DELTA_TIME_UPDATE); }

}  // namespace Game::Camera

WL_DEFINE_FIELDS(Game::Camera::FixedCameraShaker, Game::Camera::BaseCameraShake)
