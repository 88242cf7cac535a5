#pragma once
// An arrow on the player airplane that points at a target airplane or a mission object and fades with distance:
// fully opaque at the target, falling linearly to `minAlphaColor` at `maxDeltaDistance` × (1 - `minAlphaColor`)
// and beyond. It updates every 0.02 s of game time from `StartUpdatePointer` until it is disabled or stopped.
//
// A `maxDeltaDistance` of 0 or less is an error when the update starts (the fade would divide by it); the arrow then
// stays still.
#include <glm/vec2.hpp>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/scene/Reflection.h"

namespace engine {
class SpriteRenderer;
class Transform;
}  // namespace engine

namespace Game::Display {

class AirplanePointerController : public engine::Behaviour {
public:
    static constexpr float kUpdatePause = 0.02f;

    /// The arrow's sprite.
    engine::Ref<engine::SpriteRenderer> pointerSprite;
    /// World units over which the arrow fades.
    float maxDeltaDistance = 100.0f;
    /// The least opacity, 0..1.
    float minAlphaColor = 0.1f;

    /// Sets the target (the arrow's `_body`).
    void Initialize(engine::Transform* target) { _body = engine::Ref<engine::Transform>(target); }
    /// The target, or nullptr (for use within the caller's call).
    engine::Transform* Body() const { return _body.Get(); }

    /// Shows the sprite's object and starts the 0.02-s update.
    void StartUpdatePointer();
    /// Destroys the arrow's object.
    void StopUpdatePointer();

    /// Degrees about z for a direction (x, y): the angle to the x axis, negative below it, 0 for a zero direction.
    static float Angle(glm::vec2 direction);
    /// Opacity at `distance` from the target.
    static float Alpha(float distance, float maxDeltaDistance, float minAlphaColor);

    WL_FIELDS(AirplanePointerController)

protected:
    void OnDisable() override;

private:
    engine::Routine UpdatePointer();
    void UpdateOnce();

    bool _disableUpdate = false;
    engine::Ref<engine::Transform> _body;
};

}  // namespace Game::Display
