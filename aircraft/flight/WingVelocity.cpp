/*
 * Turns a body's world velocity into the airflow a surface meets.
 */
#include "aircraft/flight/WingVelocity.h"

#include <cmath>

#include <glm/vec4.hpp>

namespace Game::Airplane::Flight {

WingVelocity WingVelocity::FromBody(const glm::mat4& worldToLocal, glm::vec2 bodyVelocity) {
    const glm::vec4 local = worldToLocal * glm::vec4(bodyVelocity, 0.0f, 0.0f);
    WingVelocity result;
    result.air = -glm::vec2(local.x, local.y);
    // Multiplying by the absolute value keeps the sign: -3 becomes -9, not 9.
    result.air_squad = {result.air.x * std::abs(result.air.x), result.air.y * std::abs(result.air.y)};
    return result;
}

}  // namespace Game::Airplane::Flight
