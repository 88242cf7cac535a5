#pragma once
// On a flak shell: its burst shakes the flight's camera when the player airplane is closer than `Distance`, the
// harder the closer (magnitude `K` / distance, at most 6). A burst with no strength to give (K = 0 right at the
// airplane) shakes nothing.
#include <optional>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/scene/Reflection.h"

namespace Game::Effects {

class ShakeCamera : public engine::Behaviour {
public:
    static constexpr float kMaxMagnitude = 6.0f;
    static constexpr float kRoughness = 0.1f;
    /// Seconds.
    static constexpr float kFadeIn = 0.2f;
    static constexpr float kFadeOut = 2.0f;

    /// World units.
    float Distance = 20.0f;
    /// Magnitude x world units.
    float K = 10.0f;
    /// The object with the flight's `FixedCameraShaker`.
    engine::Ref<engine::GameObject> CameraShaker;

    /// The burst's shake magnitude at `distance`, or none when there is nothing to shake.
    static std::optional<float> Magnitude(float k, float distance, float range);

    void Shake();

    WL_FIELDS(ShakeCamera)
    WL_METHODS(ShakeCamera, engine::Behaviour, WL_METHOD(ShakeCamera, Shake))

protected:
    void Awake() override;
};

}  // namespace Game::Effects
