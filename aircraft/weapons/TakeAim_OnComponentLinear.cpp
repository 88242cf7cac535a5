/*
 * Leads the player's airplane for a shooter. A repeating timer runs SetPosition, which refreshes
 * the shared cache if needed, brings the shooter's position into the airplane's frame and stores
 * the result of Intercept; position only returns that stored point. IStopUpdate therefore freezes
 * the last answer, and Clear makes the next tick look the airplane up again.
 */
#include "aircraft/weapons/TakeAim_OnComponentLinear.h"

#include <cmath>

#include <glm/geometric.hpp>

#include "aircraft/controllers/PlayerAirplane.h"
#include "engine/base/StaticState.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/scene/FieldCodec.h"

namespace Game::Airplane::Weapons {

namespace {

constexpr float kShellSpeedSquared = 3025.0f;  // 55 units per second, squared
constexpr float kPeriod = 0.02f;

// One cache serves every provider; when a reference in it no longer resolves, SetPosition goes
// back to LookUp.
struct Cache {
    engine::Ref<engine::GameObject> AirPlane;
    engine::Ref<engine::Transform> AirPlaneTransform;
    engine::Ref<engine::Rigidbody2D> body;
};

Cache& Airplane() {
    static Cache cache;
    return cache;
}

engine::StaticReset reset{[] { Airplane() = Cache{}; }};

bool LookUp() {
    auto* hub = Controls::Controllers::PlayerAirplane::Hub();
    engine::Rigidbody2D* body = hub ? hub->RigidBody() : nullptr;
    if (!body) return false;
    Airplane().AirPlane = engine::Ref<engine::GameObject>(&body->gameObject());
    Airplane().AirPlaneTransform = engine::Ref<engine::Transform>(&body->transform());
    Airplane().body = engine::Ref<engine::Rigidbody2D>(body);
    return true;
}

bool Finite(const glm::vec3& v) { return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z); }

}  // namespace

void TakeAim_OnComponentLinear::Clear() { Airplane() = Cache{}; }

glm::vec3 TakeAim_OnComponentLinear::Intercept(glm::vec2 ownLocal, glm::vec3 airplane, glm::vec2 velocity,
                                               glm::vec2 facing) {
    const float s2 = glm::dot(velocity, velocity);
    if (s2 < 1.0f) return airplane;
    const float s = std::sqrt(s2);
    const float lx = ownLocal.x, ly = ownLocal.y;
    // Level with the airplane the slope is unbounded: aim at the airplane itself.
    if (ly == 0.0f) return airplane;
    const float k = lx / ly;
    // With r as the shell's speed along the airplane's y axis, the meeting requires (k * r - s)^2
    // + r^2 = 55^2; A, B and D are the terms of that quadratic. For a shooter 88 units straight
    // below and a speed of 33, k is 0, D is 7744, r is 44 and tau is 2 s, so the point lies 66
    // units from the airplane.
    const float A = 2.0f * k * k + 2.0f;
    const float B = -2.0f * k * s;
    const float D = B * B - 2.0f * A * (s2 - kShellSpeedSquared);
    if (D < 0.0f) return airplane;
    const float r = (std::sqrt(D) - B) / A;
    if (r == 0.0f) return airplane;
    const float tau = std::fabs(ly / r);
    const float sigma = velocity.x >= 0.0f ? 1.0f : -1.0f;
    const glm::vec3 point = airplane + sigma * s * tau * glm::vec3(facing, 0.0f);
    return Finite(point) ? point : airplane;
}

void TakeAim_OnComponentLinear::Start() {
    LookUp();
    IStartUpdate();
}

void TakeAim_OnComponentLinear::IStartUpdate() { InvokeRepeating("SetPosition", 0.0f, kPeriod); }

void TakeAim_OnComponentLinear::IStopUpdate() { CancelInvoke("SetPosition"); }

void TakeAim_OnComponentLinear::SetPosition() {
    // The search is repeated on each tick while it fails, so an airplane that appears later is
    // picked up without restarting the timer.
    if ((!Airplane().AirPlaneTransform.Get() || !Airplane().body.Get()) && !LookUp()) {
        position_ = glm::vec3(0.0f);
        return;
    }
    const engine::Transform& plane = *Airplane().AirPlaneTransform.Get();
    const glm::vec3 local = plane.InverseTransformPoint(transform().position());
    const glm::vec3 facing = transform().right();
    position_ = Intercept({local.x, local.y}, plane.position(), Airplane().body.Get()->velocity(),
                          {facing.x, facing.y});
}

}  // namespace Game::Airplane::Weapons

WL_DEFINE_FIELDS(Game::Airplane::Weapons::TakeAim_OnComponentLinear, engine::Behaviour)
