#pragma once
// The follow camera's zoom: the camera pulls back from `minFarness` at rest to `maxFarness` at `deltaSpeed` and
// above. `deltaSpeed` must be above 0 (the handler refuses to start otherwise).
#include "engine/scene/Reflection.h"

namespace Game::Camera {

struct CameraScaler {
    /// World units per second at which the zoom is full and the look-ahead has its nominal size.
    float deltaSpeed = 32.0f;
    /// Camera depth (z) at rest.
    float minFarness = -13.0f;
    /// Camera depth (z) at full speed.
    float maxFarness = -20.0f;
    /// Last speed / `deltaSpeed`, 0 below a speed of 0.1.
    float RatioSpeed = 0.0f;

    /// The depth for `speed`; stores the ratio.
    float Depth(float speed);

    WL_FIELDS(CameraScaler)
};

}  // namespace Game::Camera
