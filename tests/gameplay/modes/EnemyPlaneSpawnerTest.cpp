/*
 * Runs a spawner of real enemy fighters in simulated time and checks when enemies come, where they
 * are placed, how they are counted and how long the warning stays up. The tests set the split and
 * launch the level first, then make the spawner, since both decide whether it is enabled at all.
 * Enemies are counted as components in the scene and compared with the spawner's own count. Waits
 * stop just before or just after a whole-second delay, so a shift of a few tenths in the timer
 * shows.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "aircraft/controllers/EnemyAirplaneController.h"
#include "aircraft/controllers/MainAirplaneControlHelper.h"
#include "engine/core/Runtime.h"
#include "engine/platform/Random.h"
#include "foundation/settings/MainSettingsManager.h"
#include "foundation/settings/SplitTestInfo.h"
#include "gameplay/modes/EnemyPlaneSpawner.h"
#include "tests/gameplay/levels/LevelsFixture.h"

namespace modes_test {
namespace {

using Game::Airplane::Controls::Controllers::EnemyAirplaneController;
using Game::Airplane::Controls::Controllers::MainAirplaneControlHelper;
using Game::Airplane::Controls::Controllers::SimpleAirplaneTypes;
using Game::Modes::EnemyPlaneSpawner;
using levels_test::CompanyMode;
using levels_test::CompanyTutorialType;

/// The player airplane standing at (0, 10) and a spawner of the real enemy fighter whose enemies stay in the scene.
class EnemyPlaneSpawnerTest : public levels_test::LevelsFixture {
public:
    // The fixed seed makes the random spawn heights repeat from run to run. The signal display is
    // replaced by a recorder that keeps each call, including a repeated `true`.
    void SetUp() override {
        LevelsFixture::SetUp();
        UseShippedTemplates();
        engine::Random::InitState(3);
        EnemyPlaneSpawner::SetSignalDisplay([this](bool shown) { shownSignals.push_back(shown); });
    }
    // The group is drawn at random, so new draws are made until one matches, at most 200. A failed
    // ASSERT here returns only from this helper; the calling test goes on.
    static void SetSplit(bool value) {
        auto& split = Settings::MainSettingsManager::GameSettings().splitTestInfo;
        for (int i = 0; i < 200 && split.UseEnemyPlanesSplit() != value; ++i)
            split = Settings::Game::Models::SplitTestInfo::New();
        ASSERT_EQ(split.UseEnemyPlanesSplit(), value);
    }
    /// A spawner with delays of `delay` whole seconds, started with the airplane loaded.
    EnemyPlaneSpawner* MakeSpawner(int maxCount, int delay = 2) {
        auto* object = Make("Spawner");
        // The object stays inactive until the fields are filled, so the spawner starts with these
        // values and not with its defaults.
        object->SetActive(false);
        auto* spawner = object->AddComponent<EnemyPlaneSpawner>();
        // Equal minimum and maximum take the chance out of the delays: with 2, the tries come at
        // 2, 4, 6 s and so on.
        spawner->minStartDelay = spawner->maxStartDelay = delay;
        spawner->minRepeatDelay = spawner->maxRepeatDelay = delay;
        spawner->maxCount = maxCount;
        spawner->spawnDeltaX = 300.0f;
        spawner->spawnMinDeltaY = 20.0f;
        spawner->spawnMaxDeltaY = 60.0f;
        // A million units keeps distance from removing enemies, so the number in the scene can be
        // compared with the number spawned.
        spawner->destroyDeltaX = 1.0e6f;
        spawner->loadAirplaneResource.PathName = "Bots";
        spawner->loadAirplaneResource.obj = engine::TemplateRef("Bots/EnemyFighter");
        object->SetActive(true);
        return spawner;
    }
    std::size_t Enemies() const { return runtime->FindObjectsOfType<EnemyAirplaneController>().size(); }

    std::vector<bool> shownSignals;
};

TEST_F(EnemyPlaneSpawnerTest, OnlyTheSplitGroupOutsideTutorialBGetsEnemies) {
    struct Case {
        bool split;
        CompanyMode mode;
        int checkpoint;
        bool enabled;
    };
    for (const Case c : {Case{true, CompanyMode::Base, 1, true}, Case{false, CompanyMode::Base, 1, false},
                         Case{true, CompanyMode::Tutorial, -4, false}, Case{true, CompanyMode::Tutorial, -1, true}}) {
        SCOPED_TRACE(std::to_string(c.split) + " " + std::to_string(c.checkpoint));
        // Set-up and tear-down are repeated by hand so that a case never sees the enemies or
        // settings of the one before. The framework's own calls around the test keep the pairs
        // balanced.
        TearDown();
        SetUp();
        SetSplit(c.split);
        SetVariant(c.checkpoint == -4 ? CompanyTutorialType::TutorialB : CompanyTutorialType::TutorialA);
        LaunchCompany(c.mode, c.checkpoint);
        LoadAirplane();
        auto* spawner = MakeSpawner(-1);
        // Three seconds hold the try at 2 s but not the one at 4 s, so an enabled spawner gives
        // exactly one enemy.
        Advance(3.0f);
        EXPECT_EQ(spawner->SpawnEnabled(), c.enabled);
        EXPECT_EQ(Enemies(), c.enabled ? 1u : 0u);
    }
}

TEST_F(EnemyPlaneSpawnerTest, AnEnemyComesAheadOfThePlayerWithinItsHeightBandAsAnEnemy) {
    SetSplit(true);
    LaunchCompany(CompanyMode::Base, 1);
    LoadAirplane({100.0f, 10.0f});
    MakeSpawner(1);
    Advance(1.9f);
    EXPECT_EQ(Enemies(), 0u) << "the start delay";
    Advance(0.2f);
    const auto enemies = runtime->FindObjectsOfType<EnemyAirplaneController>();
    ASSERT_EQ(enemies.size(), 1u);
    const auto& settings = enemies[0]->Settings();
    EXPECT_EQ(settings.type, SimpleAirplaneTypes::Enemy);
    // The position is relative to the player at (100, 10): x is 100 + 300, and y lies between 10 +
    // 20 and 10 + 60.
    EXPECT_FLOAT_EQ(settings.loadPosition.x, 400.0f);
    EXPECT_GE(settings.loadPosition.y, 30.0f);
    EXPECT_LE(settings.loadPosition.y, 70.0f);
    EXPECT_TRUE(enemies[0]->gameObject().activeInHierarchy());
}

TEST_F(EnemyPlaneSpawnerTest, TheCountCapsTheEnemiesAndDisablingEndsAnUnlimitedSpawner) {
    SetSplit(true);
    LaunchCompany(CompanyMode::Base, 1);
    LoadAirplane();
    struct Case {
        int maxCount;
        std::size_t after20s;
    };
    // In 20.1 s the tries at 2, 4, ... 20 s make ten. A cap of 0 lets none through, 2 stops after
    // the second, and -1 means no cap.
    for (const Case c : {Case{0, 0u}, Case{2, 2u}, Case{-1, 10u}}) {
        SCOPED_TRACE(c.maxCount);
        // Enemies outlive the spawner that made them, so those of the previous case are removed
        // before counting again.
        for (auto* enemy : runtime->FindObjectsOfType<EnemyAirplaneController>())
            runtime->DestroyImmediate(&enemy->gameObject());
        auto* spawner = MakeSpawner(c.maxCount);
        Advance(20.1f);
        EXPECT_EQ(Enemies(), c.after20s);
        EXPECT_EQ(static_cast<std::size_t>(spawner->SpawnedCount()), c.after20s);
        spawner->gameObject().SetActive(false);
        EXPECT_FALSE(spawner->SpawnEnabled());
        Advance(10.0f);
        EXPECT_EQ(Enemies(), c.after20s) << "nothing after the spawner was disabled";
        runtime->DestroyImmediate(&spawner->gameObject());
    }
}

TEST_F(EnemyPlaneSpawnerTest, WhileThePlayerIsPausedTheTimerRunsButNoEnemyComesOrCounts) {
    SetSplit(true);
    LaunchCompany(CompanyMode::Base, 1);
    LoadAirplane();
    auto* spawner = MakeSpawner(-1);
    Advance(0.5f);
    MainAirplaneControlHelper::Instance()->SetIsPaused(true);
    Advance(5.0f);  // the waits at 2 s and 4 s pass while paused
    EXPECT_TRUE(spawner->SpawnPaused());
    EXPECT_EQ(Enemies(), 0u);
    EXPECT_EQ(spawner->SpawnedCount(), 0);
    MainAirplaneControlHelper::Instance()->SetIsPaused(false);
    // The clock is now at 0.5 + 5.0 + 0.4 = 5.9 s; the next step takes it to 6.1 s, past the try
    // at 6 s. A timer restarted by the release would give nothing before 7.5 s.
    Advance(0.4f);
    EXPECT_EQ(Enemies(), 0u) << "the next try comes on the running timer, at 6 s";
    Advance(0.2f);
    EXPECT_EQ(Enemies(), 1u);
    EXPECT_EQ(spawner->SpawnedCount(), 1);
}

TEST_F(EnemyPlaneSpawnerTest, WithoutAPlayerAirplaneASpawnIsSkippedAndNotCounted) {
    SetSplit(true);
    LaunchCompany(CompanyMode::Base, 1);
    LoadAirplane();
    auto* spawner = MakeSpawner(-1);
    Advance(2.1f);
    ASSERT_EQ(spawner->SpawnedCount(), 1);
    // The tries at 4 s and 6 s now find no player. They must pass without an error in the log and
    // leave the count at 1.
    runtime->DestroyImmediate(player);
    Advance(4.0f);
    EXPECT_EQ(spawner->SpawnedCount(), 1);
    EXPECT_EQ(Enemies(), 1u);
    EXPECT_EQ(log->Count(engine::LogType::Error), 0u);
    EXPECT_EQ(log->Count(engine::LogType::Exception), 0u);
}

TEST_F(EnemyPlaneSpawnerTest, TheWarningLastsItsDurationFromTheLatestSignal) {
    // The warning does not depend on spawning: here the split is off and no airplane is loaded.
    SetSplit(false);
    LaunchCompany(CompanyMode::Base, 1);
    auto* spawner = MakeSpawner(-1);
    spawner->SignalAction();
    EXPECT_TRUE(spawner->EnemySignalShown());
    Advance(2.0f);
    spawner->SignalAction();
    // This is 4.9 s after the first signal and 2.9 s after the second. A time counted from the
    // first would have run out, as the warning goes off between 2.9 and 3.1 s after the latest
    // signal.
    Advance(2.9f);
    EXPECT_TRUE(spawner->EnemySignalShown()) << "the second signal restarted the time";
    Advance(0.2f);
    EXPECT_FALSE(spawner->EnemySignalShown());
    // The display is called for a signal even when the warning is already up, and once when it
    // ends.
    EXPECT_EQ(shownSignals, (std::vector<bool>{true, true, false}));
}

}  // namespace
}  // namespace modes_test
