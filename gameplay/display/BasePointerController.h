#pragma once
// An arrow on the player airplane that points at what the player should fly to. Every physics step it is hidden
// while there is no target or the target is out of the useful range, and otherwise turned toward the target and
// shown. The arrow's object is switched only when the shown state changes.
//
// A target that sits exactly on the arrow gives no direction: the arrow keeps the rotation it had.
#include <optional>

#include <glm/vec3.hpp>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/scene/Reflection.h"

namespace engine {
class Transform;
}

namespace Game::Display {

class BasePointerController : public engine::Behaviour {
public:
    /// The arrow's visible object.
    engine::Ref<engine::GameObject> pointer;

    /// Takes a new target from `SetUpTarget` (after a repair relaunch, or when the arrow is created).
    void FindTarget();

    /// What the arrow points at, or nullptr (for use within the caller's call).
    engine::Transform* Target() const { return target_.Get(); }
    void SetTarget(engine::Transform* target) { target_ = engine::Ref<engine::Transform>(target); }

    bool IsPointerActive() const { return _isPointerActive; }
    /// Switches `pointer` only when `value` differs from the current state.
    void SetIsPointerActive(bool value);

    /// Degrees about z whose right axis points along `direction` (x and y); nothing when the direction is zero or
    /// not finite.
    static std::optional<float> ArrowAngle(const glm::vec3& direction);

    WL_FIELDS(BasePointerController)

protected:
    /// May the arrow be shown now (the target exists).
    virtual bool IsDistanceAppropriate() = 0;
    /// The target to point at, or nullptr.
    virtual engine::Transform* SetUpTarget() = 0;

    void FixedUpdate() override;

private:
    void Turn(const engine::Transform& target);

    bool _isPointerActive = false;
    engine::Ref<engine::Transform> target_;
};

}  // namespace Game::Display
