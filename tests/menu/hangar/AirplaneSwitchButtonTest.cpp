#include "menu/hangar/AirplaneSwitchButton.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <vector>

#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "foundation/core/EventManager.h"
#include "tests/menu/modes/ModesFixture.h"

namespace {
using Menu::UI::Hangar::AirplaneSwitchButton;
using AirplaneType = Game::Airplane::Params::AirplaneType;
using Core::EventManager;
using Core::EventType;

class AirplaneSwitchButtonTest : public menu_testing::ModesFixture {
public:
    struct Arrow {
        AirplaneSwitchButton* arrow;
        engine::Button* button;
        engine::CanvasGroup* group;
        bool Shown() const { return group->alpha == 1.0f && group->interactable; }
        bool Hidden() const { return group->alpha == 0.0f && !group->interactable; }
    };
    /// Both arrows, enabled with the launch airplane `launchAirplane`; every switch raised is recorded.
    void MakeArrows(AirplaneType launchAirplane, bool jetOn = false) {
        Use({.checkpoint = 21});
        Launch().airplane = launchAirplane;
        if (jetOn) Launch().Modifiers().values[static_cast<std::size_t>(Game::Params::GameModifierTypes::JetFighter)] = true;
        EventManager::AddHandler(EventType::HangarAirplaneSwitch,
                                 Core::EventHandler::Keyed(this, [this](const Core::EventArgs& args) {
                                     switches.push_back(EventManager::Arg<AirplaneType>(args, 0));
                                 }));
        left = MakeArrow("Left", -1);
        right = MakeArrow("Right", 1);
    }
    Arrow MakeArrow(const char* name, int increment) {
        auto* object = Make(name);
        object->SetActive(false);
        Arrow made{object->AddComponent<AirplaneSwitchButton>(), object->AddComponent<engine::Button>(),
                   object->AddComponent<engine::CanvasGroup>()};
        made.arrow->incrementValue = increment;
        object->SetActive(true);
        return made;
    }
    void TearDown() override {
        EventManager::RemoveHandler(EventType::HangarAirplaneSwitch, Core::EventHandler::Keyed(this, {}));
        ModesFixture::TearDown();
    }

    Arrow left{}, right{};
    std::vector<AirplaneType> switches;
};

TEST_F(AirplaneSwitchButtonTest, ArrowsHideAtTheirBordersAndForTheJet) {
    struct Case {
        AirplaneType shown;
        bool leftHidden;
        bool rightHidden;
    };
    const Case cases[] = {
        {AirplaneType::SPAD_S7, true, false},
        {AirplaneType::JU88, false, false},
        {AirplaneType::B29, false, true},
        {AirplaneType::JetFight, true, true},
    };
    MakeArrows(AirplaneType::BF109);
    EXPECT_EQ(AirplaneSwitchButton::SelectedAirplaneType(), AirplaneType::BF109);
    EXPECT_EQ(left.arrow->borderValue(), 0);
    EXPECT_EQ(right.arrow->borderValue(), 6);
    for (const auto& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.shown));
        EventManager::RaiseEvent(EventType::HangarAirplaneSwitch, {c.shown});
        EXPECT_EQ(AirplaneSwitchButton::SelectedAirplaneType(), c.shown);
        EXPECT_EQ(left.Hidden(), c.leftHidden);
        EXPECT_EQ(left.Shown(), !c.leftHidden);
        EXPECT_EQ(right.Hidden(), c.rightHidden);
        EXPECT_EQ(right.Shown(), !c.rightHidden);
    }
}

TEST_F(AirplaneSwitchButtonTest, ClickSequencesStepOneAirplaneAndStopAtTheBorder) {
    MakeArrows(AirplaneType::FW190);
    right.arrow->SwitchNew();
    right.arrow->SwitchNew();  // at B29 now: nothing
    left.arrow->SwitchNew();
    EXPECT_EQ(switches, (std::vector<AirplaneType>{AirplaneType::B29, AirplaneType::FW190}));
    EXPECT_TRUE(right.Shown());

    // A switch to the airplane already shown does nothing.
    EXPECT_FALSE(AirplaneSwitchButton::SwitchOnDisable(AirplaneType::FW190, -1));
    EXPECT_TRUE(AirplaneSwitchButton::SwitchOnDisable(AirplaneType::SPAD_S7, -1));
    EXPECT_TRUE(left.Hidden());
    left.arrow->SwitchNew();
    EXPECT_EQ(switches.size(), 3u);
}

TEST_F(AirplaneSwitchButtonTest, TheJetStartsWithBothArrowsHiddenAndTheirClicksDoNothing) {
    MakeArrows(AirplaneType::JU88, /*jetOn=*/true);
    EXPECT_EQ(AirplaneSwitchButton::SelectedAirplaneType(), AirplaneType::JetFight);
    EXPECT_TRUE(left.Hidden());
    EXPECT_TRUE(right.Hidden());
    left.arrow->SwitchNew();
    right.arrow->SwitchNew();
    EXPECT_TRUE(switches.empty());
}

TEST(AirplaneSwitchTriggersTest, EachDirectionNamesItsTwoTriggers) {
    EXPECT_EQ(AirplaneSwitchButton::AppearTrigger(1), "AppearRight");
    EXPECT_EQ(AirplaneSwitchButton::DisappearTrigger(1), "DisappearLeft");
    EXPECT_EQ(AirplaneSwitchButton::AppearTrigger(-1), "AppearLeft");
    EXPECT_EQ(AirplaneSwitchButton::DisappearTrigger(-1), "DisappearRight");
    EXPECT_THROW(AirplaneSwitchButton::AppearTrigger(0), std::invalid_argument);
}

}  // namespace
