/*
 * Tests the air-fight controller's countdown, kill count, warnings and record without any real
 * targets. SetUp builds the interface and a timer by hand and wires them into the controller; a
 * test then calls Initialize, directly or through StartRunning, and uses SetKill in place of a
 * shot-down airplane. The timer ticks once on starting and then once a second, so the expected
 * remaining time is one less than the start value minus the whole seconds flown. Tests with
 * several cases rebuild the fixture for each, because the kill count, clock and saved settings
 * would otherwise carry over.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/audio/AudioSource.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "foundation/common/Timer.h"
#include "foundation/settings/MainSettingsManager.h"
#include "gameplay/modes/AirFightController.h"
#include "gameplay/modes/GameEnd.h"
#include "tests/gameplay/scenario/ScenarioFixture.h"

namespace modes_test {
namespace {

using Game::Modes::AirFightController;

/// The controller with its read-out, clock, sound and first-time panel, in a scene without a player airplane (so the
/// spawner never starts); `startSecondsAlive` 60.
class AirFightControllerTest : public scenario_test::ScenarioFixture {
public:
    void SetUp() override {
        ScenarioFixture::SetUp();
        MakeServices();
        Launch(scenario_test::GameMode::Airfight);
        auto* canvas = engine::RectTransform::CreateObject("Canvas");
        info = engine::RectTransform::CreateObject("Info", canvas);
        // The read-out and the panel start hidden, so finding them visible later proves that
        // Initialize showed them.
        info->SetActive(false);
        panel = engine::RectTransform::CreateObject("Panel", canvas);
        panel->SetActive(false);
        auto text = [&](const std::string& name) {
            return engine::Ref<engine::Text>(
                engine::RectTransform::CreateObject(name, info)->AddComponent<engine::Text>());
        };
        auto* object = Make("Airfight");
        // The object stays inactive while components are added and references assigned, and is
        // switched on last, so the components become active with their fields already filled.
        object->SetActive(false);
        timer = object->AddComponent<Common::Timer>();
        // The clock must halt at zero for the test of a kill after the end, which expects it not
        // to be running.
        timer->stopOnTimeEnd = true;
        sound = Make("Sound", object)->AddComponent<engine::AudioSource>();
        sound->clip = "clock_tick";
        // With no automatic playback, playCount counts just the warnings that the controller asks
        // for.
        sound->playOnAwake = false;
        mode = object->AddComponent<AirFightController>();
        mode->modeInfoObject = engine::Ref<engine::GameObject>(info);
        mode->currentKillText = text("Kills");
        mode->recordKillText = text("Record");
        mode->aliveTimeText = text("Clock");
        mode->aliveTimer = engine::Ref<Common::Timer>(timer);
        mode->criticalTimeSound = engine::Ref<engine::AudioSource>(sound);
        mode->tutorialPanel = engine::Ref<engine::GameObject>(panel);
        button = engine::RectTransform::CreateObject("Start", panel)->AddComponent<engine::Button>();
        mode->lastTutorialButton = engine::Ref<engine::Button>(button);
        mode->startSecondsAlive = 60;
        // By default a kill is worth 5 s whatever the count; tests that need another value replace
        // the curve.
        mode->killTimeIncrement = engine::AnimationCurve::Constant(0.0f, 100.0f, 5.0f);
        object->SetActive(true);
    }
    // Returns a reference into the global settings, so writes through it are what the controller
    // reads, and the controller's own writes show up here.
    static Settings::Game::Models::AirFightModeInfo& Saved() {
        return Settings::MainSettingsManager::GameSettings().gameModeInfos.airFightModeInfo;
    }
    /// Starts the mode with the first-time panel already passed.
    void StartRunning() {
        // The flag has to be set before Initialize, which looks at it to decide between showing
        // the panel and starting the clock.
        Saved().SetIsTutorialCompleted(true);
        mode->Initialize();
    }

    engine::GameObject* info = nullptr;
    engine::GameObject* panel = nullptr;
    Common::Timer* timer = nullptr;
    engine::AudioSource* sound = nullptr;
    engine::Button* button = nullptr;
    AirFightController* mode = nullptr;
};

TEST_F(AirFightControllerTest, TheClockShowsMinutesAndSecondsAndWrapsAfterAnHour) {
    struct Case {
        std::int64_t seconds;
        const char* text;
    };
    // Hours are dropped, not added to the minutes: 3661 s is 1 h 1 min 1 s and reads 01:01.
    // Negative time is shown as zero.
    for (const Case c : {Case{0, "00:00"}, Case{9, "00:09"}, Case{60, "01:00"}, Case{3599, "59:59"},
                         Case{3600, "00:00"}, Case{3661, "01:01"}, Case{-5, "00:00"}})
        EXPECT_EQ(AirFightController::ClockText(c.seconds), c.text) << c.seconds;
}

TEST_F(AirFightControllerTest, TheFirstAirFightWaitsForThePanelsButtonAndTheNextStartsAtOnce) {
    mode->Initialize();
    EXPECT_TRUE(info->activeSelf());
    EXPECT_TRUE(panel->activeSelf());
    // Five seconds pass behind the open panel to show that neither the time nor the first tick is
    // used up before the click.
    Advance(5.0f);
    EXPECT_EQ(timer->RemainingSeconds(), 60);
    EXPECT_FALSE(timer->IsRunning());
    button->Click();
    EXPECT_TRUE(Saved().IsTutorialCompleted());
    EXPECT_FALSE(panel->activeSelf());
    Advance(2.5f);
    // Ticks at 0, 1 and 2 s after the click take 60 down to 57.
    EXPECT_EQ(timer->RemainingSeconds(), 57) << "the first tick at once, then one a second";

    TearDown();
    // SetUp replaces the object pointers held by the fixture, so mode, panel and timer below
    // belong to the new scene.
    SetUp();
    Saved().SetIsTutorialCompleted(true);
    mode->Initialize();
    EXPECT_FALSE(panel->activeSelf());
    EXPECT_TRUE(timer->IsRunning());
}

TEST_F(AirFightControllerTest, EachKillAddsTheCurvesWholeSecondsAtTheNewCount) {
    struct Case {
        float curveValue;
        std::int64_t afterTwoKills;
    };
    // 60 s, the first tick at once, 10 s of flight: 49 left before the kills.
    for (const Case c : {Case{5.0f, 59}, Case{4.9f, 57}, Case{-2.5f, 45}, Case{0.0f, 49}}) {
        SCOPED_TRACE(c.curveValue);
        TearDown();
        SetUp();
        mode->killTimeIncrement = engine::AnimationCurve::Constant(0.0f, 100.0f, c.curveValue);
        StartRunning();
        // The extra hundredth carries the clock past the tick at 10 s; with the one at the start
        // that makes 11 ticks, and 60 - 11 = 49.
        Advance(10.01f);
        ASSERT_EQ(timer->RemainingSeconds(), 49);
        mode->SetKill();
        mode->SetKill();
        EXPECT_EQ(timer->RemainingSeconds(), c.afterTwoKills);
        EXPECT_EQ(mode->CurrentKillValue(), 2);
        EXPECT_EQ(mode->currentKillText->text, "2");
    }
    // The n-th kill reads the curve at n.
    mode->killTimeIncrement = engine::AnimationCurve::Linear(1.0f, 10.0f, 3.0f, 30.0f);
    const std::int64_t before = timer->RemainingSeconds();
    mode->SetKill();
    // Two kills were already counted in the last case, so this one is the third and the line from
    // (1, 10) to (3, 30) gives 30; reading it at the old count would give 20.
    EXPECT_EQ(timer->RemainingSeconds(), before + 30);
}

TEST_F(AirFightControllerTest, TheClockTurnsCriticalBelowTenSecondsAndWarnsOnEachTickThen) {
    mode->startSecondsAlive = 12;
    StartRunning();
    Advance(0.01f);
    EXPECT_EQ(mode->aliveTimeText->text, "00:11");
    EXPECT_EQ(mode->aliveTimeText->color, AirFightController::NormalColor());
    Advance(1.0f);
    // Ten seconds is still normal; the critical range starts at 9, which the next tick reaches.
    EXPECT_EQ(mode->aliveTimeText->text, "00:10");
    EXPECT_EQ(mode->aliveTimeText->color, AirFightController::NormalColor());
    EXPECT_EQ(sound->playCount(), 0);
    Advance(1.0f);
    EXPECT_EQ(mode->aliveTimeText->text, "00:09");
    EXPECT_EQ(mode->aliveTimeText->color, AirFightController::CriticalColor());
    EXPECT_EQ(sound->playCount(), 1);
    Advance(3.0f);
    // The ticks to 8, 7 and 6 add three warnings to the one at 9.
    EXPECT_EQ(sound->playCount(), 4);
    // A kill back above the line restores the colour.
    mode->SetKill();
    // The kill lifts 6 s to 11 s, and the colour is right without advancing time, so SetKill
    // itself refreshes the read-out.
    EXPECT_EQ(mode->aliveTimeText->color, AirFightController::NormalColor());
}

TEST_F(AirFightControllerTest, TheEndActionStoresTheRecordOnlyWhenThisFlightSetIt) {
    struct Case {
        std::int32_t saved;
        int kills;
        std::int32_t stored;
    };
    // The cases cover no kills, an equalled record, a beaten one and a missed one; a saved 5 must
    // survive a flight with 3 kills.
    for (const Case c : {Case{0, 0, 0}, Case{3, 3, 3}, Case{2, 4, 4}, Case{5, 3, 5}}) {
        SCOPED_TRACE(std::to_string(c.saved) + " " + std::to_string(c.kills));
        TearDown();
        SetUp();
        Saved().SetRecord(c.saved);
        StartRunning();
        EXPECT_EQ(mode->recordKillText->text, std::to_string(c.saved));
        for (int i = 0; i < c.kills; ++i) mode->SetKill();
        // SaveRecord hands back a function instead of saving, so the record is checked after
        // calling it.
        auto save = Game::Modes::GameEndSources::SaveRecord(scenario_test::GameMode::Airfight);
        ASSERT_TRUE(save) << "the mode hands its saver to the lost flight's end";
        save();
        EXPECT_EQ(Saved().Record(), c.stored);
    }
}

TEST_F(AirFightControllerTest, AKillAfterTheEndStillCountsAndAddsTimeToTheStoppedClock) {
    // The ticks at 0 and 1 s use up both seconds, so by 3 s the clock has stopped.
    mode->startSecondsAlive = 2;
    StartRunning();
    Advance(3.0f);
    ASSERT_EQ(timer->RemainingSeconds(), 0);
    EXPECT_FALSE(timer->IsRunning());
    mode->SetKill();
    EXPECT_EQ(mode->CurrentKillValue(), 1);
    EXPECT_EQ(timer->RemainingSeconds(), 5);
    Advance(2.0f);
    // The added 5 s do not restart the timer: two more seconds leave the value unchanged.
    EXPECT_EQ(timer->RemainingSeconds(), 5) << "the stopped clock stays";
}

}  // namespace
}  // namespace modes_test
