/*
 * Drives the air-fight spawner by hand on a level fixture and checks where targets appear, how
 * their number is capped and what a kill releases. The spawner and the kill-counting controller
 * sit on the same object, and a test starts the spawner with Initialize after SetUp has filled its
 * fields. From then on Advance moves game time, so expected counts follow from the one-second
 * wait. Damage goes straight to a target's armor, and its effects are read back through the
 * spawner, the controller and the arrows found in the scene.
 */
#include <gtest/gtest.h>

#include <vector>

#include "aircraft/armor/SimpleArmorController.h"
#include "aircraft/controllers/SimpleAirplaneControlHelper.h"
#include "aircraft/controllers/SimpleAirplaneController.h"
#include "engine/core/Runtime.h"
#include "engine/platform/Random.h"
#include "gameplay/display/AirplanePointerController.h"
#include "gameplay/modes/AirFightAirplaneSpawner.h"
#include "gameplay/modes/AirFightController.h"
#include "tests/gameplay/levels/LevelsFixture.h"

namespace modes_test {
namespace {

using Game::Airplane::Controls::Controllers::SimpleAirplaneController;
using Game::Airplane::Controls::Controllers::SimpleAirplaneTypes;
using Game::Display::AirplanePointerController;
using Game::Fight::Armor::SimpleArmorController;
using Game::Modes::AirFightAirplaneSpawner;

/// The player airplane standing at (50, 10) and a spawner of the real air-fight target with the real arrow, one
/// target a second, beside an air-fight controller that counts the kills.
class AirFightAirplaneSpawnerTest : public levels_test::LevelsFixture {
public:
    void SetUp() override {
        LevelsFixture::SetUp();
        UseShippedTemplates();
        // A fixed seed keeps the random spawn distances the same from run to run.
        engine::Random::InitState(5);
        LaunchCompany(levels_test::CompanyMode::Null, -4);
        LoadAirplane({50.0f, 10.0f});

        auto* object = Make("Airfight");
        mode = object->AddComponent<Game::Modes::AirFightController>();
        spawner = object->AddComponent<AirFightAirplaneSpawner>();
        spawner->loadAirplane.PathName = "Bots";
        spawner->loadAirplane.obj = engine::TemplateRef("Bots/AirFightTarget");
        spawner->airplanePointerPrefab.obj = engine::TemplateRef("Pointers/AirplanePointer");
        // A constant curve makes the wait one second at any index, so spawn attempts fall at 0, 1,
        // 2 s and so on after Initialize.
        spawner->timeSpawnCurve = engine::AnimationCurve::Constant(0.0f, 100.0f, 1.0f);
        spawner->minSpawnDeltaX = 60.0f;
        spawner->maxSpawnDeltaX = 160.0f;
    }
    std::vector<SimpleArmorController*> LiveTargets() const {
        std::vector<SimpleArmorController*> live;
        // A destroyed target stays in the scene as a wreck for about ten seconds, so a plain
        // search by type would count it; the IsDestroyed test leaves the living ones.
        for (auto* armor : runtime->FindObjectsOfType<SimpleArmorController>())
            if (!armor->IsDestroyed()) live.push_back(armor);
        return live;
    }
    std::size_t Arrows() const { return runtime->FindObjectsOfType<AirplanePointerController>().size(); }

    Game::Modes::AirFightController* mode = nullptr;
    AirFightAirplaneSpawner* spawner = nullptr;
};

TEST_F(AirFightAirplaneSpawnerTest, TargetsComeAheadWithAnArrowEachUpToThreeWhileTheIndexKeepsAdvancing) {
    spawner->Initialize();
    // Attempts at 0, 1 and 2 s create the three targets; those at 3, 4 and 5 s find the cap
    // reached and merely raise the index, giving 3 targets and index 6.
    Advance(5.5f);
    const auto targets = runtime->FindObjectsOfType<SimpleAirplaneController>();
    ASSERT_EQ(targets.size(), 3u);
    EXPECT_EQ(spawner->SpawnedCount(), 3);
    EXPECT_EQ(spawner->SpawnedIndex(), 6) << "the waits at the cap count too";
    for (const auto* target : targets) {
        EXPECT_EQ(target->Settings().type, SimpleAirplaneTypes::Friend);
        EXPECT_FLOAT_EQ(target->Settings().loadPosition.y, -1.0f);
        // The spawn distance is measured from the player's x of 50, so the allowed range is 110 to
        // 210.
        EXPECT_GE(target->Settings().loadPosition.x, 50.0f + 60.0f);
        EXPECT_LE(target->Settings().loadPosition.x, 50.0f + 160.0f);
    }
    ASSERT_EQ(Arrows(), 3u);
    for (auto* arrow : runtime->FindObjectsOfType<AirplanePointerController>()) {
        // Arrows hang under the player airplane while Body points at the target they follow.
        EXPECT_EQ(&arrow->transform().parent()->gameObject(), player);
        ASSERT_NE(arrow->Body(), nullptr);
        EXPECT_NE(arrow->Body()
                      ->gameObject()
                      .GetComponent<Game::Airplane::Controls::Controllers::SimpleAirplaneControlHelper>(),
                  nullptr);
    }
}

TEST_F(AirFightAirplaneSpawnerTest, AKillCountsADestroyedTargetFreesItsPlaceAndItsArrowAtOnceAndItsWreckLater) {
    spawner->Initialize();
    Advance(2.5f);
    ASSERT_EQ(LiveTargets().size(), 3u);
    auto* victim = LiveTargets().front();
    // The Ref turns null once the object is destroyed, so it can be tested after the wreck has
    // gone, when the raw victim pointer must no longer be used.
    const engine::Ref<engine::GameObject> wreck(&victim->gameObject());
    victim->DecreaseHp(100000);
    Advance(0.1f);
    EXPECT_EQ(mode->CurrentKillValue(), 1);
    EXPECT_EQ(spawner->SpawnedCount(), 2);
    EXPECT_EQ(Arrows(), 2u);
    // The kill came at 2.5 s, and this step runs from 2.6 to 3.6 s, across the attempt at 3 s that
    // now finds a free place.
    Advance(1.0f);
    EXPECT_EQ(spawner->SpawnedCount(), 3) << "the next wait fills the place";
    EXPECT_EQ(Arrows(), 3u);
    ASSERT_NE(wreck.Get(), nullptr);
    // This brings the wreck to 9.6 s after the kill, and the following 0.6 s to 10.2 s, so the two
    // checks bracket the ten-second delay.
    Advance(8.5f);
    EXPECT_NE(wreck.Get(), nullptr) << "the wreck stays 10 s";
    Advance(0.6f);
    EXPECT_EQ(wreck.Get(), nullptr);
}

TEST_F(AirFightAirplaneSpawnerTest, TheClocksStopEndsTheSpawning) {
    spawner->Initialize();
    Advance(1.5f);
    ASSERT_EQ(spawner->SpawnedCount(), 2);
    spawner->Stop();
    // Killing a target after Stop shows that the count still falls from 2 to 1, while five more
    // seconds bring no replacement.
    LiveTargets().front()->DecreaseHp(100000);
    Advance(5.0f);
    EXPECT_FALSE(spawner->IsSpawning());
    EXPECT_EQ(spawner->SpawnedCount(), 1);
}

}  // namespace
}  // namespace modes_test
