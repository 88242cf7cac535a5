#pragma once
// Shared set-up of the computer-flown airplane tests: a runtime with a temporary asset folder for bot templates
// written by the test, stand-ins for the pieces of the modules above (damage textures, effects manager, automatic
// gun) and a player airplane with its real controller and hub.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include <unistd.h>

#include "aircraft/controllers/IBaseTextureController.h"
#include "aircraft/controllers/IBotFireController.h"
#include "aircraft/controllers/IFxManager.h"
#include "aircraft/controllers/MainAirplaneControlHelper.h"
#include "aircraft/controllers/MainAirplaneController.h"
#include "engine/core/Engine.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/scene/AssetFolder.h"
#include "engine/scene/Instantiate.h"
#include "engine/scene/Resources.h"
#include "tests/support/EngineFixture.h"

namespace bots_test {

namespace Controllers = ::Game::Airplane::Controls::Controllers;

class StubTextures : public engine::Behaviour, public Controllers::IBaseTextureController {
public:
    std::vector<float> fractions;
    int destroyed = 0;
    void EnableTexture(float fraction) override { fractions.push_back(fraction); }
    void EnableDestroyTexture() override { ++destroyed; }
    bool IsLocked() const override { return destroyed > 0; }
};

class StubFx : public engine::Behaviour, public Controllers::IFxManager {
public:
    std::vector<Controllers::FX_Types> invoked;
    void Invoke(Controllers::FX_Types type, EffectCreated) override { invoked.push_back(type); }
};

class StubGun : public engine::Behaviour, public Controllers::IBotFireController {
public:
    int initialized = 0;
    void Initialize() override { ++initialized; }
};

/// A bot whose hub expects `armors` armor and `parts` damage-model reports (no icons). Height keeper: band 100..200,
/// a new target every 5 s, start speed 20, engineKoeff 2, steering 50. Armor: 100 hit points, every shot lands.
inline std::string BotTemplate(const std::string& controller, int armors = 1, int parts = 1) {
    return R"({"name": "Bot", "components": [
  {"type": "engine::Rigidbody2D", "bodyType": "Dynamic", "useAutoMass": false, "mass": 2, "angularDrag": 1},
  {"type": "engine::BoxCollider2D", "density": 1, "size": [2, 0.5]},
  {"type": "Game::Airplane::Controls::Controllers::)" + controller + R"(",
   "heightSaver": {"t_change": 5, "minHeinght": 100, "maxHeinght": 200, "startSpeed": 20, "engineKoeff": 2,
                   "deltaHeightChange": 50}},
  {"type": "Game::Airplane::Controls::Controllers::SimpleAirplaneControlHelper",
   "_armorSettings": {"friendsArmor": )" + std::to_string(armors) + R"(, "visual": 0, "dmgAffect_components": )" +
           std::to_string(parts) + R"(}},
  {"type": "Game::Airplane::Components::SimpleComponent",
   "infos": [{"procedurename": "less_30", "critical_value": 0.3}, {"procedurename": "full_0", "critical_value": 0}]}
 ],
 "children": [{"name": "Hull", "components": [
  {"type": "engine::BoxCollider2D", "isTrigger": true, "density": 0.001, "size": [2, 0.5]},
  {"type": "Game::Fight::Armor::SimpleArmorController", "hp": 100, "_hitChance": 1, "_deathChance": 1}]}]})";
}

class BotFixture : public testing_support::EngineFixture {
public:
    void SetUp() override {
        EngineFixture::SetUp();
        folder = std::filesystem::temp_directory_path() /
                 ("wingline-bots-" + std::to_string(::getpid()) + "-" +
                  ::testing::UnitTest::GetInstance()->current_test_info()->name());
        std::filesystem::remove_all(folder);
        std::filesystem::create_directories(folder / "resources");
        engine::AssetFolder::SetRoot(folder.string());
        WriteTemplate("Bots/Friend", BotTemplate("SimpleAirplaneController"));
        WriteTemplate("Bots/Enemy", BotTemplate("EnemyAirplaneController"));
    }
    void TearDown() override {
        runtime.reset();
        engine::Resources::ClearCache();
        engine::AssetFolder::ResetRoot();
        std::filesystem::remove_all(folder);
        EngineFixture::TearDown();
    }

    void WriteTemplate(const std::string& path, const std::string& json) {
        const auto file = folder / "resources" / (path + ".json");
        std::filesystem::create_directories(file.parent_path());
        std::ofstream(file) << json;
    }

    /// An instance of the template, with stand-in textures and effects on a child.
    engine::GameObject* Spawn(const std::string& path) {
        auto prefab = engine::Resources::Load(path);
        EXPECT_TRUE(prefab) << path;
        engine::GameObject* bot = engine::Instantiate(prefab);
        auto* effects = Make("Effects", bot);
        textures = effects->AddComponent<StubTextures>();
        fx = effects->AddComponent<StubFx>();
        return bot;
    }

    /// The player airplane at (x, y): a static body, its hub and its controller (registered as the instances).
    engine::GameObject* MakePlayer(float x, float y = 100.0f) {
        auto* player = Make("Airplane");
        player->transform().set_position({x, y, 0.0f});
        player->AddComponent<engine::Rigidbody2D>()->set_gravityScale(0.0f);
        playerHub = player->AddComponent<Controllers::MainAirplaneControlHelper>();
        player->AddComponent<Controllers::MainAirplaneController>();
        return player;
    }

    std::filesystem::path folder;
    StubTextures* textures = nullptr;
    StubFx* fx = nullptr;
    Controllers::MainAirplaneControlHelper* playerHub = nullptr;
};

}  // namespace bots_test
