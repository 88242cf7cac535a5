#pragma once
// A booster rocket. When it starts it is put at (0, -`deltaY`) of the player airplane's frame with the airplane's
// rotation, as the airplane's child, turned a further 2 to 6 degrees nose down, and takes the airplane's velocity.
// Its collider is a trigger for the first 0.7 s; its motor (a constant force) burns for 15 s, after which gravity
// grows to `deactivateGravityScale`, the body turns nose down (-90 degrees) by at most 0.5 degrees per frame and
// the rocket is removed once it is at height -5 or lower. Its first solid contact with an object not tagged "Bomb"
// detaches and switches on its explosion area, puts the flight's burst there and removes the rocket at once.
#include <glm/vec2.hpp>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/physics/ICollision2DHandler.h"
#include "engine/scene/Reflection.h"

namespace engine {
class Collider2D;
class ConstantForce2D;
class Rigidbody2D;
}  // namespace engine

namespace Game::Airplane::Weapons {

class Rocket : public engine::Behaviour, public engine::ICollision2DHandler {
public:
    /// The rocket body's centre of mass, body-local units.
    static constexpr glm::vec2 CenterMass{1.0f, -0.02f};
    static constexpr float kSolidDelay = 0.7f;   // seconds of game time
    static constexpr float kBurnTime = 15.0f;
    static constexpr float kLaunchSoundChance = 0.3f;
    static constexpr float kRemoveHeight = -5.0f;

    float deltaY = 0.0f;
    engine::Ref<engine::GameObject> launchSound;
    engine::Ref<engine::Rigidbody2D> rigidbodyComponent;
    engine::Ref<engine::ConstantForce2D> constantForceComponent;
    engine::Ref<engine::Collider2D> rocketCollider;
    float deactivateGravityScale = 6.0f;
    /// The explosion area: a switched-off child until the burst.
    engine::Ref<engine::GameObject> dmgColliderTransform;

    bool IsActivated() const { return _isActivated; }
    void Solidify();
    void BurnOut();
    void CheckHeight();

    void OnCollisionEnter2D(const engine::Collision2D& collision) override;

    WL_FIELDS(Rocket)
    WL_METHODS(Rocket, engine::Behaviour, WL_METHOD(Rocket, Solidify), WL_METHOD(Rocket, BurnOut),
               WL_METHOD(Rocket, CheckHeight))

protected:
    void Start() override;

private:
    engine::Routine TurnNoseDown();

    bool _isActivated = false;
};

}  // namespace Game::Airplane::Weapons
