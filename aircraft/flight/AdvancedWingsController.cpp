/*
 * Turns a wanted direction into a surface deflection and supplies the surface's force. Awake finds
 * the airplane's body, Start picks the player or computer-flown setup, and Rotate then feeds the
 * angle error to the regulator and writes the local rotation. Force computes a force and AddForce
 * applies one to the body; without a body, Rotate and AddForce move nothing.
 */
#include "aircraft/flight/AdvancedWingsController.h"

#include <algorithm>
#include <cmath>

#include <glm/geometric.hpp>

#include "aircraft/controllers/IAirplaneControlHelper.h"
#include "aircraft/flight/FlightLaunch.h"
#include "aircraft/flight/FlightParams.h"
#include "aircraft/flight/IPIDSaturatedValue.h"
#include "aircraft/flight/SurfaceForce.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/scene/FieldCodec.h"

namespace Game::Airplane::Flight {

namespace {

using Params::Pitch;

// Each call makes a new saturated-value object, so no two surfaces share one through their
// settings.
PIDSettings RegulatorSettings(bool isBot) {
    PIDSettings settings;
    settings.updatePerFrame = Pitch::PID_Regulator::updatePerFrame;
    settings.Kp = Pitch::PID_Regulator::Kp;
    settings.Ki = Pitch::PID_Regulator::Ki;
    settings.Kd = Pitch::PID_Regulator::Kd;
    settings.maxOutput = Pitch::PitchAngle;
    if (isBot) settings.iSaturatedValue = std::make_shared<NullPIDSaturatedValue>();
    else settings.iSaturatedValue = std::make_shared<MainPIDSaturatedValue>();
    return settings;
}

}  // namespace

// Sets up the computer-flown variant at once, so ForceAspect and Regulator have something to
// return before Start runs.
AdvancedWingsController::AdvancedWingsController() : forceAspect_(std::make_unique<NullWingForceKoeff>()) {
    regualtor_.Create(RegulatorSettings(true));
}

// The dot product gives the size and the cross product the sign: from (1, 0) to (0, 1) is 90, to
// (0, -1) is -90, and exactly opposite vectors give 180. The clamp stops rounding just past 1 from
// making acos return NaN.
float AdvancedWingsController::SignedAngle(glm::vec2 from, glm::vec2 to) {
    const float lengths = glm::length(from) * glm::length(to);
    if (lengths < 1e-15f) return 0.0f;
    const float angle = std::acos(std::clamp(glm::dot(from, to) / lengths, -1.0f, 1.0f)) * 57.29578f;
    return from.x * to.y - from.y * to.x >= 0.0f ? angle : -angle;
}

void AdvancedWingsController::Awake() {
    if (auto* hub = GetComponentInParent<Controls::Controllers::IAirplaneControlHelper>())
        airplaneBody_ = hub->RigidBody();
}

void AdvancedWingsController::Start() {
    auto* hub = GetComponentInParent<Controls::Controllers::IAirplaneControlHelper>();
    // A surface with no airplane hub above it counts as computer-flown.
    _isBot = !hub || hub->IsBot();
    if (!_isBot) forceAspect_ = std::make_unique<MainRudderForceKoeff>();
    regualtor_.Create(RegulatorSettings(_isBot));
    // Holds only until the first control step writes the deflection anew.
    ApplyConstructorSetUp(*this, Settings::Game::Models::ConstructorModeInfo::RUDDER);
}

void AdvancedWingsController::Rotate(bool controlSet, glm::vec2 direction) {
    // Stored before the body check, so a direction that arrives while there is no body is still
    // used later.
    if (controlSet) _oldDirection = direction;
    auto* body = airplaneBody_.Get();
    if (!body) return;
    const glm::vec3 nose = body->transform().right();
    const float error = SignedAngle({nose.x, nose.y}, _oldDirection) + Pitch::errorOffset;
    if (std::abs(error) < Pitch::zeroPitchAngle) {
        transform().set_localEulerAngles({0.0f, 0.0f, 0.0f});
        return;
    }
    // The regulator sees only the size of the error; the sign is put back below. A positive error
    // with a regulator value of 10 gives -10 degrees, or +10 when the multiplier is -1. Errors
    // inside the dead zone return above and are not pushed.
    regualtor_.PushError(std::abs(error));
    const float side = error >= 0.0f ? -1.0f : 1.0f;
    transform().set_localEulerAngles(
        {0.0f, 0.0f, side * static_cast<float>(_directionMultiplier) * regualtor_.SaturatedValue()});
}

glm::vec3 AdvancedWingsController::Force(const WingVelocity& velocity, const WingData& data,
                                         WingData::Space::SpaceType type) {
    return RotatableSurfaceForce(velocity, data.Get(type), Params::Air::Dencity(), forceAspect_->Value());
}

void AdvancedWingsController::AddForce(glm::vec2 force) {
    auto* body = airplaneBody_.Get();
    if (!body) return;
    const glm::vec3 at = transform().position();
    // The force is applied at the surface's own position, so one that is off the centre of mass
    // also turns the airplane.
    body->AddForceAtPosition(SurfaceForceToWorld(transform().localToWorldMatrix(), force), {at.x, at.y});
}

}  // namespace Game::Airplane::Flight

WL_DEFINE_FIELDS(Game::Airplane::Flight::AdvancedWingsController, engine::Behaviour)
