/*
 * Turns speed into camera depth: with deltaSpeed 20, speed 5 gives a quarter of the way from
 * minFarness to maxFarness.
 */
#include "gameplay/camera/CameraScaler.h"

#include <algorithm>

#include "engine/scene/FieldCodec.h"

namespace Game::Camera {

float CameraScaler::Depth(float speed) {
    if (speed < 0.1f) {
        RatioSpeed = 0.0f;
        return minFarness;
    }
    // Kept unclamped, so RatioSpeed can exceed 1 while the depth stops at maxFarness.
    RatioSpeed = speed / deltaSpeed;
    return minFarness + (maxFarness - minFarness) * std::clamp(RatioSpeed, 0.0f, 1.0f);
}

}  // namespace Game::Camera

WL_DEFINE_RECORD(Game::Camera::CameraScaler, deltaSpeed, minFarness, maxFarness)
