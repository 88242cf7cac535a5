#include "aircraft/flight/StatickWingsController.h"

#include "aircraft/controllers/IAirplaneControlHelper.h"
#include "aircraft/flight/FlightParams.h"
#include "aircraft/flight/SurfaceForce.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/scene/FieldCodec.h"
#include "foundation/launch/GameLoadParams.h"

namespace Game::Airplane::Flight {

namespace {

/// The launch's `Gravitation` modifier, from the registered launch holder or, before one registered, the one in
/// the scene (set up first). Without any holder the modifier is off.
bool GravitationModifier() {
    using Menu::Settings::GameLoadParams;
    GameLoadParams* params = GameLoadParams::Instance();
    if (!params) {
        params = engine::Runtime::Current().FindObjectOfType<GameLoadParams>();
        if (!params) return false;
        params->SetUp();
    }
    const auto& modifiers = params->settings.Modifiers();
    return modifiers.IsInitialized() && modifiers[::Game::Params::GameModifierTypes::Gravitation];
}

}  // namespace

StatickWingsController::StatickWingsController() : forceAspect_(std::make_unique<NullWingForceKoeff>()) {}

void StatickWingsController::Awake() {
    if (auto* hub = GetComponentInParent<Controls::Controllers::IAirplaneControlHelper>())
        airplaneBody_ = hub->RigidBody();
}

void StatickWingsController::Start() {
    auto* hub = GetComponentInParent<Controls::Controllers::IAirplaneControlHelper>();
    if (hub && !hub->IsBot()) forceAspect_ = std::make_unique<MainWingForceKoeff>();
    gravityUse_ = !GravitationModifier();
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
