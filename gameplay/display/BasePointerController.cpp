#include "gameplay/display/BasePointerController.h"

#include <cmath>

#include <glm/trigonometric.hpp>

#include "engine/core/Transform.h"
#include "engine/scene/FieldCodec.h"

namespace Game::Display {

void BasePointerController::FindTarget() { SetTarget(SetUpTarget()); }

void BasePointerController::SetIsPointerActive(bool value) {
    if (_isPointerActive == value) return;
    _isPointerActive = value;
    if (auto* arrow = pointer.Get()) arrow->SetActive(value);
}

std::optional<float> BasePointerController::ArrowAngle(const glm::vec3& direction) {
    const float length = std::sqrt(direction.x * direction.x + direction.y * direction.y + direction.z * direction.z);
    if (!(length > 0.0f) || !std::isfinite(length)) return std::nullopt;
    const float x = direction.x / length;
    const float y = direction.y / length;
    // A direction along the view axis has no right axis in the view plane.
    if (x == 0.0f && y == 0.0f) return std::nullopt;
    return glm::degrees(std::atan2(y, x));
}

void BasePointerController::FixedUpdate() {
    auto* target = target_.Get();
    if (!target || !IsDistanceAppropriate()) {
        SetIsPointerActive(false);
        return;
    }
    Turn(*target);
    SetIsPointerActive(true);
}

void BasePointerController::Turn(const engine::Transform& target) {
    engine::Transform* own = &transform();
    // A mirrored airplane mirrors the arrow too: scaling by the arrow's world x scale flips the direction back.
    const glm::vec3 direction = (target.position() - own->position()) * own->lossyScale().x;
    if (const auto angle = ArrowAngle(direction)) own->set_rotation(engine::Transform::FromEuler({0.0f, 0.0f, *angle}));
}

}  // namespace Game::Display

WL_DEFINE_FIELDS(Game::Display::BasePointerController, engine::Behaviour, pointer)
