// The air fight on the real game scene, flown by the test pilot: the first-time panel holds the clock until its
// button, targets come (never more than three), every kill extends the clock by the kill-time curve, and the clock's
// end is a lost flight (engines locked, spawning stopped) whose end panel is the air fight's and whose end action
// stores the kill record.
#include <gtest/gtest.h>

#include <algorithm>
#include <any>
#include <cmath>
#include <optional>
#include <vector>

#include "aircraft/armor/SimpleArmorController.h"
#include "aircraft/components/EngineComponent.h"
#include "aircraft/controllers/SimpleAirplaneController.h"
#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/platform/Random.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "foundation/common/Timer.h"
#include "foundation/core/EventManager.h"
#include "foundation/settings/MainSettingsManager.h"
#include "gameplay/display/AirplanePointerController.h"
#include "gameplay/modes/AirFightAirplaneSpawner.h"
#include "gameplay/modes/AirFightController.h"
#include "gameplay/modes/GameEnd.h"
#include "gameplay/modes/GameOverChecker.h"
#include "gameplay/display/ResultEndPanels.h"
#include "tests/gameplay/modes/GameSceneFixture.h"

namespace modes_test {
namespace {

using Game::Modes::AirFightAirplaneSpawner;
using Game::Modes::AirFightController;

class AirFightFlightTest : public GameSceneFixture {
public:
    std::vector<Game::Fight::Armor::SimpleArmorController*> LiveTargets() const {
        std::vector<Game::Fight::Armor::SimpleArmorController*> live;
        for (auto* armor : runtime->FindObjectsOfType<Game::Fight::Armor::SimpleArmorController>())
            if (!armor->IsDestroyed()) live.push_back(armor);
        return live;
    }
};

TEST_F(AirFightFlightTest, KillsExtendTheClockAndItsEndLosesTheFlightWithTheRecord) {
    fatalExceptions = true;
    engine::Random::InitState(11);
    PrepareLaunch(::Game::Params::GameMode::Airfight, ::Game::Params::CompanyMode::Null, -4,
                  ::Game::Airplane::Params::AirplaneType::BF109);
    auto& info = Settings::MainSettingsManager::GameSettings().gameModeInfos.airFightModeInfo;
    ASSERT_FALSE(info.IsTutorialCompleted());
    std::vector<Core::EventArgs> ends;
    Core::EventManager::AddHandler(
        Core::EventType::GameEnd,
        Core::EventHandler::Keyed(this, [&ends](const Core::EventArgs& args) { ends.push_back(args); }));
    ASSERT_NO_FATAL_FAILURE(LoadAndBoard());

    auto* mode = AirFightController::Instance();
    ASSERT_NE(mode, nullptr);
    auto* spawner = mode->GetComponent<AirFightAirplaneSpawner>();
    ASSERT_NE(spawner, nullptr);
    auto* clock = mode->aliveTimer.Get();
    ASSERT_NE(clock, nullptr);
    // The first air fight: the panel is up and the clock waits.
    EXPECT_TRUE(mode->tutorialPanel->activeSelf());
    EXPECT_TRUE(mode->modeInfoObject->activeSelf());
    Advance(3.0f);
    EXPECT_EQ(clock->RemainingSeconds(), mode->startSecondsAlive);
    EXPECT_EQ(mode->aliveTimeText->text, "01:00");
    EXPECT_TRUE(LiveTargets().empty());

    mode->lastTutorialButton->Click();
    EXPECT_TRUE(info.IsTutorialCompleted());
    EXPECT_FALSE(mode->tutorialPanel->activeSelf());
    const float started = pilot->Time();
    const float startX = pilot->Position().x;
    const float distanceBefore = Settings::MainSettingsManager::GameSettings().statistics.TotalDistance();

    std::size_t mostAlive = 0;
    const auto watch = [&] { mostAlive = std::max(mostAlive, LiveTargets().size()); };
    ASSERT_TRUE(pilot->TakeOffRun());
    ASSERT_TRUE(pilot->FlyUntil(
        [&] {
            pilot->HoldHeight(60.0f);
            watch();
        },
        [&] { return LiveTargets().size() >= 3; }, 30.0f))
        << "three targets within the spawn curve's first waits";
    // At the cap the routine goes on but creates nothing.
    ASSERT_TRUE(pilot->FlyUntil(
                    [&] {
                        pilot->HoldHeight(60.0f);
                        watch();
                    },
                    [] { return false; }, 12.0f) == false);
    EXPECT_EQ(mostAlive, 3u);
    EXPECT_EQ(spawner->SpawnedCount(), 3);
    EXPECT_EQ(runtime->FindObjectsOfType<Game::Display::AirplanePointerController>().size(), 3u) << "one arrow each";

    // Two kills, each extending the clock by the curve at the new kill count, whole seconds toward zero.
    std::int64_t added = 0;
    for (int kill = 1; kill <= 2; ++kill) {
        auto targets = LiveTargets();
        ASSERT_FALSE(targets.empty());
        const std::int64_t before = clock->RemainingSeconds();
        targets.front()->DecreaseHp(10000);
        pilot->FlyUntil([&] { pilot->HoldHeight(60.0f); }, [&] { return mode->CurrentKillValue() == kill; }, 0.5f);
        ASSERT_EQ(mode->CurrentKillValue(), kill);
        const auto increment = static_cast<std::int64_t>(std::trunc(mode->killTimeIncrement.Evaluate(float(kill))));
        added += increment;
        EXPECT_GE(clock->RemainingSeconds(), before + increment - 1);
        EXPECT_LE(clock->RemainingSeconds(), before + increment);
    }
    EXPECT_GT(added, 0);
    EXPECT_EQ(mode->RecordKillValue(), 2) << "the record follows the kills";
    EXPECT_EQ(mode->recordKillText->text, "2");
    pilot->FlyUntil([&] { pilot->HoldHeight(60.0f); }, [] { return false; }, 0.2f);
    EXPECT_EQ(runtime->FindObjectsOfType<Game::Display::AirplanePointerController>().size(),
              static_cast<std::size_t>(spawner->SpawnedCount()))
        << "the destroyed targets' arrows are gone at once";
    const float elapsed = pilot->Time() - started;
    EXPECT_NEAR(static_cast<float>(clock->RemainingSeconds()), mode->startSecondsAlive + added - elapsed, 1.5f);

    // The clock runs out: a lost flight, the end panel 2 s later.
    bool critical = false;
    ASSERT_TRUE(pilot->FlyUntil(
        [&] {
            pilot->HoldHeight(60.0f);
            critical = critical || mode->aliveTimeText->color == AirFightController::CriticalColor();
        },
        [&] { return !ends.empty(); }, mode->startSecondsAlive + added + 10.0f));
    EXPECT_TRUE(critical);
    EXPECT_EQ(clock->RemainingSeconds(), 0);
    EXPECT_EQ(mode->aliveTimeText->text, "00:00");
    EXPECT_TRUE(Game::Modes::GameOverChecker::GameIsOver());
    EXPECT_FALSE(spawner->IsSpawning());
    for (auto* engine : Game::Airplane::Components::EngineComponent::Instances().Items())
        EXPECT_TRUE(engine->ThrustForceLocked());
    ASSERT_EQ(ends.size(), 1u);
    EXPECT_EQ(std::any_cast<Game::Modes::GameEndType>(ends[0][0]), Game::Modes::GameEndType::AirFight);
    EXPECT_FALSE(std::any_cast<bool>(ends[0][1]));
    // The air fight's end panel opened and ran the record saver as it opened.
    auto* panel = runtime->FindObjectOfType<Game::Display::AirFightEndPanel>();
    ASSERT_NE(panel, nullptr);
    EXPECT_TRUE(panel->gameObject().activeInHierarchy());
    EXPECT_EQ(info.Record(), 2);
    const float flownKm = Settings::MainSettingsManager::GameSettings().statistics.TotalDistance() - distanceBefore;
    EXPECT_NEAR(flownKm, (pilot->Position().x - startX) / 1100.0f, 0.1f);
    Core::EventManager::RemoveHandler(Core::EventType::GameEnd, Core::EventHandler::Keyed(this, {}));
}

}  // namespace
}  // namespace modes_test
