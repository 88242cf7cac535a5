/*
 * Scales the airflow's `air_squad` by two of the surface's areas to get a base lift, which both
 * laws multiply by density, `LiftingAspect` and the damage factor. The fixed law adds drag and
 * profile lift. Results stay in the surface's frame until `SurfaceForceToWorld` turns them.
 */
#include "aircraft/flight/SurfaceForce.h"

#include <cmath>

#include <glm/vec4.hpp>

#include "aircraft/flight/FlightParams.h"

namespace Game::Airplane::Flight {

namespace {

using Params::Forcer;
using Params::Pitch;

// Each airflow component meets the face perpendicular to it: x the yz area, y the xz area.
glm::vec2 Base(const WingVelocity& velocity, const WingData::Space& space) {
    return {velocity.air_squad.x * space.yz(), velocity.air_squad.y * space.xz()};
}

}  // namespace

glm::vec3 RotatableSurfaceForce(const WingVelocity& velocity, const WingData::Space& space, float density,
                                float forceAspect) {
    const glm::vec2 base = Base(velocity, space);
    const float scale = density * Pitch::LiftingAspect * forceAspect;
    return {base.x * scale, base.y * scale, 0.0f};
}

glm::vec3 FixedSurfaceForce(const WingVelocity& velocity, const WingData::Space& space, float density,
                            float forceAspect, bool profileLift) {
    const glm::vec2 base = Base(velocity, space);
    const float ax = velocity.air.x;
    // The odd power keeps the sign of `ax`: at density 0.04 an `ax` of 10 gives 0.0054 x 0.04 x
    // 1000 = 0.216, and -10 gives -0.216.
    const float drag = Forcer::Drag_Aspect * density * ax * ax * ax;
    // The absolute value keeps this lift on the same side for either airflow direction: 5.4 x 0.04
    // x 10 = 2.16 for an `ax` of 10 or -10.
    const float profile = profileLift ? std::abs(Pitch::ProfileAspect * density * ax) : 0.0f;
    return {base.x * density * Pitch::LiftingAspect * forceAspect + drag,
            (base.y * density * Pitch::LiftingAspect + profile) * forceAspect, 0.0f};
}

glm::vec2 SurfaceForceToWorld(const glm::mat4& localToWorld, glm::vec2 localForce) {
    const glm::vec4 world = localToWorld * glm::vec4(localForce, 0.0f, 0.0f);
    return {world.x, world.y};
}

}  // namespace Game::Airplane::Flight
