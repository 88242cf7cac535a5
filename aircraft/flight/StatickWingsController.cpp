/*
 * Supplies the force side of a fixed surface: `Awake` finds the body, `Start` settles the damage
 * factor and the profile lift, and `Force` feeds both, with the current air density, into the
 * fixed-surface law. `AddForce` then turns the result into world space and applies it at the
 * surface's position. The gravitation modifier is read once, in `Start`, so changing it later does
 * not affect a running surface.
 */
#include "aircraft/flight/StatickWingsController.h"

#include "aircraft/controllers/IAirplaneControlHelper.h"
#include "aircraft/flight/FlightLaunch.h"
#include "aircraft/flight/FlightParams.h"
#include "aircraft/flight/SurfaceForce.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/scene/FieldCodec.h"

namespace Game::Airplane::Flight {

namespace {

// A missing launch record or uninitialized modifiers count as the modifier being off, which leaves
// the profile lift on.
bool GravitationModifier() {
    const auto* launch = FlightLaunch();
    if (!launch) return false;
    const auto& modifiers = launch->Modifiers();
    return modifiers.IsInitialized() && modifiers[::Game::Params::GameModifierTypes::Gravitation];
}

}  // namespace

// The fixed factor of 1 gives `ForceAspect` and `Force` an object to dereference before `Start`
// has run.
StatickWingsController::StatickWingsController() : forceAspect_(std::make_unique<NullWingForceKoeff>()) {}

void StatickWingsController::Awake() {
    if (auto* hub = GetComponentInParent<Controls::Controllers::IAirplaneControlHelper>())
        airplaneBody_ = hub->RigidBody();
}

void StatickWingsController::Start() {
    auto* hub = GetComponentInParent<Controls::Controllers::IAirplaneControlHelper>();
    // Only a surface under a player's hub takes the wings' damage factor; under a bot's hub, or
    // none, it keeps the 1 from the constructor.
    if (hub && !hub->IsBot()) forceAspect_ = std::make_unique<MainWingForceKoeff>();
    gravityUse_ = !GravitationModifier();
    ApplyConstructorSetUp(*this, Settings::Game::Models::ConstructorModeInfo::WING);
}

glm::vec3 StatickWingsController::Force(const WingVelocity& velocity, const WingData& data,
                                        WingData::Space::SpaceType type) {
    return FixedSurfaceForce(velocity, data.Get(type), Params::Air::Dencity(), forceAspect_->Value(), gravityUse_);
}

void StatickWingsController::AddForce(glm::vec2 force) {
    auto* body = airplaneBody_.Get();
    if (!body) return;
    const glm::vec3 at = transform().position();
    body->AddForceAtPosition(SurfaceForceToWorld(transform().localToWorldMatrix(), force), {at.x, at.y});
}

}  // namespace Game::Airplane::Flight

WL_DEFINE_FIELDS(Game::Airplane::Flight::StatickWingsController, engine::Behaviour)
