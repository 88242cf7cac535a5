#pragma once
// Adds a constant force and torque to the Rigidbody2D on the same object in every fixed step (before the physics
// step), while enabled. A rocket's motor is one: disable it (or zero the force) to cut the motor.
#include <glm/vec2.hpp>

#include "engine/core/Component.h"
#include "engine/scene/Reflection.h"

namespace engine {

class ConstantForce2D : public Behaviour {
public:
    /// World frame, N.
    glm::vec2 force{0.0f};
    /// The body's rotated frame, N.
    glm::vec2 relativeForce{0.0f};
    /// N*m, counter-clockwise positive.
    float torque = 0.0f;

    WL_FIELDS(ConstantForce2D)

protected:
    void FixedUpdate() override;
};

}  // namespace engine
