/*
 * Shakes the camera for a burst near the player airplane, more strongly the closer it is. Awake
 * fills a shared source with a function that looks for this component on the given shell and calls
 * Shake. Shake measures the distance to the airplane, turns it into a strength with Magnitude and
 * hands that to the camera's shaker.
 */
#include "gameplay/effects/ShakeCamera.h"

#include <algorithm>
#include <cmath>

#include <glm/geometric.hpp>

#include "aircraft/controllers/MainAirplaneControlHelper.h"
#include "aircraft/weapons/WeaponSources.h"
#include "engine/core/Transform.h"
#include "engine/scene/FieldCodec.h"
#include "gameplay/camera/FixedCameraShaker.h"

namespace Game::Effects {

using Airplane::Controls::Controllers::MainAirplaneControlHelper;

std::optional<float> ShakeCamera::Magnitude(float k, float distance, float range) {
    // Written as a negation so that a NaN distance is rejected too.
    if (!(distance < range)) return std::nullopt;
    // The strength falls with distance: k = 10 gives 2 at distance 5 and 1 at 10, before the
    // clamp. A positive k at distance 0 gives infinity, which the clamp turns into the maximum.
    const float magnitude = k / distance;
    // 0 / 0: a burst without strength right at the airplane.
    if (std::isnan(magnitude)) return std::nullopt;
    return std::clamp(magnitude, 0.0f, kMaxMagnitude);
}

void ShakeCamera::Awake() {
    // Any shell may fill the source: it only dispatches to the burst's own component.
    Airplane::Weapons::WeaponSources::SetCameraShake([](engine::GameObject& shell) {
        if (auto* shake = shell.GetComponent<ShakeCamera>()) shake->Shake();
    });
}

void ShakeCamera::Shake() {
    auto* holder = CameraShaker.Get();
    auto* hub = MainAirplaneControlHelper::Instance();
    if (!holder || !hub) return;
    const float distance = glm::distance(transform().position(), hub->Transform().position());
    const auto magnitude = Magnitude(K, distance, Distance);
    // No value means out of range or no strength, so the shaker is left alone.
    if (!magnitude) return;
    if (auto* shaker = holder->GetComponent<Camera::FixedCameraShaker>())
        shaker->ShakeOnce(*magnitude, kRoughness, kFadeIn, kFadeOut);
}

}  // namespace Game::Effects

WL_DEFINE_FIELDS(Game::Effects::ShakeCamera, engine::Behaviour, Distance, K, CameraShaker)
