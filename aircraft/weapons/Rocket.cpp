/*
 * Flies a rocket from release to burst in timed stages. Start takes over the airplane's pose and
 * velocity and sets two timers by method name: Solidify makes the collider solid, and BurnOut ends
 * the thrust and starts both the turn and the height check. A solid hit ends the flight through
 * OnCollisionEnter2D, whichever stage it has reached.
 */
#include "aircraft/weapons/Rocket.h"

#include <cmath>

#include "aircraft/controllers/PlayerAirplane.h"
#include "aircraft/weapons/BombBase.h"
#include "aircraft/weapons/BombController.h"
#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/core/Transform.h"
#include "engine/math/Mathf.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Collision2D.h"
#include "engine/physics/ConstantForce2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/platform/Random.h"
#include "engine/scene/FieldCodec.h"

namespace Game::Airplane::Weapons {

namespace {
constexpr float kNoseDown = -90.0f;
constexpr float kTurnPerFrame = 0.5f;  // degrees
constexpr float kTurnDone = 1.0f;      // degrees from nose down at which the turn ends
constexpr float kHeightCheckPeriod = 1.0f;
}  // namespace

void Rocket::Start() {
    auto* hub = Controls::Controllers::PlayerAirplane::Hub();
    engine::Rigidbody2D* airplane = hub ? hub->RigidBody() : nullptr;
    // Without an airplane the rocket keeps its own place and velocity, but it still gets its
    // random tilt and its timers still run.
    if (airplane) {
        const engine::Transform& frame = airplane->transform();
        transform().set_position(frame.TransformPoint({0.0f, -deltaY, 0.0f}));
        transform().set_rotation(frame.rotation());
        transform().SetParent(&airplane->transform());
    }
    transform().Rotate({0.0f, 0.0f, engine::Random::Range(-6.0f, -2.0f)});
    if (engine::Rigidbody2D* body = rigidbodyComponent.Get()) {
        body->set_centerOfMass(CenterMass);
        if (airplane) body->set_velocity(airplane->velocity());
    }
    Invoke("Solidify", kSolidDelay);
    Invoke("BurnOut", kBurnTime);
    if (engine::Random::Value() < kLaunchSoundChance)
        if (engine::GameObject* sound = launchSound.Get()) sound->SetActive(true);
}

void Rocket::Solidify() {
    if (engine::Collider2D* collider = rocketCollider.Get()) collider->set_isTrigger(false);
}

void Rocket::BurnOut() {
    if (engine::Rigidbody2D* body = rigidbodyComponent.Get()) body->set_gravityScale(deactivateGravityScale);
    if (engine::ConstantForce2D* motor = constantForceComponent.Get()) motor->set_enabled(false);
    StartCoroutine(TurnNoseDown());
    // The height is first tested here, so a rocket that is already low stays until burnout; later
    // checks may come up to 1 s after it passes the limit.
    InvokeRepeating("CheckHeight", 0.0f, kHeightCheckPeriod);
}

engine::Routine Rocket::TurnNoseDown() {
    for (;;) {
        engine::Rigidbody2D* body = rigidbodyComponent.Get();
        if (!body) co_return;
        const float rotation = body->rotation();
        // Within one degree is close enough to stop: from 0 degrees, with nothing else turning the
        // body, 178 steps of 0.5 reach -89 and the turn ends.
        if (std::fabs(engine::Mathf::DeltaAngle(rotation, kNoseDown)) <= kTurnDone) co_return;
        body->set_rotation(engine::Mathf::MoveTowardsAngle(rotation, kNoseDown, kTurnPerFrame));
        co_await engine::NextFrame();
    }
}

void Rocket::CheckHeight() {
    if (transform().position().y <= kRemoveHeight) engine::Runtime::Current().Destroy(&gameObject());
}

void Rocket::OnCollisionEnter2D(const engine::Collision2D& collision) {
    if (_isActivated) return;
    const engine::GameObject* other = collision.gameObject();
    // A bomb contact returns before the flag is set, so a later hit on something else still bursts
    // the rocket.
    if (other && other->CompareTag(BombBase::kBombTag)) return;
    _isActivated = true;
    if (engine::GameObject* area = dmgColliderTransform.Get()) {
        // Detached first, because a child would be destroyed with the rocket.
        area->SetParent(nullptr);
        if (BombController* controller = BombController::Instance()) controller->Explode(transform().position());
        area->SetActive(true);
    }
    engine::Runtime::Current().Destroy(&gameObject());
}

}  // namespace Game::Airplane::Weapons

WL_DEFINE_FIELDS(Game::Airplane::Weapons::Rocket, engine::Behaviour, deltaY, launchSound, rigidbodyComponent,
                 constantForceComponent, rocketCollider, deactivateGravityScale, dmgColliderTransform)
