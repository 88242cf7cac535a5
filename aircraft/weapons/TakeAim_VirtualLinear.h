#pragma once
// A lead point ahead of a moving object: its child "Aim" is kept where a shell rising at 55 units per second from
// the object's height would meet it, recomputed every 0.02 s of game time. At a speed of 55 or more no lead
// exists: the child goes to the world origin and the recomputation raises "Missle speed is to low!" (the engine
// logs it and the timer goes on). The last provider created is `Instance`.
#include <optional>

#include <glm/vec2.hpp>

#include "aircraft/weapons/ITakeAim.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/scene/Reflection.h"

namespace engine {
class Rigidbody2D;
class Transform;
}  // namespace engine

namespace Game::Airplane::Weapons {

class TakeAim_VirtualLinear : public engine::Behaviour, public ITakeAim {
public:
    /// The last provider created, or nullptr (for use within the caller's call).
    static TakeAim_VirtualLinear* Instance();

    /// The child's world position.
    glm::vec3 position() const override;
    void SetPosition() override;
    void IStartUpdate();
    void IStopUpdate();

    /// The child's local position for a body moving at `velocity` at `height` facing `facing` (unit, world);
    /// none when the speed is 55 or more.
    static std::optional<glm::vec2> Lead(glm::vec2 velocity, float height, glm::vec2 facing);

    WL_FIELDS(TakeAim_VirtualLinear)
    WL_METHODS(TakeAim_VirtualLinear, engine::Behaviour, WL_METHOD(TakeAim_VirtualLinear, SetPosition))

protected:
    void Awake() override;
    void Start() override;

private:
    engine::Ref<engine::Transform> _virtual_aim_transform;
    engine::Ref<engine::Rigidbody2D> _rigit2d;
};

}  // namespace Game::Airplane::Weapons
