// Company level 1 on the real game scene, flown by the test pilot from take-off at checkpoint 1 to the next
// airdrome: the level bar follows the airplane, the enemy spawner sends enemies that warn the player, and the
// landing's end actions, run where the end panel opens, store the level's progress record and the distance.
#include <gtest/gtest.h>

#include <any>
#include <functional>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/platform/Random.h"
#include "engine/ui/RectTransform.h"
#include "foundation/core/EventManager.h"
#include "foundation/launch/GameSettings.h"
#include "foundation/settings/CompanyModeInfo.h"
#include "gameplay/display/AirdromePointerController.h"
#include "gameplay/modes/EnemyPlaneSpawner.h"
#include "gameplay/modes/GameEnd.h"
#include "gameplay/modes/LevelDuration.h"
#include "gameplay/display/CompanyEndPanel.h"
#include "tests/gameplay/modes/GameSceneFixture.h"

namespace modes_test {
namespace {

using Game::Modes::LevelDuration;

class CompanyModeFlightTest : public GameSceneFixture {};

TEST_F(CompanyModeFlightTest, LevelOneFromTakeOffToTheNextAirdromeFollowsTheBarMeetsEnemiesAndStoresTheRecord) {
    fatalExceptions = true;
    engine::Random::InitState(7);
    PrepareLaunch(::Game::Params::GameMode::Company, ::Game::Params::CompanyMode::Base, 1,
                  ::Game::Airplane::Params::AirplaneType::BF109);
    Menu::Settings::GameSettings::CompanyModeInfo().SetIsTutorialCompleted(true);
    SetEnemyPlanesSplit(true);
    std::vector<Core::EventArgs> ends;
    Core::EventManager::AddHandler(
        Core::EventType::GameEnd,
        Core::EventHandler::Keyed(this, [&ends](const Core::EventArgs& args) { ends.push_back(args); }));
    ASSERT_NO_FATAL_FAILURE(LoadAndBoard());

    auto* bar = LevelDuration::Instance();
    ASSERT_NE(bar, nullptr);
    EXPECT_TRUE(engine::GameObject::Find("Canvas")->transform().Find("LevelBar")->gameObject().activeSelf());
    EXPECT_FLOAT_EQ(bar->LevelDurationValue(), 18000.0f);
    // Level 1's two middle airdromes are on the bar at a third and two thirds, its repair airdrome halfway; the
    // further flags are hidden, and a first flight has no record flag.
    const auto& flags = bar->flagInfo;
    ASSERT_EQ(flags.middleFlags.size(), 4u);
    EXPECT_NEAR(flags.middleFlags[0]->anchoredPosition().x, 592.0f / 3.0f - 300.0f, 1e-3f);
    EXPECT_NEAR(flags.middleFlags[1]->anchoredPosition().x, 2.0f * 592.0f / 3.0f - 300.0f, 1e-3f);
    EXPECT_FALSE(flags.middleFlags[2]->gameObject().activeSelf());
    EXPECT_NEAR(flags.repairFlag->anchoredPosition().x, -4.0f, 1e-3f);
    EXPECT_FALSE(flags.recordFlag->gameObject().activeSelf());

    auto* spawner = engine::GameObject::Find("ScenarioController")
                        ->transform()
                        .Find("Company/EnemyPlaneSpawner")
                        ->gameObject()
                        .GetComponent<Game::Modes::EnemyPlaneSpawner>();
    ASSERT_NE(spawner, nullptr);
    EXPECT_TRUE(spawner->SpawnEnabled());

    // The airdrome arrow rides on the airplane and aims at the next airdrome flag ahead of it.
    auto* hub = Game::Airplane::Controls::Controllers::MainAirplaneControlHelper::Instance();
    const auto arrows = hub->gameObject().GetComponentsInChildren<Game::Display::AirdromePointerController>(true);
    ASSERT_EQ(arrows.size(), 1u);
    ASSERT_NE(arrows[0]->Target(), nullptr);
    EXPECT_EQ(arrows[0]->Target()->gameObject().name(), "Flag");
    EXPECT_GT(arrows[0]->Target()->position().x, pilot->Position().x);

    const float restY = pilot->Position().y, restPitch = pilot->Pitch();
    const float distanceBefore = Settings::MainSettingsManager::GameSettings().statistics.TotalDistance();
    bool warned = false;
    float worstBarError = 0.0f;
    const auto watch = [&] {
        warned = warned || spawner->EnemySignalShown();
        const float share = (pilot->Position().x - bar->StartAerodromePosition()) / bar->LevelDurationValue();
        const float shown = bar->t_airplane->anchoredPosition().x;
        // The marker is read 0.02 s behind at most: one frame of flight at up to 2 units.
        worstBarError = std::max(worstBarError, std::abs(shown - LevelDuration::FlagsInfo::BarX(share)));
    };
    ASSERT_TRUE(pilot->TakeOffRun());
    ASSERT_TRUE(pilot->FlyUntil(
        [&] {
            pilot->HoldHeight(40.0f);
            watch();
        },
        [this] { return pilot->Position().x > 5450.0f; }, 400.0f))
        << "at " << pilot->Position().x;
    EXPECT_GT(spawner->SpawnedCount(), 0) << "enemies came during the leg";
    EXPECT_TRUE(warned) << "an enemy coming close raised the warning";
    EXPECT_LT(worstBarError, 2.0f * 592.0f / 18000.0f + 1e-3f);

    ASSERT_TRUE(pilot->Land(restY, restPitch)) << "at " << pilot->Position().x;
    ASSERT_TRUE(pilot->FlyUntil([this] { pilot->Frame(); }, [&ends] { return !ends.empty(); }, 3.0f));
    ASSERT_EQ(ends.size(), 1u);
    EXPECT_TRUE(std::any_cast<bool>(ends[0][1]));
    const float progress = bar->LevelPercentDistance();
    EXPECT_GT(progress, 0.3f);
    EXPECT_LT(progress, 0.4f);
    // The company's end panel runs the end's actions as it opens.
    auto* panel = runtime->FindObjectOfType<Game::Display::CompanyEndPanel>();
    ASSERT_NE(panel, nullptr);
    EXPECT_TRUE(panel->gameObject().activeInHierarchy());

    auto& company = Menu::Settings::GameSettings::CompanyModeInfo();
    EXPECT_FLOAT_EQ(company.GetLevelRecord(0), progress);
    EXPECT_EQ(company.CheckpointNumber(), 2);
    const float flownKm = Settings::MainSettingsManager::GameSettings().statistics.TotalDistance() - distanceBefore;
    EXPECT_GT(flownKm, 5000.0f / 1100.0f);
    EXPECT_LT(flownKm, 7000.0f / 1100.0f);
    Core::EventManager::RemoveHandler(Core::EventType::GameEnd, Core::EventHandler::Keyed(this, {}));
}

}  // namespace
}  // namespace modes_test
