#pragma once
// What the armors reach in the game scene, whose classes live in the modules above this one: the shared hit-spark
// object of the scene's runtime resources and the kill score. The game scene's start-up fills the sources; each is
// reset with the flight's static state. Without a source an armor shows no hit spark and a kill pays nothing.
#include <cstdint>
#include <functional>

#include "foundation/common/RuntimeResource.h"
#include "foundation/settings/GameEnums.h"

namespace Game::Fight::Armor {

class ArmorSources {
public:
    ArmorSources() = delete;

    /// Fills `resource` with the scene's hit-spark object (`RuntimeResourcesController::SetUp`, kind `BulletHit`).
    static void SetUpHitSpark(Common::RuntimeResource& resource);
    static void SetHitSparks(std::function<void(Common::RuntimeResource&)> setUp);

    /// Adds `score` under `tag` to the scene's kill score (`DestroyScoreManager::IncreaseDestroyScore`).
    static void IncreaseDestroyScore(::Game::Params::EnemyTags tag, std::int32_t score);
    static void SetDestroyScore(std::function<void(::Game::Params::EnemyTags, std::int32_t)> increase);
};

}  // namespace Game::Fight::Armor
