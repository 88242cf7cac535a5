/*
 * Checks the air-defence bomber spawner: the timing of its waits, the ways it ends, the removal of
 * destroyed airplanes and its response to bad data. MakeSpawner supplies a spawner with growing
 * waits, and Initialize creates the first airplane and starts the routine that creates the rest as
 * Advance moves game time. Results are read from the airplanes in the scene and from the spawner's
 * index and IsSpawning. The air-defence scene controller is added in just one test, so the others
 * also show the spawner working without it.
 */
#include "gameplay/modes/AirplaneSpawner.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <stdexcept>
#include <vector>

#include "aircraft/armor/ISimpleArmor.h"
#include "aircraft/controllers/SimpleAirplaneController.h"
#include "engine/core/Runtime.h"
#include "engine/core/Transform.h"
#include "engine/physics/Physics2D.h"
#include "engine/physics/Physics2DSettings.h"
#include "engine/scene/AssetFolder.h"
#include "gameplay/modes/AirDefenceSceneController.h"
#include "tests/support/EngineFixture.h"

namespace {

using Game::Airplane::Controls::Controllers::SimpleAirplaneController;
using Game::Modes::AirDefenceSceneController;
using Game::Modes::AirplaneSpawner;

class AirplaneSpawnerTest : public testing_support::EngineFixture {
public:
    void SetUp() override {
        EngineFixture::SetUp();
        const auto assets = std::filesystem::path(WINGLINE_SOURCE_DIR) / "assets";
        // The bomber template is named by a path, so the asset root must be set before a spawner
        // loads it.
        engine::AssetFolder::SetRoot(assets.string());
        engine::Physics2D::Setup(engine::Physics2DSettings::Load(assets / "settings" / "Physics2D.json"));
    }
    void TearDown() override {
        // The runtime goes first, so the scene's objects are destroyed while the asset root is
        // still the one they were loaded under.
        runtime.reset();
        engine::AssetFolder::ResetRoot();
        EngineFixture::TearDown();
    }

    /// A spawner of the air-defence bomber at (-50, 200) waiting 1, 2, then 3 s after each airplane.
    AirplaneSpawner* MakeSpawner(engine::GameObject* holder = nullptr) {
        // A caller may pass its own object to put the spawner beside other components; otherwise a
        // new one is made.
        if (!holder) holder = Make("Spawner");
        auto* spawner = holder->AddComponent<AirplaneSpawner>();
        spawner->loadAirplane.obj = engine::TemplateRef("Bots/AirDefenceBomber");
        spawner->loadAirplane.TransformInfo.position = {-50.0f, 200.0f, 0.0f};
        // The keys lie on whole indexes, so the waits read there are exact: 1 s at index 0, 2 s at
        // 1 and 3 s at 2.
        spawner->timeSpawnCurve = engine::AnimationCurve({{0.0f, 1.0f}, {1.0f, 2.0f}, {2.0f, 3.0f}});
        return spawner;
    }
    std::vector<SimpleAirplaneController*> Airplanes() { return runtime->FindObjectsOfType<SimpleAirplaneController>(); }
};

TEST_F(AirplaneSpawnerTest, TheFirstAirplaneComesAtOnceAndEachNextAfterTheCurveAtTheIndexBeforeItGrows) {
    auto* spawner = MakeSpawner();
    Step();
    spawner->Initialize();
    // Nothing is advanced between Initialize and this check, so the first airplane is created
    // inside the call.
    ASSERT_EQ(Airplanes().size(), 1u);
    EXPECT_EQ(spawner->SpawnedIndex(), 1);
    // Waits of 1, 2 and 3 s put the next airplanes at 1, 3 and 6 s; the curve holds 3 beyond its last key.
    const struct {
        float at;
        std::size_t airplanes;
    } checks[] = {{0.9f, 1}, {1.1f, 2}, {2.9f, 2}, {3.1f, 3}, {5.9f, 3}, {6.1f, 4}, {9.1f, 5}};
    float elapsed = 0.0f;
    for (const auto& check : checks) {
        // The checks hold times since the start, so the clock moves by the difference from the
        // previous one.
        Advance(check.at - elapsed);
        elapsed = check.at;
        EXPECT_EQ(Airplanes().size(), check.airplanes) << "at " << check.at << " s";
    }
    EXPECT_EQ(spawner->SpawnedIndex(), 5);
    EXPECT_TRUE(spawner->IsSpawning());
    for (auto* airplane : Airplanes()) {
        EXPECT_TRUE(airplane->IsInitialized());
        EXPECT_TRUE(airplane->IsFriend());
        EXPECT_TRUE(airplane->gameObject().activeInHierarchy());
        // The x comes from the spawner's position, but y is -1 and not the 200 set in MakeSpawner.
        EXPECT_EQ(airplane->Settings().loadPosition, glm::vec2(-50.0f, -1.0f));
    }
    EXPECT_EQ(log->Count(engine::LogType::Error), 0u);
}

TEST_F(AirplaneSpawnerTest, TheWaitRunsOnGameTimeAndPausesWithIt) {
    auto* spawner = MakeSpawner();
    Step();
    spawner->Initialize();
    runtime->SetTimeScale(0.0f);
    // Five seconds would be enough for two more airplanes if the waits ignored the time scale.
    Advance(5.0f);
    EXPECT_EQ(Airplanes().size(), 1u);
    runtime->SetTimeScale(1.0f);
    // The first wait is still whole after the pause, so 1.1 s of running time completes it.
    Advance(1.1f);
    EXPECT_EQ(Airplanes().size(), 2u);
}

TEST_F(AirplaneSpawnerTest, TheAirDefenceGameOverEndsSpawningAtTheRoutinesNextStep) {
    auto* holder = Make("AirDefence");
    auto* scene = holder->AddComponent<AirDefenceSceneController>();
    // The spawner shares the object with the scene controller, and both exist before the step and
    // Initialize that follow.
    auto* spawner = MakeSpawner(holder);
    Step();
    spawner->Initialize();
    Advance(1.1f);
    ASSERT_EQ(Airplanes().size(), 2u);
    scene->onGameOver();
    // The flag changes within the onGameOver call, while the routine itself ends later, which is
    // why IsSpawning is checked after time has passed.
    EXPECT_TRUE(spawner->DisableSpawn);
    Advance(10.0f);
    EXPECT_EQ(Airplanes().size(), 2u);
    EXPECT_FALSE(spawner->IsSpawning());
}

TEST_F(AirplaneSpawnerTest, WithoutTheAirDefenceSceneNothingDisablesSpawningAndStopEndsTheRoutine) {
    auto* spawner = MakeSpawner();
    Step();
    spawner->Initialize();
    Advance(1.1f);
    spawner->Stop();
    EXPECT_FALSE(spawner->IsSpawning());
    // Stop ends the routine without touching DisableSpawn, so the same spawner can be started
    // again.
    EXPECT_FALSE(spawner->DisableSpawn);
    Advance(10.0f);
    EXPECT_EQ(Airplanes().size(), 2u);
    // A new start counts from 0 again and spawns at once.
    spawner->Initialize();
    // Two airplanes from the first run remain and the restart adds one, making three, while the
    // index restarts and reads 1.
    EXPECT_EQ(Airplanes().size(), 3u);
    EXPECT_EQ(spawner->SpawnedIndex(), 1);
}

TEST_F(AirplaneSpawnerTest, AnAirplaneWhoseArmorIsDestroyedIsRemovedTenSecondsLater) {
    auto* spawner = MakeSpawner();
    // A wait of 100 s keeps a second airplane out of the test's eleven or so seconds.
    spawner->timeSpawnCurve = engine::AnimationCurve({{0.0f, 100.0f}});
    Step();
    spawner->Initialize();
    auto airplanes = Airplanes();
    ASSERT_EQ(airplanes.size(), 1u);
    // The reference becomes null when the airplane is destroyed, which makes the removal visible
    // without touching a dead pointer.
    const engine::Ref<engine::GameObject> airplane(&airplanes[0]->gameObject());
    auto* armor = airplane.Get()->GetComponentInChildren<Game::Fight::Armor::ISimpleArmor>(true);
    ASSERT_NE(armor, nullptr);
    // One point more than the remaining hit points destroys the armor whatever strength the
    // template gives it.
    armor->DecreaseHp(armor->Hp() + 1);
    // The checks at 9.5 and 10.5 s lie on either side of the ten-second delay.
    Advance(9.5f);
    EXPECT_NE(airplane.Get(), nullptr);
    Advance(1.0f);
    EXPECT_EQ(airplane.Get(), nullptr);
}

TEST_F(AirplaneSpawnerTest, AnEmptyCurveIsAnErrorAtStartAndAMissingTemplateSpawnsNothing) {
    auto* spawner = MakeSpawner();
    Step();
    spawner->timeSpawnCurve = engine::AnimationCurve();
    // The exception has to come before anything is created: no airplane exists and no routine is
    // left running.
    EXPECT_THROW(spawner->Initialize(), std::runtime_error);
    EXPECT_FALSE(spawner->IsSpawning());
    EXPECT_TRUE(Airplanes().empty());

    spawner->timeSpawnCurve = engine::AnimationCurve({{0.0f, 1.0f}});
    spawner->loadAirplane.obj = engine::TemplateRef();
    // The same spawner starts normally after the failed attempt, so the exception leaves nothing
    // behind that blocks a later Initialize.
    spawner->Initialize();
    Advance(2.1f);
    EXPECT_TRUE(Airplanes().empty());
    EXPECT_GE(log->Count(engine::LogType::Error), 1u);
    // A template that can't be loaded is logged as an error but does not end the routine, which is
    // still waiting for its next turn after 2.1 s.
    EXPECT_TRUE(spawner->IsSpawning());
}

}  // namespace
