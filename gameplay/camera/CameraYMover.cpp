/*
 * Follows the airplane's averaged speed with the rig's height. `Start` checks the setting and
 * launches a coroutine, which waits for the airplane, binds its body and booster, and only then
 * schedules `MoveTick`. Booster events change just `_workMaxSpeed`, the divisor the next tick
 * uses.
 */
#include "gameplay/camera/CameraYMover.h"

#include <algorithm>
#include <stdexcept>
#include <string>

#include <glm/geometric.hpp>

#include "aircraft/boosters/BoostersController.h"
#include "aircraft/boosters/ReactiveForceBooster.h"
#include "aircraft/controllers/MainAirplaneControlHelper.h"
#include "engine/core/Transform.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/scene/FieldCodec.h"
#include "gameplay/levels/AirplaneLoadController.h"

namespace Game::Camera {

using Airplane::Controls::Controllers::MainAirplaneControlHelper;

void CameraYMover::Start() {
    // The negated comparison also rejects NaN. Throwing here leaves the coroutine unstarted, so no
    // tick is scheduled.
    if (!(maxSpeed > 0.0f))
        throw std::invalid_argument("The camera rig's maxSpeed must be above 0, is " + std::to_string(maxSpeed) +
                                    ": " + Path());
    avrSpeed.Create();
    StartCoroutine(WaitForAirplane());
}

engine::Routine CameraYMover::WaitForAirplane() {
    co_await MainAirplaneControlHelper::LoadAwait();
    auto* hub = MainAirplaneControlHelper::Instance();
    if (!hub) co_return;
    body_ = engine::Ref<engine::Rigidbody2D>(hub->RigidBody());
    if (auto* boosters = hub->BoostersController())
        if (auto* booster = boosters->reactiveForceBooster.Get()) {
            booster_ = engine::Ref<Boosters::ReactiveForceBooster>(booster);
            // The listener holds a `Ref` instead of a bare `this`, and checks it before each call
            // in case the mover is gone.
            const engine::Ref<CameraYMover> self(this);
            boosterListener_ = booster->onReactiveForceChanged.AddListener([self](float value) {
                if (auto* mover = self.Get()) mover->OnReactiveForceChanged(value);
            });
        }
    // The jet's value replaces `maxSpeed` itself, so later boosts scale from 70 as well.
    if (Levels::AirplaneLoadController::Airplane() == Levels::AirplaneLoadController::AirplaneType::JetFight)
        maxSpeed = kJetMaxSpeed;
    _workMaxSpeed = maxSpeed;
    InvokeRepeating("MoveTick", 0.0f, kPeriod);
}

void CameraYMover::OnDestroy() {
    CancelInvoke();
    if (auto* booster = booster_.Get()) booster->onReactiveForceChanged.RemoveListener(boosterListener_);
}

void CameraYMover::OnReactiveForceChanged(float value) {
    // With a `maxSpeed` of 35, a factor of 3 gives 35 x 3 x 0.5 = 52.5.
    _workMaxSpeed = value > 1.0f ? maxSpeed * value * 0.5f : maxSpeed;
}

void CameraYMover::MoveTick() {
    auto* hub = MainAirplaneControlHelper::Instance();
    auto* body = body_.Get();
    // Returning before the push keeps paused ticks out of the speed average.
    if (!hub || !body || hub->IsPaused()) return;
    avrSpeed.Push(glm::length(body->velocity()));
    // An average of 17.5 against a maximum of 35 and a `maxY` of 18 gives a target of -9.
    realValueY = avrSpeed.average * -maxY / _workMaxSpeed;
    const glm::vec3 local = transform().localPosition();
    // From height 0 toward -9 the step is limited to -0.1, so at steady speed the descent takes
    // about 90 ticks, or 1.8 s.
    deltaY = std::max(-maxDeltaY, std::min(maxDeltaY, realValueY - local.y));
    transform().set_localPosition({local.x, local.y + deltaY, local.z});
}

}  // namespace Game::Camera

WL_DEFINE_FIELDS(Game::Camera::CameraYMover, engine::Behaviour, maxSpeed, maxY, maxDeltaY, avrSpeed)
