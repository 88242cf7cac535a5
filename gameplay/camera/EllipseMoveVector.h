#pragma once
// The follow camera's look-ahead: the camera is shifted ahead of the airplane along an ellipse with semi-axes
// `m_a` (horizontal) and `m_b` (vertical), in the averaged flight direction, by the averaged speed over
// `deltaSpeed`. Neither axis may be 0 (`Prepare` throws std::invalid_argument).
#include <cstdint>

#include <glm/vec3.hpp>

#include "engine/scene/Reflection.h"
#include "foundation/common/AverageData.h"

namespace Game::Camera {

struct EllipseMoveVector {
    static constexpr std::uint32_t kDefaultRing = 25;

    /// World units.
    float m_a = 6.0f;
    float m_b = 3.0f;
    /// Ring lengths are designer data (25 samples unless set).
    Common::AverageData avrSpeed;
    Common::AverageData avrAngle_cos;
    Common::AverageData avrAngle_sin;

    EllipseMoveVector() { avrSpeed.size = avrAngle_cos.size = avrAngle_sin.size = kDefaultRing; }

    /// Empties the averages and fixes the ellipse's shape.
    void Prepare();
    /// Pushes a sample (speed in world units per second, the airplane's angle about the view axis in degrees) and
    /// gives the change of the offset to apply.
    glm::vec3 Step(float speed, float degrees, float deltaSpeed);

    const glm::vec3& LastChange() const { return _lastChange; }

    WL_FIELDS(EllipseMoveVector)

private:
    float _lastA = 0.0f;
    float _lastB = 0.0f;
    float _ePow2 = 0.0f;
    glm::vec3 _lastChange{0.0f};
};

}  // namespace Game::Camera
