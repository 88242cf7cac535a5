#pragma once
// A development spawner: once the player airplane is loaded it sends waves of computer-flown enemies at it from
// ahead, each wave when the previous one is gone, and logs what becomes of them ("[Encounter]: " lines), so an
// encounter can be run from the executable and traced. Not a game mode: the company spawner replaces it.
#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/scene/AssetRef.h"
#include "engine/scene/Reflection.h"

namespace Game::Scenario {

class DevEnemySpawner : public engine::Behaviour {
public:
    /// The enemy templates, taken in turn.
    std::vector<engine::TemplateRef> enemies;
    /// Enemies per wave.
    std::int32_t waveSize = 1;
    /// World units ahead of the player where a wave's first enemy appears, and between its enemies.
    float aheadDistance = 400.0f;
    float spacing = 150.0f;
    /// World units: an enemy this far behind the player ends; one this close ahead raises the warning.
    float destroyDeltaX = 200.0f;
    float signalDeltaX = 250.0f;
    /// Seconds of game time between the end of a wave and the next; the number of waves (0: no end).
    float waveDelay = 5.0f;
    std::int32_t waves = 0;

    /// Enemies sent so far, and those still in the scene.
    std::int32_t Spawned() const { return spawned_; }
    std::int32_t Alive() const;
    std::int32_t ShotDown() const { return shotDown_; }

    WL_FIELDS(DevEnemySpawner)

protected:
    void Start() override;

private:
    engine::Routine Run();
    void SpawnWave();
    void Spawn(const engine::TemplateRef& enemy, float x);

    void ReportRemoved();

    struct Sent {
        engine::Ref<engine::GameObject> bot;
        std::string name;
    };
    std::vector<Sent> alive_;
    std::int32_t spawned_ = 0;
    std::int32_t shotDown_ = 0;
    std::int32_t wavesSent_ = 0;
};

}  // namespace Game::Scenario
