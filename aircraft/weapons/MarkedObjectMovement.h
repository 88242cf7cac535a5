#pragma once
// Turns its object toward the player's airplane (aimed at the airplane minus a wandering offset) by at most
// `clamp` degrees every 0.02 s of game time; the offset is drawn anew every `dispesionInfo.t_invoke` seconds.
// Nothing moves before the airplane is loaded.
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/scene/Reflection.h"

namespace engine {
class Transform;
}

namespace Game::Airplane::Weapons {

class MarkedObjectMovement : public engine::Behaviour {
public:
    struct DispesionInfo {
        /// Bounds of the offset (world units); x and y are used.
        glm::vec3 minPosDispersion{0.0f};
        glm::vec3 maxPosDispersion{0.0f};
        /// Seconds of game time between new offsets.
        float t_invoke = 1.0f;
        WL_FIELDS(DispesionInfo)
    };

    /// The largest turn per tick, degrees.
    float clamp = 1.0f;
    DispesionInfo dispesionInfo;

    glm::vec3 CurrentDispersion() const { return _currentDispersion; }
    void Turn();
    void NewDispersion();

    /// The turn (degrees, counter-clockwise positive) from `facing` toward `toTarget`, limited to ±`clamp`.
    static float TurnStep(glm::vec2 facing, glm::vec2 toTarget, float clamp);

    WL_FIELDS(MarkedObjectMovement)
    WL_METHODS(MarkedObjectMovement, engine::Behaviour, WL_METHOD(MarkedObjectMovement, Turn),
               WL_METHOD(MarkedObjectMovement, NewDispersion))

protected:
    void Start() override;

private:
    engine::Routine AwaitAirplane();

    engine::Ref<engine::Transform> _airplane;
    glm::vec3 _currentDispersion{0.0f};
};

}  // namespace Game::Airplane::Weapons
