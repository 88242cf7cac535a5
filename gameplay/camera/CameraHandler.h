#pragma once
// The follow camera, seen from the side: each physics step it moves toward the player airplane with a per-axis
// limit, pulls back with speed (zoom on z) and looks ahead of the airplane along an ellipse in the averaged flight
// direction. It starts once the airplane is loaded, shifted by the level's start point, and holds while the
// airplane is paused.
//
// Errors at start (std::invalid_argument, the camera stays where it is): a `deltaSpeed` of 0 or less, an ellipse
// axis of 0.
#include <glm/vec2.hpp>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/scene/Reflection.h"
#include "engine/ui/UiEvent.h"
#include "gameplay/camera/CameraScaler.h"
#include "gameplay/camera/EllipseMoveVector.h"
#include "gameplay/camera/MoveVector.h"

namespace engine {
class Rigidbody2D;
class Transform;
}  // namespace engine

namespace Game::Boosters {
class ReactiveForceBooster;
}

namespace Game::Camera {

class CameraHandler : public engine::Behaviour {
public:
    CameraScaler scaler;
    MoveVector moveVector;
    EllipseMoveVector elipseMoveVector;

    bool IsInitialized() const { return _isInitialized; }
    /// The airplane's position already followed.
    glm::vec2 LastPos() const { return _lastPos; }

    WL_FIELDS(CameraHandler)

protected:
    void Start() override;
    void FixedUpdate() override;
    void OnDestroy() override;

private:
    engine::Routine WaitForAirplane();

    glm::vec2 _lastPos{0.0f};
    engine::Ref<engine::Transform> Airplane;
    engine::Ref<engine::Rigidbody2D> body_;
    engine::Ref<Boosters::ReactiveForceBooster> booster_;
    engine::UiEvent<float>::ListenerId boosterListener_ = 0;
    bool _isInitialized = false;
};

}  // namespace Game::Camera
