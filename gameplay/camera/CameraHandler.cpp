/*
 * Moves the camera after the player airplane by gathering wanted shifts in moveVector and applying
 * one step of them per physics update. Start() checks the settings and launches WaitForAirplane(),
 * which stores the references, subscribes to the booster and finally sets _isInitialized. Until
 * then FixedUpdate() does nothing. OnDestroy() ends the subscription.
 */
#include "gameplay/camera/CameraHandler.h"

#include <stdexcept>
#include <string>

#include <glm/geometric.hpp>

#include "aircraft/boosters/BoostersController.h"
#include "aircraft/boosters/ReactiveForceBooster.h"
#include "aircraft/controllers/MainAirplaneControlHelper.h"
#include "aircraft/controllers/ResourceCompletion.h"
#include "engine/core/Transform.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/scene/FieldCodec.h"
#include "gameplay/control_points/ControlPoint.h"
#include "gameplay/levels/LevelLoadController.h"

namespace Game::Camera {

using Airplane::Controls::Controllers::MainAirplaneControlHelper;

void CameraHandler::Start() {
    // Written as a negated comparison so that NaN is refused too; CameraScaler::Depth() divides by
    // this value.
    if (!(scaler.deltaSpeed > 0.0f))
        throw std::invalid_argument("The camera's deltaSpeed must be above 0, is " + std::to_string(scaler.deltaSpeed) +
                                    ": " + Path());
    try {
        elipseMoveVector.Prepare();
    } catch (const std::invalid_argument& error) {
        // Rethrown with the object's path, so the message tells which camera is set up wrongly.
        throw std::invalid_argument(std::string(error.what()) + ": " + Path());
    }
    StartCoroutine(WaitForAirplane());
}

engine::Routine CameraHandler::WaitForAirplane() {
    co_await MainAirplaneControlHelper::LoadAwait();
    auto* hub = MainAirplaneControlHelper::Instance();
    // Without an airplane the routine ends here and the camera stays uninitialised and still.
    if (!hub) co_return;
    Airplane = engine::Ref<engine::Transform>(&hub->Transform());
    body_ = engine::Ref<engine::Rigidbody2D>(hub->RigidBody());
    const glm::vec3 position = hub->Transform().position();
    _lastPos = {position.x, position.y};
    moveVector.Reset();
    if (auto* boosters = hub->BoostersController())
        if (auto* booster = boosters->reactiveForceBooster.Get()) {
            booster_ = engine::Ref<Boosters::ReactiveForceBooster>(booster);
            // The listener holds a Ref rather than `this`, and does nothing once the handler is
            // gone.
            const engine::Ref<CameraHandler> self(this);
            boosterListener_ = booster->onReactiveForceChanged.AddListener([self](float value) {
                if (auto* handler = self.Get()) handler->moveVector.OnReactiveForceChanged(value);
            });
        }
    elipseMoveVector.Prepare();
    if (auto* levels = Levels::LevelLoadController::Instance())
        if (auto* start = levels->InitialCheckPoint()) {
            const glm::vec2 shift = start->Completion().StartPoint();
            transform().Translate({shift.x, shift.y, 0.0f}, engine::Space::Self);
        }
    // Set last, so FixedUpdate() never works with a half-finished setup.
    _isInitialized = true;
}

void CameraHandler::OnDestroy() {
    if (auto* booster = booster_.Get()) booster->onReactiveForceChanged.RemoveListener(boosterListener_);
}

void CameraHandler::FixedUpdate() {
    if (!_isInitialized) return;
    auto* hub = MainAirplaneControlHelper::Instance();
    auto* airplane = Airplane.Get();
    auto* body = body_.Get();
    if (!hub || !airplane || !body || hub->IsPaused()) return;

    const float speed = glm::length(body->velocity());
    const float depth = scaler.Depth(speed);
    // Adds the remaining distance, not the target: for a depth of -20 with the camera at z -15,
    // that is -5.
    moveVector.Add({0.0f, 0.0f, depth - transform().position().z});

    const glm::vec3 position = airplane->position();
    const glm::vec2 follow = glm::vec2(position.x, position.y) - _lastPos;
    // The limit is on the squared distance, so shifts under 0.00001 units are skipped. _lastPos
    // stays put then, which lets slow drift add up until it counts.
    if (follow.x * follow.x + follow.y * follow.y >= 1e-10f) {
        moveVector.Add({follow.x, follow.y, 0.0f});
        _lastPos = {position.x, position.y};
    }

    moveVector.Add(elipseMoveVector.Step(speed, airplane->eulerAngles().z, scaler.deltaSpeed));
    transform().Translate(moveVector.Step(), engine::Space::Self);
}

}  // namespace Game::Camera

WL_DEFINE_FIELDS(Game::Camera::CameraHandler, engine::Behaviour, scaler, moveVector, elipseMoveVector)
