#pragma once
// The force laws of the two kinds of control surface, in the surface's frame, and the turn of such a force into
// world space. Plain functions of the airflow, the surface's areas, the air density and the damage factor.
#include <glm/mat4x4.hpp>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include "aircraft/flight/WingData.h"
#include "aircraft/flight/WingVelocity.h"

namespace Game::Airplane::Flight {

/// A deflected surface (elevator): lift from both airflow components over the frontal and plate areas.
glm::vec3 RotatableSurfaceForce(const WingVelocity& velocity, const WingData::Space& space, float density,
                                float forceAspect);

/// A fixed surface (wing): the same lift plus a cubic drag against its forward motion (not scaled by the damage
/// factor) and, when `profileLift`, a lift toward the canopy proportional to the forward airflow.
glm::vec3 FixedSurfaceForce(const WingVelocity& velocity, const WingData::Space& space, float density,
                            float forceAspect, bool profileLift);

/// The surface-frame force as a world direction, through the surface's full local-to-world matrix (scale
/// included, translation not).
glm::vec2 SurfaceForceToWorld(const glm::mat4& localToWorld, glm::vec2 localForce);

}  // namespace Game::Airplane::Flight
