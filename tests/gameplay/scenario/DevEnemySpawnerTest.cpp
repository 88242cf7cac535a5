/*
 * Loads the real encounter scene and lets it run, checking that the spawner sends enemies in waves
 * at the player and that passed enemies are removed. The fixture points the engine at the
 * project's assets and physics settings before the scene is loaded. The first wave is examined
 * while it is still alive; after the long run only the spawner's counter and the log are read.
 */
#include "gameplay/scenario/DevEnemySpawner.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "aircraft/controllers/EnemyAirplaneController.h"
#include "aircraft/controllers/MainAirplaneControlHelper.h"
#include "engine/core/Runtime.h"
#include "engine/core/Transform.h"
#include "engine/physics/Physics2D.h"
#include "engine/physics/Physics2DSettings.h"
#include "engine/scene/AssetFolder.h"
#include "engine/scene/SceneManager.h"
#include "tests/support/EngineFixture.h"

namespace {

using Game::Airplane::Controls::Controllers::EnemyAirplaneController;
using Game::Airplane::Controls::Controllers::MainAirplaneControlHelper;
using Game::Scenario::DevEnemySpawner;

class DevEnemySpawnerTest : public testing_support::EngineFixture {
public:
    void SetUp() override {
        EngineFixture::SetUp();
        const auto assets = std::filesystem::path(WINGLINE_SOURCE_DIR) / "assets";
        engine::AssetFolder::SetRoot(assets.string());
        engine::Physics2D::Setup(engine::Physics2DSettings::Load(assets / "settings" / "Physics2D.json"));
    }
    void TearDown() override {
        // The runtime goes first, so the asset root is still set while it is destroyed.
        runtime.reset();
        engine::AssetFolder::ResetRoot();
        EngineFixture::TearDown();
    }
};

TEST_F(DevEnemySpawnerTest, TheEncounterRangeSendsWavesOfEnemiesAtThePlayerAndRemovesThemBehindIt) {
    std::string error;
    ASSERT_TRUE(engine::SceneManager::LoadSceneNow("EncounterRange", &error)) << error;
    auto* spawner = runtime->FindObjectOfType<DevEnemySpawner>();
    ASSERT_NE(spawner, nullptr);
    Step(100);
    ASSERT_TRUE(MainAirplaneControlHelper::IsLoaded());
    // The equality is exact: by this step one full wave is out and the second has not begun.
    EXPECT_EQ(spawner->Spawned(), spawner->waveSize);
    const float playerX = MainAirplaneControlHelper::Instance()->transform().position().x;
    const auto first = runtime->FindObjectsOfType<EnemyAirplaneController>();
    // The live enemies match the spawn counter, so none has been removed yet.
    ASSERT_EQ(first.size(), static_cast<std::size_t>(spawner->waveSize));
    for (const auto* enemy : first) {
        EXPECT_GT(enemy->transform().position().x, playerX);
        EXPECT_FALSE(enemy->IsFriend());
    }
    // Flying at the standing player, they pass it, end behind it and are removed; the next wave follows.
    Advance(60.0f);
    // Only a lower bound is checked, as the number of waves within the minute is not fixed here.
    // The pointers in the first list must not be used from here on, since their enemies may be
    // gone.
    EXPECT_GE(spawner->Spawned(), 2 * spawner->waveSize);
    EXPECT_EQ(log->Count(engine::LogType::Error), 0u);
    EXPECT_EQ(log->Count(engine::LogType::Exception), 0u);
    // The log entry is the proof that an enemy was removed, not merely passed.
    EXPECT_TRUE(log->Contains(engine::LogType::Info, "[Encounter]: EnemyFighter 1 removed"));
}

}  // namespace
