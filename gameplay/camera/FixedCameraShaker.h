#pragma once
// The flight's camera shaker: it advances its shakes in fixed 0.02-s steps of game time, so a pause holds them.
#include "engine/scene/Reflection.h"
#include "gameplay/camera/BaseCameraShake.h"

namespace Game::Camera {

class FixedCameraShaker : public BaseCameraShake {
public:
    static constexpr float DELTA_TIME_UPDATE = 0.02f;

    void FixedUpdateCall() { UpdateCall(DELTA_TIME_UPDATE); }

    WL_FIELDS(FixedCameraShaker)
    WL_METHODS(FixedCameraShaker, BaseCameraShake, WL_METHOD(FixedCameraShaker, FixedUpdateCall))

protected:
    void Start() override;
};

}  // namespace Game::Camera
