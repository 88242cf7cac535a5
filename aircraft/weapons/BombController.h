#pragma once
// The scene's keeper of the flight's bombs and rockets. `SetUp` takes the flight's stock and keeps the bomb and
// burst objects of its kind (the other entries of both lists are destroyed); the bomb button drops a copy of the
// bomb while the pilot lives, bombs are not locked and the stock lasts; the rockets booster launches up to 20
// copies of the rocket, 0.15 s of game time apart, while the pilot lives; `Explode` puts a switched-on copy of the
// burst object at a position. The registered instance fires the boosters' rocket salvo.
#include <cstdint>
#include <memory>
#include <vector>

#include <glm/vec3.hpp>

#include "aircraft/components/BombUpgradeData.h"
#include "aircraft/weapons/IBombController.h"
#include "engine/core/Ref.h"
#include "engine/scene/Reflection.h"
#include "foundation/core/Singleton.h"

namespace Game::Airplane::Weapons {

class BombController : public Core::Singleton<BombController>, public IBombController {
public:
    static constexpr int kSalvoSize = 20;
    static constexpr float kSalvoInterval = 0.15f;  // seconds of game time between rockets

    /// Bomb and burst objects, indexed by `BombTypes`.
    std::vector<engine::Ref<engine::GameObject>> bombs;
    std::vector<engine::Ref<engine::GameObject>> bombExplosions;
    Upgrades::BombUpgradeData nuclearUpgrade;
    engine::Ref<engine::GameObject> rocketInstance;

    Upgrades::BombUpgradeData NuclearUpgrade() const override { return nuclearUpgrade; }
    void SetUp(std::shared_ptr<Upgrades::BombUpgradeDataClass> upgradeData) override;
    void CreateBomb() override;
    void LaunchRockets();
    /// A switched-on copy of the flight's burst object at `position` (world); nothing before `SetUp`.
    void Explode(glm::vec3 position);

    const std::shared_ptr<Upgrades::BombUpgradeDataClass>& UpgradeData() const { return _upgradeData; }
    engine::GameObject* BombInstance() const { return _bombInstance.Get(); }
    engine::GameObject* ExplosionInstance() const { return _explosionInstance.Get(); }

    WL_FIELDS(BombController)

protected:
    void Awake() override;

private:
    engine::Routine Salvo();

    std::shared_ptr<Upgrades::BombUpgradeDataClass> _upgradeData;
    engine::Ref<engine::GameObject> _bombInstance;
    engine::Ref<engine::GameObject> _explosionInstance;
};

}  // namespace Game::Airplane::Weapons
