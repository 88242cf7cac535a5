#pragma once
// The air fight's targets: up to `maxAirplaneCount` alive at once, each created ahead of the player airplane at a
// random distance with an arrow on the player airplane pointing at it. A kill counts for the air-fight clock; a
// destroyed target frees its place and loses its arrow at once, its wreck 10 s later.
//
// The spawn routine of the base keeps its pace at the cap: a wait is spent and the curve's index still advances when
// no target could be created.
#include <cstdint>

#include "engine/core/Ref.h"
#include "engine/scene/Reflection.h"
#include "foundation/common/PrefabInfo.h"
#include "gameplay/modes/AirplaneSpawner.h"

namespace Game::Modes {

class AirFightController;

class AirFightAirplaneSpawner : public AirplaneSpawner {
public:
    float maxAirplaneCount = 3.0f;
    /// World units ahead of the player airplane where a target appears.
    float minSpawnDeltaX = 5.0f;
    float maxSpawnDeltaX = 40.0f;
    /// World units: the height a target is created at (it then flies at a height of its own choosing).
    static constexpr float kSpawnHeight = 100.0f;
    /// The arrow's template, copied directly (it carries an `AirplanePointerController`).
    Common::PrefabInfo airplanePointerPrefab;

    /// Takes the air-fight controller of its object, then starts the base spawner.
    void Initialize() override;
    /// Nothing: the mode never disables spawning, only the clock's end stops it.
    void SetSubscriptions() override {}
    void InstantiateAirplane() override;

    /// Targets alive.
    std::int32_t SpawnedCount() const { return _spawnedCount; }

    WL_FIELDS(AirFightAirplaneSpawner)

private:
    std::int32_t _spawnedCount = 0;
    engine::Ref<AirFightController> _modeController;
};

}  // namespace Game::Modes
