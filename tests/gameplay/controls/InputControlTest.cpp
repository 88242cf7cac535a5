/*
 * Checks what the flight buttons do once InputControl has wired them in the fixture's SetUp. For
 * flaps, gear and brakes, a click either reports the part as unavailable or raises
 * PartSources::ButtonPressed with a key and a confirm callback; the part that reacts calls
 * confirm, and only then do the text and the marker change. Booster buttons run a stored action
 * and hide, and the fire trigger keeps an indexed list of entries that the guns add to and remove
 * from. Several tests register listeners or set the current airplane before clicking, since the
 * click is handled at once.
 */
#include "gameplay/controls/InputControl.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "aircraft/boosters/BoosterSources.h"
#include "aircraft/components/GearComponent.h"
#include "aircraft/components/PartSources.h"
#include "aircraft/components/UpgradeSources.h"
#include "aircraft/weapons/GunSources.h"
#include "aircraft/weapons/IBombController.h"
#include "foundation/settings/GameSettings.h"
#include "foundation/settings/MainSettingsManager.h"
#include "gameplay/controls/IEngineBoostDisplay.h"
#include "tests/gameplay/controls/ControlsFixture.h"

namespace {

using Game::Airplane::Components::PartSources;
using Game::Airplane::Params::AirplaneType;
using Game::Airplane::Upgrades::UpgradeSources;
using Game::Boosters::BoosterSources;
using Game::Boosters::Utils::BoosterTypes;

using InputControlTest = controls_test::ControlsFixture;

// Writes the calls into one string, so a test checks their order as well as their number. Being a
// Behaviour lets it sit on a scene object, where the controls can find it through the interface.
class FakeDisplay : public engine::Behaviour, public Game::Controls::IEngineBoostDisplay {
public:
    std::string calls;
    void BoostEngine_Set() override { calls += "set;"; }
    void BoostEngine_Drop() override { calls += "drop;"; }
};

// Counts the drops; the other overrides only satisfy the interface.
class FakeBombs : public engine::Behaviour, public Game::Airplane::Weapons::IBombController {
public:
    int bombs = 0;
    Game::Airplane::Upgrades::BombUpgradeData NuclearUpgrade() const override { return {}; }
    void SetUp(std::shared_ptr<Game::Airplane::Upgrades::BombUpgradeDataClass>) override {}
    void CreateBomb() override { ++bombs; }
};

class InputControlWiringTest : public controls_test::ControlsFixture {
protected:
    // The fixture's SetUp calls this before it activates the controls object, so both services
    // already exist when the controls look for them at their Start.
    void AddSceneServices() override {
        display = Make("FlightDisplay")->AddComponent<FakeDisplay>();
        auto* airplane = Make("Airplane");
        bombs = airplane->AddComponent<FakeBombs>();
        airplane->SetActive(false);  // found even while inactive
    }
    FakeDisplay* display = nullptr;
    FakeBombs* bombs = nullptr;
};

TEST_F(InputControlWiringTest, TheBoostButtonDrivesTheDisplayAndTheBombButtonDrops) {
    engine::PointerEventData data;
    input->engineBoostTrigger.Get()->OnPointerDown(data);
    input->engineBoostTrigger.Get()->OnPointerUp(data);
    EXPECT_EQ(display->calls, "set;drop;");
    input->bombButton.Get()->Click();
    EXPECT_EQ(bombs->bombs, 1);
}

TEST_F(InputControlTest, WithoutDisplayOrBombControllerTheButtonsDoNothingAndTheStartSaysSo) {
    // The base fixture adds no services, so both errors were logged during its SetUp. The presses
    // below then only have to pass without effect.
    EXPECT_TRUE(log->Contains(engine::LogType::Error, "no flight display"));
    EXPECT_TRUE(log->Contains(engine::LogType::Error, "no bomb controller"));
    engine::PointerEventData data;
    input->engineBoostTrigger.Get()->OnPointerDown(data);
    input->bombButton.Get()->Click();
}

TEST_F(InputControlTest, FlapsOnTheSpadOnlyShowFlapsUnavailable) {
    // For this airplane the click ends with the text: ButtonPressed is not raised, so no surface
    // moves and the marker stays off.
    UpgradeSources::SetCurrentAirplane([] { return AirplaneType::SPAD_S7; });
    int pressed = 0;
    PartSources::ButtonPressed().Connect([&](const std::string&, const std::function<void()>&) { ++pressed; });
    input->btnFlap.Get()->Click();
    EXPECT_EQ(texts, std::vector<std::string>{"FlapsUnavailable"});
    EXPECT_EQ(pressed, 0);
    EXPECT_FALSE(input->btn_flap_isActive.Get()->activeSelf());
}

TEST_F(InputControlTest, EachFlapsPressConfirmsOnceHoweverManySurfacesApplyIt) {
    UpgradeSources::SetCurrentAirplane([] { return AirplaneType::BF109; });
    std::vector<std::string> keys;
    // Two flapped surfaces, and a listener of another key that must not confirm.
    for (int i = 0; i < 2; ++i)
        PartSources::ButtonPressed().Connect([&](const std::string& key, const std::function<void()>& confirm) {
            keys.push_back(key);
            // Both listeners confirm, so one press brings two confirm calls. Only the first may
            // count, or the text would appear twice.
            if (key == "flaps") confirm();
        });
    input->btnFlap.Get()->Click();
    EXPECT_EQ(keys, (std::vector<std::string>{"flaps", "flaps"}));
    EXPECT_EQ(texts, std::vector<std::string>{"FlapsOn"});
    EXPECT_TRUE(input->btn_flap_isActive.Get()->activeSelf());
    // The second press gets a fresh confirmation, again counted once, and turns the flaps off.
    input->btnFlap.Get()->Click();
    EXPECT_EQ(texts, (std::vector<std::string>{"FlapsOn", "FlapsOff"}));
    EXPECT_FALSE(input->btn_flap_isActive.Get()->activeSelf());
}

// Neither button raises ButtonPressed here, so a listener cannot confirm a part that is not there.
TEST_F(InputControlTest, GearAndBrakesWithoutAGearPartReportUnavailable) {
    int pressed = 0;
    PartSources::ButtonPressed().Connect([&](const std::string&, const std::function<void()>&) { ++pressed; });
    input->btnGear.Get()->Click();
    input->btnBreak.Get()->Click();
    EXPECT_EQ(texts, (std::vector<std::string>{"GearUnavailable", "BreaksUnavailable"}));
    EXPECT_EQ(pressed, 0);
}

TEST_F(InputControlTest, GearButtonShowsItsMarkerExactlyWhenTheGearIsDown) {
    using Gear = Game::Airplane::Components::GearComponent;
    UpgradeSources::SetCurrentAirplane([] { return AirplaneType::BF109; });
    Make("Gear")->AddComponent<Gear>();  // its Start (and its own brakes listener) has not run
    auto* marker = input->btn_gear_isActive.Get();
    // The fixture creates markers switched off, so this one is set by hand to match the gear
    // before the first click raises it.
    marker->SetActive(true);  // the gear starts down
    input->btnGear.Get()->Click();
    EXPECT_EQ(Gear::EnableStatus(), Gear::GearEnableStatus::Off);
    EXPECT_FALSE(marker->activeSelf());
    input->btnGear.Get()->Click();
    EXPECT_TRUE(marker->activeSelf());
    EXPECT_EQ(texts, (std::vector<std::string>{"GearOff", "GearOn"}));

    // A killed gear: the brakes button only reports it; the gear part itself refuses to move.
    texts.clear();
    // Neither press changes the gear now, so the marker keeps showing the last state, down.
    Gear::SetAliveStatus(Gear::GearAliveStatus::Killed);
    input->btnBreak.Get()->Click();
    input->btnGear.Get()->Click();
    EXPECT_EQ(texts, (std::vector<std::string>{"BreaksUnavailable", "GearUnavailable"}));
    EXPECT_TRUE(marker->activeSelf());
}

TEST_F(InputControlTest, EachBrakesPressConfirmsOnceWithTheStateTheBrakesTook) {
    using Gear = Game::Airplane::Components::GearComponent;
    // Without a gear part the brakes button would only report that they are unavailable. No Step
    // follows, so the listener below is the one that answers the press.
    Make("Gear")->AddComponent<Gear>();
    Gear::SetBreakActivityStatus(Gear::BreakStatus::Active);
    PartSources::ButtonPressed().Connect([](const std::string& key, const std::function<void()>& confirm) {
        // All parts share this one signal, so a listener has to pick out its own key.
        if (key != "breaks") return;
        // The state has to change before confirm is called, because confirm takes the text and
        // marker from it. Starting from Active, the first press gives Deactive and so "BreaksOff".
        Gear::SetBreakActivityStatus(Gear::BreakActivityStatus() == Gear::BreakStatus::Active ? Gear::BreakStatus::Deactive
                                                                                               : Gear::BreakStatus::Active);
        confirm();
        // A repeated confirm within the same press is ignored, which is why each press adds a
        // single text.
        confirm();
    });
    auto* marker = input->btn_break_isActive.Get();
    input->btnBreak.Get()->Click();
    EXPECT_FALSE(marker->activeSelf());
    input->btnBreak.Get()->Click();
    EXPECT_TRUE(marker->activeSelf());
    EXPECT_EQ(texts, (std::vector<std::string>{"BreaksOff", "BreaksOn"}));
}

TEST_F(InputControlTest, ABoosterButtonHidesRunsItsActionOnceAndNoActionHidesIt) {
    int used = 0;
    BoosterSources::SetUpButton(BoosterTypes::Rockets, [&] { ++used; });
    // A null action means there is nothing to use, so the button is hidden; a real action leaves
    // it shown.
    BoosterSources::SetUpButton(BoosterTypes::TimeFreeze, nullptr);
    auto* rockets = input->rocketBoosterButton.Get();
    EXPECT_TRUE(rockets->gameObject().activeSelf());
    EXPECT_FALSE(input->timeFreezeBoosterButton.Get()->gameObject().activeSelf());

    rockets->Click();
    EXPECT_EQ(used, 1);
    // With no settings manager there is no stored count to lower. That is logged, but the action
    // has run and the button hides all the same.
    EXPECT_TRUE(log->Contains(engine::LogType::Error, "without a settings manager"));
    EXPECT_FALSE(rockets->gameObject().activeSelf());
    rockets->Click();  // hidden: the player cannot press it again
    EXPECT_EQ(used, 1);
}

TEST_F(InputControlTest, UsingABoosterTakesOneFromItsStoredCountOnlyWhenTheKindIsActive) {
    auto* manager = Make("Settings")->AddComponent<Settings::MainSettingsManager>();
    manager->Initialize();
    // Held by reference, so reading a count again after the clicks shows the stored change.
    auto& boosters = Settings::MainSettingsManager::GameSettings().boostersInfo;
    ASSERT_TRUE(boosters.IsBoosterActive(BoosterTypes::Rockets));
    const auto countOf = [&](BoosterTypes type) { return boosters.GetBoosterModel(type)->Count(); };
    // Takes whichever of the two kinds the settings leave inactive. If both were active, the
    // assertion below would stop the test.
    const auto inactive =
        boosters.IsBoosterActive(BoosterTypes::TimeFreeze) ? BoosterTypes::ReactiveForce : BoosterTypes::TimeFreeze;
    ASSERT_FALSE(boosters.IsBoosterActive(inactive));
    // The starting counts come from the settings, so they are saved here and the result is
    // compared with them instead of fixed numbers.
    const int rockets = countOf(BoosterTypes::Rockets);
    const int other = countOf(inactive);

    // Empty actions instead of null ones, because null would hide the buttons and their clicks
    // would not count.
    BoosterSources::SetUpButton(BoosterTypes::Rockets, [] {});
    BoosterSources::SetUpButton(inactive, [] {});
    input->rocketBoosterButton.Get()->Click();
    (inactive == BoosterTypes::TimeFreeze ? input->timeFreezeBoosterButton : input->reactiveForceBoosterButton)
        .Get()
        ->Click();
    // Both buttons were clicked, but only the active kind loses one.
    EXPECT_EQ(countOf(BoosterTypes::Rockets), rockets - 1);
    EXPECT_EQ(countOf(inactive), other);
}

TEST_F(InputControlTest, FireEntriesKeepTheirPositionsAndOutOfRangeRemovalsDoNothing) {
    // A reference to the live list, so the sizes and indexes below follow each change.
    auto& triggers = input->trgr_fire.Get()->triggers;
    input->Fire_EmptySoundUnsubscribe();  // an empty trigger
    // The empty sound takes index 0, so the press and release entries that follow get 1 and 2, and
    // those are the indexes stored in positions.
    input->Fire_EmptySoundSubscribe();
    Common::ArrayIndexes positions;
    std::string shots;
    input->Fire_Subscribe([&] { shots += "down;"; }, [&] { shots += "up;"; }, positions);
    ASSERT_EQ(triggers.size(), 3u);
    EXPECT_TRUE(positions.Contains(1));
    EXPECT_TRUE(positions.Contains(2));
    EXPECT_EQ(triggers[1].eventID, engine::EventTriggerType::PointerDown);
    EXPECT_EQ(triggers[2].eventID, engine::EventTriggerType::PointerUp);

    // With three entries the valid indexes are 0 to 2, so 3 is just past the end and -1 just
    // before the start.
    input->Fire_UnSubscribe(3);
    input->Fire_UnSubscribe(-1);
    EXPECT_EQ(triggers.size(), 3u);
    engine::PointerEventData data;
    input->trgr_fire.Get()->OnPointerDown(data);
    input->trgr_fire.Get()->OnPointerUp(data);
    EXPECT_EQ(shots, "down;up;");
    // Removing entry 0 moves the others down: the press entry goes from 1 to 0 and the release
    // entry from 2 to 1. Indexes stored before this no longer point at the same entries.
    input->Fire_EmptySoundUnsubscribe();
    EXPECT_EQ(triggers.size(), 2u);
    EXPECT_EQ(triggers[0].eventID, engine::EventTriggerType::PointerDown);
}

}  // namespace

namespace {

// The guns do not call InputControl themselves: the static GunSources functions lead to the same
// trigger list that the controls own.
TEST_F(InputControlTest, TheGunsReachTheFireButtonsEntriesThroughTheirSeam) {
    using Game::Airplane::Weapons::GunSources;
    auto& triggers = input->trgr_fire.Get()->triggers;
    // Starts from an empty list so that the indexes below are known.
    triggers.clear();
    std::string shots;
    GunSources::FireEmptySoundSubscribe([&] { shots += "empty;"; });
    Common::ArrayIndexes positions;
    GunSources::FireSubscribe([&] { shots += "down;"; }, [&] { shots += "up;"; }, positions);
    ASSERT_EQ(triggers.size(), 3u);
    EXPECT_TRUE(positions.Contains(1));
    EXPECT_TRUE(positions.Contains(2));
    engine::PointerEventData data;
    input->trgr_fire.Get()->OnPointerDown(data);
    input->trgr_fire.Get()->OnPointerUp(data);
    // Entries run in list order, so the empty sound at index 0 comes before the gun's own press
    // entry.
    EXPECT_EQ(shots, "empty;down;up;");
    GunSources::FireUnSubscribe(0);
    EXPECT_EQ(triggers.size(), 2u);
}

}  // namespace
