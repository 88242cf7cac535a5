#include "gameplay/controls/InputControl.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "aircraft/boosters/BoosterSources.h"
#include "aircraft/components/PartSources.h"
#include "aircraft/components/UpgradeSources.h"
#include "tests/gameplay/controls/ControlsFixture.h"

namespace {

using Game::Airplane::Components::PartSources;
using Game::Airplane::Params::AirplaneType;
using Game::Airplane::Upgrades::UpgradeSources;
using Game::Boosters::BoosterSources;
using Game::Boosters::Utils::BoosterTypes;

using InputControlTest = controls_test::ControlsFixture;

TEST_F(InputControlTest, FlapsOnTheSpadOnlyShowFlapsUnavailable) {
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
            if (key == "flaps") confirm();
        });
    input->btnFlap.Get()->Click();
    EXPECT_EQ(keys, (std::vector<std::string>{"flaps", "flaps"}));
    EXPECT_EQ(texts, std::vector<std::string>{"FlapsOn"});
    EXPECT_TRUE(input->btn_flap_isActive.Get()->activeSelf());
    input->btnFlap.Get()->Click();
    EXPECT_EQ(texts, (std::vector<std::string>{"FlapsOn", "FlapsOff"}));
    EXPECT_FALSE(input->btn_flap_isActive.Get()->activeSelf());
}

TEST_F(InputControlTest, GearAndBrakesWithoutAGearPartReportUnavailable) {
    int pressed = 0;
    PartSources::ButtonPressed().Connect([&](const std::string&, const std::function<void()>&) { ++pressed; });
    input->btnGear.Get()->Click();
    input->btnBreak.Get()->Click();
    EXPECT_EQ(texts, (std::vector<std::string>{"GearUnavailable", "BreaksUnavailable"}));
    EXPECT_EQ(pressed, 0);
}

TEST_F(InputControlTest, ABoosterButtonHidesRunsItsActionOnceAndNoActionHidesIt) {
    int used = 0;
    BoosterSources::SetUpButton(BoosterTypes::Rockets, [&] { ++used; });
    BoosterSources::SetUpButton(BoosterTypes::TimeFreeze, nullptr);
    auto* rockets = input->rocketBoosterButton.Get();
    EXPECT_TRUE(rockets->gameObject().activeSelf());
    EXPECT_FALSE(input->timeFreezeBoosterButton.Get()->gameObject().activeSelf());

    rockets->Click();
    EXPECT_EQ(used, 1);
    EXPECT_TRUE(log->Contains(engine::LogType::Error, "without a settings manager"));
    EXPECT_FALSE(rockets->gameObject().activeSelf());
    rockets->Click();  // hidden: the player cannot press it again
    EXPECT_EQ(used, 1);
}

TEST_F(InputControlTest, FireEntriesKeepTheirPositionsAndOutOfRangeRemovalsDoNothing) {
    auto& triggers = input->trgr_fire.Get()->triggers;
    input->Fire_EmptySoundUnsubscribe();  // an empty trigger
    input->Fire_EmptySoundSubscribe();
    Common::ArrayIndexes positions;
    std::string shots;
    input->Fire_Subscribe([&] { shots += "down;"; }, [&] { shots += "up;"; }, positions);
    ASSERT_EQ(triggers.size(), 3u);
    EXPECT_TRUE(positions.Contains(1));
    EXPECT_TRUE(positions.Contains(2));
    EXPECT_EQ(triggers[1].eventID, engine::EventTriggerType::PointerDown);
    EXPECT_EQ(triggers[2].eventID, engine::EventTriggerType::PointerUp);

    input->Fire_UnSubscribe(3);
    input->Fire_UnSubscribe(-1);
    EXPECT_EQ(triggers.size(), 3u);
    engine::PointerEventData data;
    input->trgr_fire.Get()->OnPointerDown(data);
    input->trgr_fire.Get()->OnPointerUp(data);
    EXPECT_EQ(shots, "down;up;");
    input->Fire_EmptySoundUnsubscribe();
    EXPECT_EQ(triggers.size(), 2u);
    EXPECT_EQ(triggers[0].eventID, engine::EventTriggerType::PointerDown);
}

}  // namespace
