/*
 * Builds the player airplane's thrust in three steps: `BaseModifiers` gathers the factors,
 * `Module` multiplies them along the nose and `AddForce` pushes the body found in `Awake`. Because
 * the factors multiply, a single 0, such as that of an airplane no longer alive, cancels the whole
 * thrust.
 */
#include "aircraft/flight/RigidbodyForcer.h"

#include "aircraft/components/FuelTankComponent.h"
#include "aircraft/components/PartSources.h"
#include "aircraft/components/PilotComponent.h"
#include "aircraft/components/PropellerComponent.h"
#include "aircraft/controllers/IAirplaneControlHelper.h"
#include "aircraft/flight/FlightParams.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/scene/FieldCodec.h"

namespace Game::Airplane::Flight {

void RigidbodyForcer::Awake() {
    if (auto* hub = GetComponentInParent<Controls::Controllers::IAirplaneControlHelper>())
        _airplaneBody = hub->RigidBody();
}

float RigidbodyForcer::Aspect() const { return Params::Forcer::Aspect; }

std::span<const float> RigidbodyForcer::BaseModifiers() {
    using namespace Components;
    _buffer[0] = Aspect();
    _buffer[1] = !alive_ || alive_() ? 1.0f : 0.0f;
    _buffer[2] = static_cast<float>(FuelTankComponent::TractiveEffortValue());
    _buffer[3] = PropellerComponent::TractiveEffortValue();
    _buffer[4] = static_cast<float>(PilotComponent::MainControlValue());
    // At ratio 0 and a throttle of 0.5 this factor is 0.04 x 0.5 = 0.02; at `maxHeight` and above
    // it is 0, so the thrust ends there.
    _buffer[5] = Params::Air::Dencity() * PartSources::Throttle();
    _buffer[6] = boost_ ? boost_() : 1.0f;
    return _buffer;
}

glm::vec2 RigidbodyForcer::Module(std::span<const float> factors) const {
    // The product starts at 1, so without this check an empty list would give a unit force along
    // the nose.
    if (factors.empty()) return glm::vec2(0.0f);
    float product = 1.0f;
    for (float factor : factors) product *= factor;
    const glm::vec3 nose = transform().right();
    return product * glm::vec2(nose.x, nose.y);
}

void RigidbodyForcer::AddForce(glm::vec2 force) {
    // Without a hub or a body the force is dropped.
    if (auto* body = _airplaneBody.Get()) body->AddForce(force);
}

}  // namespace Game::Airplane::Flight

WL_DEFINE_FIELDS(Game::Airplane::Flight::RigidbodyForcer, engine::Behaviour)
