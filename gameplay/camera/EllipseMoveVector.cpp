/*
 * Turns speed and angle samples into a camera offset and returns only its change since the
 * previous step. `Prepare` must run before `Step`, because it creates the averages and derives the
 * shape values that `Step` reads.
 */
#include "gameplay/camera/EllipseMoveVector.h"

#include <cmath>
#include <stdexcept>
#include <string>

#include <glm/trigonometric.hpp>

#include "engine/scene/FieldCodec.h"

namespace Game::Camera {

void EllipseMoveVector::Prepare() {
    if (m_a == 0.0f || m_b == 0.0f || !std::isfinite(m_a) || !std::isfinite(m_b))
        throw std::invalid_argument("The camera's look-ahead ellipse needs two axes other than 0, has " +
                                    std::to_string(m_a) + " and " + std::to_string(m_b));
    avrSpeed.Create();
    avrAngle_cos.Create();
    avrAngle_sin.Create();
    _lastA = m_a;
    _lastB = m_b;
    // The squared eccentricity: axes 6 and 3 give 1 - 9/36 = 0.75.
    _ePow2 = 1.0f - (m_b * m_b) / (m_a * m_a);
    _lastChange = glm::vec3(0.0f);
}

glm::vec3 EllipseMoveVector::Step(float speed, float degrees, float deltaSpeed) {
    avrSpeed.Push(speed);
    // Cosine and sine are averaged separately because raw degrees wrap: 359 and 1 would average to
    // 180.
    avrAngle_cos.Push(std::cos(glm::radians(degrees)));
    avrAngle_sin.Push(std::sin(glm::radians(degrees)));
    const float k = avrSpeed.average / deltaSpeed;
    const float c = avrAngle_cos.average;
    const float s = avrAngle_sin.average;
    // The ellipse's polar radius: with those axes, 3 / sqrt(0.25) = 6 for level flight and 3 for
    // vertical.
    const float r = _lastB / std::sqrt(1.0f - _ePow2 * c * c);
    const glm::vec3 offset{k * c * r, k * s * r, 0.0f};
    const glm::vec3 change = offset - _lastChange;
    _lastChange = offset;
    return change;
}

}  // namespace Game::Camera

WL_DEFINE_RECORD(Game::Camera::EllipseMoveVector, m_a, m_b, avrSpeed, avrAngle_cos, avrAngle_sin)
