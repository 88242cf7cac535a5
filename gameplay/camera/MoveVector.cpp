/*
 * Keeps a sum of pending movement and hands it out in clamped steps.
 */
#include "gameplay/camera/MoveVector.h"

#include <glm/common.hpp>

#include "engine/scene/FieldCodec.h"

namespace Game::Camera {

void MoveVector::Reset() {
    _delta = glm::vec3(0.0f);
    _workMaxDistanceDelta = maxDistanceDelta;
}

glm::vec3 MoveVector::Step() {
    // The limit works in both directions: 6 pending on x with a limit of 2.5 is paid as 2.5, 2.5
    // and 1.
    const glm::vec3 step = glm::clamp(_delta, -_workMaxDistanceDelta, _workMaxDistanceDelta);
    _delta = {_delta.x - step.x, _delta.y - step.y, 0.0f};
    return step;
}

void MoveVector::OnReactiveForceChanged(float value) {
    _workMaxDistanceDelta = value > 1.0f ? maxDistanceDelta * value * 0.5f : maxDistanceDelta;
}

}  // namespace Game::Camera

WL_DEFINE_RECORD(Game::Camera::MoveVector, maxDistanceDelta)
