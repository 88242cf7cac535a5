/*
 * Applies its force and torque to the body afresh in each fixed step, skipping zero parts.
 */
#include "engine/physics/ConstantForce2D.h"

#include "engine/physics/Rigidbody2D.h"
#include "engine/scene/FieldCodec.h"

namespace engine {

void ConstantForce2D::FixedUpdate() {
    // Looked up every step, so a missing body just means nothing is applied.
    Rigidbody2D* body = GetComponent<Rigidbody2D>();
    if (!body) return;
    if (force.x != 0.0f || force.y != 0.0f) body->AddForce(force);
    if (relativeForce.x != 0.0f || relativeForce.y != 0.0f) body->AddRelativeForce(relativeForce);
    if (torque != 0.0f) body->AddTorque(torque);
}

}  // namespace engine

WL_DEFINE_FIELDS(engine::ConstantForce2D, engine::Behaviour, force, relativeForce, torque)
