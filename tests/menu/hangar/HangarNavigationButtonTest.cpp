/*
 * Checks how leaving the hangar treats the airplane on show and the launch airplane. Each test
 * builds a hangar with MakeHangar, moves the selection with the right arrow or a raised switch
 * event, then clicks a navigation button. The results show up in `switches`, in the active flag of
 * the button's target object and in the launch settings. Back may first have to slide to the
 * launch airplane, so the tests move time on with Advance and watch the static lock that is held
 * meanwhile.
 */
#include "menu/hangar/HangarNavigationButton.h"

#include <gtest/gtest.h>

#include <vector>

#include "engine/ui/Button.h"
#include "foundation/core/EventManager.h"
#include "menu/hangar/AirplaneSwitchButton.h"
#include "tests/menu/hangar/HangarFixture.h"

namespace {
using Game::Params::GameMode;
using Menu::NavigationType;
using Menu::UI::Hangar::AirplaneSwitchButton;
using Menu::UI::Hangar::HangarNavigationButton;
using AirplaneType = Game::Airplane::Params::AirplaneType;
using Core::EventManager;
using Core::EventType;

class HangarNavigationButtonTest : public menu_testing::HangarFixture {
public:
    /// A hangar (checkpoint 10: up to PE2 open) with the launch airplane `launchAirplane`, a right arrow, and a
    /// forward and a back button of the company's hangar.
    void MakeHangar(AirplaneType launchAirplane) {
        Use({.checkpoint = 10});
        Launch().airplane = launchAirplane;
        // Added before the panels exist, so a switch raised while the hangar is being built would
        // be recorded too. The test that expects `switches` to be empty after its first Back click
        // relies on there being none.
        EventManager::AddHandler(EventType::HangarAirplaneSwitch,
                                 Core::EventHandler::Keyed(this, [this](const Core::EventArgs& args) {
                                     switches.push_back(EventManager::Arg<AirplaneType>(args, 0));
                                 }));
        hangar = Make("Hangar");
        MakePanels(hangar);
        auto* arrowObject = Make("Right", hangar);
        arrowObject->AddComponent<engine::Button>();
        right = arrowObject->AddComponent<AirplaneSwitchButton>();
        forward = MakeButton("Forward", NavigationType::Forward, forwardButton, flight);
        back = MakeButton("Back", NavigationType::Back, backButton, previous);
        Step();
    }
    HangarNavigationButton* MakeButton(const char* name, NavigationType type, engine::Button*& widget,
                                       engine::GameObject*& target) {
        auto* object = Make(name, hangar);
        // The object stays inactive until its type, mode and target are set, so activation finds a
        // fully configured button.
        object->SetActive(false);
        widget = object->AddComponent<engine::Button>();
        auto* button = object->AddComponent<HangarNavigationButton>();
        button->Type = type;
        button->gameMode = GameMode::Company;
        // The target starts inactive and outside the hangar; its own active flag turning true is
        // the sign that the button navigated.
        target = Make(std::string(name) + "Target");
        target->SetActive(false);
        button->EnableObjects.emplace_back(target);
        object->SetActive(true);
        return button;
    }
    void TearDown() override {
        // The key `this` identifies the handler, so an empty function is enough here. It has to go
        // before the fixture is destroyed, because the recorded lambda writes to its `switches`.
        EventManager::RemoveHandler(EventType::HangarAirplaneSwitch, Core::EventHandler::Keyed(this, {}));
        HangarFixture::TearDown();
    }

    engine::GameObject* hangar = nullptr;
    AirplaneSwitchButton* right = nullptr;
    HangarNavigationButton* forward = nullptr;
    HangarNavigationButton* back = nullptr;
    engine::Button* forwardButton = nullptr;
    engine::Button* backButton = nullptr;
    engine::GameObject* flight = nullptr;
    engine::GameObject* previous = nullptr;
    std::vector<AirplaneType> switches;
};

TEST_F(HangarNavigationButtonTest, BackSlidesToTheLaunchAirplaneWaitsThenNavigatesOnce) {
    MakeHangar(AirplaneType::IL_2);
    for (int i = 0; i < 3; ++i) right->SwitchNew();
    ASSERT_EQ(AirplaneSwitchButton::SelectedAirplaneType(), AirplaneType::JU88);
    // Drops the three switches made by the arrow, so what follows counts the one that Back raises.
    switches.clear();

    backButton->Click();
    EXPECT_EQ(switches, std::vector<AirplaneType>{AirplaneType::IL_2});
    EXPECT_TRUE(HangarNavigationButton::BackButtonLocked());
    // Half a second is still inside the wait and a full second is past it, so these two steps
    // bracket the moment of navigation.
    Advance(0.5f);
    backButton->Click();  // during the wait: ignored
    EXPECT_EQ(switches.size(), 1u);
    EXPECT_FALSE(previous->activeSelf());
    Advance(0.5f);
    EXPECT_TRUE(previous->activeSelf());
    EXPECT_FALSE(HangarNavigationButton::BackButtonLocked());
    // Browsing did not change the launch airplane.
    EXPECT_EQ(Launch().GetAirplane(), AirplaneType::IL_2);
}

TEST_F(HangarNavigationButtonTest, BackOnTheLaunchAirplaneOrTheJetNavigatesAtOnce) {
    MakeHangar(AirplaneType::BF109);
    backButton->Click();
    Step();
    EXPECT_TRUE(switches.empty());
    EXPECT_TRUE(previous->activeSelf());
    EXPECT_FALSE(HangarNavigationButton::BackButtonLocked());

    previous->SetActive(false);
    // The event alone moves the selection to the jet. The fixture's handler records it as well,
    // hence the clear before the click. BF109 is still the launch airplane, yet Back does not
    // slide to it from the jet.
    EventManager::RaiseEvent(EventType::HangarAirplaneSwitch, {AirplaneType::JetFight});
    switches.clear();
    backButton->Click();
    EXPECT_TRUE(previous->activeSelf());
    EXPECT_TRUE(switches.empty());
}

TEST_F(HangarNavigationButtonTest, ClosingTheHangarDuringTheWaitReleasesTheLock) {
    MakeHangar(AirplaneType::SPAD_S7);
    right->SwitchNew();
    backButton->Click();
    ASSERT_TRUE(HangarNavigationButton::BackButtonLocked());
    hangar->SetActive(false);
    EXPECT_FALSE(HangarNavigationButton::BackButtonLocked());
    // Longer than the wait that navigated in the first test: closing the hangar cancels the
    // pending navigation and does not merely delay it.
    Advance(1.0f);
    EXPECT_FALSE(previous->activeSelf());

    hangar->SetActive(true);
    right->SwitchNew();
    backButton->Click();
    Advance(1.0f);
    EXPECT_TRUE(previous->activeSelf());
}

TEST_F(HangarNavigationButtonTest, ForwardFliesTheAirplaneLastShown) {
    // The rows share one hangar and their order matters: the jet is not written as the launch
    // airplane, so its row expects the PE2 left by the row before.
    struct Case {
        AirplaneType shown;
        AirplaneType flown;
    };
    // Availability is not the forward button's test: an airplane above the open ones is still written.
    const Case cases[] = {{AirplaneType::PE2, AirplaneType::PE2},
                          {AirplaneType::JetFight, AirplaneType::PE2},
                          {AirplaneType::B29, AirplaneType::B29}};
    MakeHangar(AirplaneType::SPAD_S7);
    for (const auto& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.shown));
        EventManager::RaiseEvent(EventType::HangarAirplaneSwitch, {c.shown});
        // Hidden again for every row, otherwise the first navigation would satisfy the check in
        // the later ones.
        flight->SetActive(false);
        forwardButton->Click();
        EXPECT_EQ(Launch().GetAirplane(), c.flown);
        EXPECT_TRUE(flight->activeSelf());
    }
}

}  // namespace
