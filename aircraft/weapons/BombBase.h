#pragma once
// A dropped bomb. When it starts it is put `deltaY` below the player's airplane as the airplane's child, takes the
// airplane's velocity, counts one more dropped bomb, noses down by `torque` degrees every 0.1 s of game time until
// it points at 90 degrees, and arms itself 0.6 s later. Its first contact while armed with an object not tagged
// "Bomb" detaches and switches on its explosion area (`dmg_collider`), puts the flight's burst at the bomb and
// removes the bomb at once.
#include <string_view>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/physics/ICollision2DHandler.h"
#include "engine/scene/Reflection.h"

namespace Game::Airplane::Weapons {

class BombBase : public engine::Behaviour, public engine::ICollision2DHandler {
public:
    static constexpr float kArmDelay = 0.6f;      // seconds of game time
    static constexpr float kNoseDownPeriod = 0.1f;
    static constexpr std::string_view kBombTag = "Bomb";

    /// World units below the airplane's position where the bomb appears.
    float deltaY = 0.0f;
    /// Degrees per nose-down step.
    float torque = 0.0f;
    /// The explosion area: a switched-off child until the burst.
    engine::Ref<engine::GameObject> dmg_collider;

    bool IsWorking() const { return isWorking; }
    void Arm();
    void NoseDown();

    /// The rotation after one nose-down step from `z` (degrees, 0 to 360).
    static float NoseDownStep(float z, float torque);

    void OnCollisionEnter2D(const engine::Collision2D& collision) override;

    WL_FIELDS(BombBase)
    WL_METHODS(BombBase, engine::Behaviour, WL_METHOD(BombBase, Arm), WL_METHOD(BombBase, NoseDown))

protected:
    void Start() override;

private:
    bool isWorking = false;
};

}  // namespace Game::Airplane::Weapons
