#pragma once
// Sends computer-flown enemies at the player airplane of a company flight, at random whole-second intervals of game
// time, for the players of the enemy-planes split-test group (never in tutorial B). It starts by itself when its
// object starts.
//
// While the player airplane is paused the interval timer keeps running, but no enemy is created and none counted.
// An enemy that comes close raises the flight display's enemy warning for `signalDuration` seconds; a new warning
// restarts that time.
#include <cstdint>
#include <functional>

#include "engine/base/Signal.h"
#include "engine/core/Component.h"
#include "engine/core/Routine.h"
#include "engine/scene/Reflection.h"
#include "engine/scene/Template.h"
#include "foundation/common/PrefabInfo.h"

namespace Game::Modes {

class EnemyPlaneSpawner : public engine::Behaviour {
public:
    /// Whole seconds of game time before the first enemy, both ends included.
    std::int32_t minStartDelay = 10;
    std::int32_t maxStartDelay = 20;
    /// Whole seconds of game time between two enemies, both ends included.
    std::int32_t minRepeatDelay = 20;
    std::int32_t maxRepeatDelay = 40;
    /// Enemies per flight; -1: no limit.
    std::int32_t maxCount = -1;
    /// World units ahead of the player airplane where an enemy appears.
    float spawnDeltaX = 400.0f;
    /// World units: the height band above the player airplane.
    float spawnMinDeltaY = 100.0f;
    float spawnMaxDeltaY = 100.0f;
    /// World units handed to each enemy: how far behind the player it is removed, how close it warns.
    float destroyDeltaX = 200.0f;
    float signalDeltaX = 250.0f;
    /// Seconds of game time the warning stays.
    float signalDuration = 3.0f;
    Common::PrefabInfo loadAirplaneResource;

    /// The warning's show (true) and hide (false) on the flight display. Reset with the flight; without one the
    /// warning is only kept in `EnemySignalShown`.
    static void SetSignalDisplay(std::function<void(bool)> display);

    bool SpawnEnabled() const { return _spawnEnabled; }
    bool SpawnPaused() const { return _spawnPaused; }
    std::int32_t SpawnedCount() const { return _spawnedCount; }
    bool EnemySignalShown() const { return _signalShown; }

    /// The warning of an enemy coming close.
    void SignalAction();
    /// The warning's timed end.
    void CancelSignal();

    WL_FIELDS(EnemyPlaneSpawner)
    WL_METHODS(EnemyPlaneSpawner, engine::Behaviour, WL_METHOD(EnemyPlaneSpawner, CancelSignal))

protected:
    void Start() override;
    void OnDisable() override;

private:
    engine::Routine WaitForAirplane();
    engine::Routine SpawnRoutine();
    bool Spawn();
    void ShowSignal(bool shown);

    bool _spawnPaused = false;
    bool _spawnEnabled = false;
    engine::TemplatePtr _enemyCachedAirplane;
    std::int32_t _spawnedCount = 0;
    bool _signalShown = false;
    engine::Signal<bool>::Id pauseHandler_ = 0;
};

}  // namespace Game::Modes
