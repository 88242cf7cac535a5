/*
 * Keeps the child "Aim" at a lead point for a moving body. Start finds the body and the child and
 * begins the timer; each SetPosition tick passes velocity, height and facing to Lead and moves the
 * child, and position reads the child back. If the body or the child is not found, the ticks do
 * nothing.
 */
#include "aircraft/weapons/TakeAim_VirtualLinear.h"

#include <cmath>
#include <stdexcept>

#include <glm/geometric.hpp>

#include "engine/base/StaticState.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/scene/FieldCodec.h"

namespace Game::Airplane::Weapons {

namespace {

constexpr float kShellSpeedSquared = 3025.0f;  // 55 units per second, squared
constexpr float kPeriod = 0.02f;

engine::Ref<TakeAim_VirtualLinear>& Last() {
    static engine::Ref<TakeAim_VirtualLinear> last;
    return last;
}

engine::StaticReset reset{[] { Last() = {}; }};

}  // namespace

// Null once the last provider is destroyed, even if an earlier one is still alive.
TakeAim_VirtualLinear* TakeAim_VirtualLinear::Instance() { return Last().Get(); }

void TakeAim_VirtualLinear::Awake() { Last() = engine::Ref<TakeAim_VirtualLinear>(this); }

void TakeAim_VirtualLinear::Start() {
    _rigit2d = engine::Ref<engine::Rigidbody2D>(GetComponentInParent<engine::Rigidbody2D>());
    if (engine::GameObject* aim = gameObject().FindChild("Aim"))
        _virtual_aim_transform = engine::Ref<engine::Transform>(&aim->transform());
    IStartUpdate();
}

void TakeAim_VirtualLinear::IStartUpdate() { InvokeRepeating("SetPosition", 0.0f, kPeriod); }

void TakeAim_VirtualLinear::IStopUpdate() { CancelInvoke("SetPosition"); }

std::optional<glm::vec2> TakeAim_VirtualLinear::Lead(glm::vec2 velocity, float height, glm::vec2 facing) {
    const float s = glm::length(velocity);
    const float reach = kShellSpeedSquared - s * s;
    // Written as a negated test so that a NaN speed is refused too.
    if (!(reach > 0.0f)) return std::nullopt;
    // k is the time the shell needs to cover the height while its other speed component keeps up
    // with the body: at speed 33 and height 88 it is 88 / 44 = 2 s, a lead of 66 units.
    const float k = std::fabs(height) / std::sqrt(reach);
    const float sigma = velocity.x >= 0.0f ? 1.0f : -1.0f;
    const glm::vec2 lead = k * s * sigma * facing;
    if (!std::isfinite(lead.x) || !std::isfinite(lead.y)) return std::nullopt;
    return lead;
}

void TakeAim_VirtualLinear::SetPosition() {
    engine::Transform* aim = _virtual_aim_transform.Get();
    const engine::Rigidbody2D* body = _rigit2d.Get();
    if (!aim || !body) return;
    const glm::vec3 facing = transform().right();
    const auto lead = Lead(body->velocity(), transform().position().y, {facing.x, facing.y});
    if (!lead) {
        // Moved before the throw, so the child does not keep an outdated lead.
        aim->set_position(glm::vec3(0.0f));
        throw std::runtime_error("Missle speed is to low!");
    }
    aim->set_localPosition({lead->x, lead->y, 0.0f});
}

glm::vec3 TakeAim_VirtualLinear::position() const {
    const engine::Transform* aim = _virtual_aim_transform.Get();
    return aim ? aim->position() : transform().position();
}

}  // namespace Game::Airplane::Weapons

WL_DEFINE_FIELDS(Game::Airplane::Weapons::TakeAim_VirtualLinear, engine::Behaviour)
