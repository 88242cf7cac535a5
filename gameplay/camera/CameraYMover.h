#pragma once
// On the camera rig: lowers the rig (its local y) the faster the player airplane flies, toward
// -`maxY` x average speed / maximum speed, by at most `maxDeltaY` per 0.02 s of game time. The maximum speed is 70
// for the jet and grows with an engine boost's factor. It holds while the airplane is paused.
//
// A `maxSpeed` of 0 or less is an error at start (std::invalid_argument; the rig stays where it is).
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/scene/Reflection.h"
#include "engine/ui/UiEvent.h"
#include "foundation/common/AverageData.h"

namespace engine {
class Rigidbody2D;
}

namespace Game::Boosters {
class ReactiveForceBooster;
}

namespace Game::Camera {

class CameraYMover : public engine::Behaviour {
public:
    static constexpr float kPeriod = 0.02f;
    /// The jet's maximum speed, world units per second.
    static constexpr float kJetMaxSpeed = 70.0f;

    /// World units per second.
    float maxSpeed = 35.0f;
    /// World units: how far the rig goes down at the maximum speed.
    float maxY = 18.0f;
    /// World units per tick.
    float maxDeltaY = 0.1f;
    /// Its ring length is designer data (25 samples unless set).
    Common::AverageData avrSpeed;

    CameraYMover() { avrSpeed.size = 25; }

    /// The last tick's target height and step.
    float RealValueY() const { return realValueY; }
    float DeltaY() const { return deltaY; }
    float WorkMaxSpeed() const { return _workMaxSpeed; }

    void OnReactiveForceChanged(float value);
    void MoveTick();

    WL_FIELDS(CameraYMover)
    WL_METHODS(CameraYMover, engine::Behaviour, WL_METHOD(CameraYMover, MoveTick))

protected:
    void Start() override;
    void OnDestroy() override;

private:
    engine::Routine WaitForAirplane();

    float realValueY = 0.0f;
    float deltaY = 0.0f;
    float _workMaxSpeed = 35.0f;
    engine::Ref<engine::Rigidbody2D> body_;
    engine::Ref<Boosters::ReactiveForceBooster> booster_;
    engine::UiEvent<float>::ListenerId boosterListener_ = 0;
};

}  // namespace Game::Camera
