#pragma once
// The airflow over a control surface, in the surface's own frame.
#include <glm/mat4x4.hpp>
#include <glm/vec2.hpp>

namespace Game::Airplane::Flight {

struct WingVelocity {
    /// World units per second: minus the body's velocity in the surface's frame.
    glm::vec2 air{0.0f};
    /// Each component of `air` squared, keeping its sign.
    glm::vec2 air_squad{0.0f};

    /// From the body's world velocity and the surface's full world-to-local matrix: the surface's rotation and the
    /// scale of it and its parents count, so a mirrored airplane meets the air from its own front.
    static WingVelocity FromBody(const glm::mat4& worldToLocal, glm::vec2 bodyVelocity);
};

}  // namespace Game::Airplane::Flight
