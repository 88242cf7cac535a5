/*
 * Waits in a coroutine for the airplane, keeps its transform and then starts two independent
 * timers. One redraws `_currentDispersion`, the other reads it to turn the object. If the loaded
 * airplane has no hub or body, the coroutine ends and neither timer starts.
 */
#include "aircraft/weapons/MarkedObjectMovement.h"

#include "aircraft/controllers/PlayerAirplane.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/math/Mathf.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/platform/Random.h"
#include "engine/scene/FieldCodec.h"

namespace Game::Airplane::Weapons {

namespace {
constexpr float kTurnPeriod = 0.02f;
}

float MarkedObjectMovement::TurnStep(glm::vec2 facing, glm::vec2 toTarget, float clamp) {
    // With a clamp of 1, an angle of 30 becomes 1 while -0.4 stays -0.4, so the last step does not
    // overshoot. The clamp must not be negative, or the bounds would swap.
    return engine::Mathf::Clamp(engine::Mathf::SignedAngle(facing, toTarget), -clamp, clamp);
}

void MarkedObjectMovement::Start() { StartCoroutine(AwaitAirplane()); }

engine::Routine MarkedObjectMovement::AwaitAirplane() {
    co_await engine::WaitUntil([] { return Controls::Controllers::PlayerAirplane::IsLoaded(); });
    auto* hub = Controls::Controllers::PlayerAirplane::Hub();
    engine::Rigidbody2D* body = hub ? hub->RigidBody() : nullptr;
    if (!body) co_return;
    _airplane = engine::Ref<engine::Transform>(&body->transform());
    InvokeRepeating("Turn", kTurnPeriod, kTurnPeriod);
    // Starts without delay, so an offset is due before the first turn.
    InvokeRepeating("NewDispersion", 0.0f, dispesionInfo.t_invoke);
}

void MarkedObjectMovement::Turn() {
    const engine::Transform* airplane = _airplane.Get();
    if (!airplane) return;
    // An airplane at (10, 0), an object at (0, 0) and an offset of (0, 2) give the direction (10,
    // -2).
    const glm::vec3 target = airplane->position() - (transform().position() + _currentDispersion);
    const glm::vec3 facing = transform().right();
    transform().Rotate({0.0f, 0.0f, TurnStep({facing.x, facing.y}, {target.x, target.y}, clamp)});
}

void MarkedObjectMovement::NewDispersion() {
    _currentDispersion = {engine::Random::Range(dispesionInfo.minPosDispersion.x, dispesionInfo.maxPosDispersion.x),
                          engine::Random::Range(dispesionInfo.minPosDispersion.y, dispesionInfo.maxPosDispersion.y),
                          0.0f};
}

}  // namespace Game::Airplane::Weapons

WL_DEFINE_RECORD(Game::Airplane::Weapons::MarkedObjectMovement::DispesionInfo, minPosDispersion, maxPosDispersion,
                 t_invoke)
WL_DEFINE_FIELDS(Game::Airplane::Weapons::MarkedObjectMovement, engine::Behaviour, clamp, dispesionInfo)
