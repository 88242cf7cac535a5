#pragma once
// Sends computer-flown airplanes on a designer time curve: once initialised it creates an airplane at once, then
// waits `timeSpawnCurve`(n) seconds of game time after the n-th one (n counted from 0) before the next, until
// `DisableSpawn` is set or `Stop` ends the routine. The routine belongs to the spawner: it pauses with game time and
// ends when the spawner is disabled or destroyed.
//
// The three virtual steps run in this order: `Initialize` (subscriptions, index 0, the routine), `SetSubscriptions`
// (the air-defence scene's game over disables spawning; a mode that must never be disabled overrides it with
// nothing) and `InstantiateAirplane` (one airplane at the template's spawn position, flying the player's way, removed
// 10 s after its armor is destroyed). A derived spawner replaces the creation and keeps the routine.
//
// An empty curve would spawn one airplane a frame: `Initialize` refuses it (std::runtime_error naming the object).
#include <cstdint>

#include <glm/vec3.hpp>

#include "engine/core/Component.h"
#include "engine/core/Routine.h"
#include "engine/math/AnimationCurve.h"
#include "engine/scene/Reflection.h"
#include "foundation/common/PrefabInfo.h"

namespace engine {
class GameObject;
}

namespace Game::Modes {

class AirplaneSpawner : public engine::Behaviour {
public:
    /// Seconds of game time between an airplane's armor destruction and the removal of its object.
    static constexpr float kRemoveDelay = 10.0f;

    /// The airplane template (`obj`) and its spawn position (`TransformInfo.position`, world units).
    Common::PrefabInfo loadAirplane;
    /// Seconds of game time to wait after the n-th airplane, evaluated at n.
    engine::AnimationCurve timeSpawnCurve;
    /// Set: the routine ends at its next step without spawning.
    bool DisableSpawn = false;

    /// Subscribes, resets the index and starts the spawn routine (a running one is replaced).
    virtual void Initialize();
    /// When the air-defence scene controller exists, its game over sets `DisableSpawn`.
    virtual void SetSubscriptions();
    /// One airplane at the spawn position, unrotated and switched on, initialised as a friend at the spawn x with a
    /// height of its own choosing.
    virtual void InstantiateAirplane();
    /// Ends the spawn routine.
    void Stop();

    /// The airplanes the routine has waited after (the curve's current argument).
    std::int32_t SpawnedIndex() const { return _spawnedIndex; }
    bool IsSpawning() const { return static_cast<bool>(routine_); }

    WL_FIELDS(AirplaneSpawner)

protected:
    /// An instance of the loaded template at `position` with no rotation and no parent, its computer-flown
    /// controller initialised as a friend at (position.x, -1) and its removal 10 s after its armor is destroyed;
    /// nullptr (logged) without a template or a controller.
    engine::GameObject* SpawnAirplane(glm::vec3 position);
    /// Removes `airplane` `kRemoveDelay` seconds after the armor among its children is destroyed.
    static void RemoveWhenArmorDestroyed(engine::GameObject& airplane);

    void OnDisable() override;

    std::int32_t _spawnedIndex = 0;

private:
    engine::Routine SpawnRoutine();

    engine::Coroutine routine_;
};

}  // namespace Game::Modes
