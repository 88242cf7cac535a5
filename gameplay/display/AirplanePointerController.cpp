/*
 * Turns and fades an arrow toward a target from a coroutine that repeats until a flag stops it.
 * StartUpdatePointer clears that flag and launches UpdatePointer, which calls UpdateOnce on each
 * pass; OnDisable sets the flag, so the loop ends at its next check. Angle and Alpha are pure
 * helpers that UpdateOnce feeds with the offset in the xy plane.
 */
#include "gameplay/display/AirplanePointerController.h"

#include <algorithm>
#include <cmath>
#include <string>

#include <glm/geometric.hpp>
#include <glm/trigonometric.hpp>

#include "engine/core/Runtime.h"
#include "engine/core/Transform.h"
#include "engine/platform/Log.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/FieldCodec.h"
#include "foundation/common/VectorExtensions.h"

namespace Game::Display {

float AirplanePointerController::Angle(glm::vec2 direction) {
    // The length test avoids dividing by zero, and the clamp keeps rounding from pushing the
    // quotient outside -1..1, where acos gives NaN. acos covers only 0..180 degrees, so the sign
    // of y picks the half: (0, -1) gives acos(0) = 90, returned as -90.
    const float length = glm::length(direction);
    if (length < 1e-15f) return 0.0f;
    const float cosine = std::clamp(direction.x / length, -1.0f, 1.0f);
    const float angle = glm::degrees(std::acos(cosine));
    return direction.y < 0.0f ? -angle : angle;
}

float AirplanePointerController::Alpha(float distance, float maxDeltaDistance, float minAlphaColor) {
    // With a maximum of 100 and a least opacity of 0.1, distance 45 gives 1 - 0.45 = 0.55, and
    // from 90 on the result stays 0.1.
    return 1.0f - std::min(distance / maxDeltaDistance, 1.0f - minAlphaColor);
}

void AirplanePointerController::StartUpdatePointer() {
    if (auto* sprite = pointerSprite.Get()) sprite->gameObject().SetActive(true);
    // Written as a negated comparison so that NaN is refused too.
    if (!(maxDeltaDistance > 0.0f)) {
        engine::Log::Error("AirplanePointerController on '" + gameObject().Path() +
                           "': maxDeltaDistance must be above 0, is " + std::to_string(maxDeltaDistance));
        return;
    }
    // Must come before the coroutine starts, or a flag left by an earlier OnDisable would end the
    // loop at its first check.
    _disableUpdate = false;
    StartCoroutine(UpdatePointer());
}

void AirplanePointerController::StopUpdatePointer() { engine::Runtime::Current().Destroy(&gameObject()); }

void AirplanePointerController::OnDisable() { _disableUpdate = true; }

engine::Routine AirplanePointerController::UpdatePointer() {
    auto updatePause = engine::WaitForSeconds(kUpdatePause);
    while (!_disableUpdate) {
        UpdateOnce();
        co_await updatePause;
    }
}

void AirplanePointerController::UpdateOnce() {
    auto* target = _body.Get();
    // Without a target the arrow keeps its rotation and colour while the loop runs on, so a target
    // set later is picked up.
    if (!target) return;
    const glm::vec3 own = transform().position();
    const glm::vec3 aim = target->position();
    const glm::vec2 direction{aim.x - own.x, aim.y - own.y};
    transform().set_rotation(engine::Transform::FromEuler({0.0f, 0.0f, Angle(direction)}));
    if (auto* sprite = pointerSprite.Get())
        sprite->color = Common::Extensions::ChangeAlpha(
            sprite->color, Alpha(glm::length(direction), maxDeltaDistance, minAlphaColor));
}

}  // namespace Game::Display

WL_DEFINE_FIELDS(Game::Display::AirplanePointerController, engine::Behaviour, pointerSprite, maxDeltaDistance,
                 minAlphaColor)
