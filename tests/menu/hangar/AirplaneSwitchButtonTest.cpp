/*
 * Checks the two hangar arrows that move the selected airplane one step down or up, and the panels
 * that slide when they do. The fixture builds both arrows around a launch airplane and records the
 * airplane carried by each HangarAirplaneSwitch event, so clicks can be compared with the switches
 * that really went out. The selection is read through a static call and shared by both arrows, and
 * an event raised by a test moves it just as a click does. Later tests follow a switch into the
 * panels: triggers, alpha, usability and the upgrade bars. Animation results are read after Step
 * or Advance has let time pass.
 */
#include "menu/hangar/AirplaneSwitchButton.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <vector>

#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "foundation/core/EventManager.h"
#include "menu/store/UpgradeSadwController.h"
#include "tests/menu/hangar/HangarFixture.h"

namespace {
using Menu::UI::Hangar::AirplaneSwitchButton;
using AirplaneType = Game::Airplane::Params::AirplaneType;
using Core::EventManager;
using Core::EventType;

// The fixture registers itself as a listener, so an event handler holds its address from
// MakeArrows until TearDown.
class AirplaneSwitchButtonTest : public menu_testing::HangarFixture {
public:
    struct Arrow {
        AirplaneSwitchButton* arrow;
        engine::Button* button;
        engine::CanvasGroup* group;
        // Shown and Hidden are not opposites: a half-faded arrow, or a visible one that takes no
        // clicks, is neither. That is why the border test checks both.
        bool Shown() const { return group->alpha == 1.0f && group->interactable; }
        bool Hidden() const { return group->alpha == 0.0f && !group->interactable; }
    };
    /// Both arrows, enabled with the launch airplane `launchAirplane`; every switch raised is recorded.
    void MakeArrows(AirplaneType launchAirplane, bool jetOn = false) {
        Use({.checkpoint = 21});
        // The launch airplane and the jet modifier are written before the arrows are switched on,
        // because the tests expect the right selection as soon as MakeArrows returns.
        Launch().airplane = launchAirplane;
        if (jetOn) Launch().Modifiers().values[static_cast<std::size_t>(Game::Params::GameModifierTypes::JetFighter)] = true;
        // The handler captures this fixture, so it is keyed by the fixture's address, which lets
        // TearDown find and remove it.
        EventManager::AddHandler(EventType::HangarAirplaneSwitch,
                                 Core::EventHandler::Keyed(this, [this](const Core::EventArgs& args) {
                                     switches.push_back(EventManager::Arg<AirplaneType>(args, 0));
                                 }));
        MakePanels(nullptr);
        left = MakeArrow("Left", -1);
        right = MakeArrow("Right", 1);
    }
    Arrow MakeArrow(const char* name, int increment) {
        auto* object = Make(name);
        // The object stays off while it is put together, so the arrow is enabled only once its
        // step, button and canvas group are in place.
        object->SetActive(false);
        Arrow made{object->AddComponent<AirplaneSwitchButton>(), object->AddComponent<engine::Button>(),
                   object->AddComponent<engine::CanvasGroup>()};
        made.arrow->incrementValue = increment;
        object->SetActive(true);
        return made;
    }
    void TearDown() override {
        // The key alone identifies the handler, so an empty function is enough here. Without the
        // removal, a later switch event would call into a destroyed fixture.
        EventManager::RemoveHandler(EventType::HangarAirplaneSwitch, Core::EventHandler::Keyed(this, {}));
        HangarFixture::TearDown();
    }

    Arrow left{}, right{};
    std::vector<AirplaneType> switches;
};

// Each arrow hides at its own end of the range, the left at 0 and the right at 6, so JU88 in
// between leaves both visible. The jet is outside this range and hides both.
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
        // No arrow is clicked: both must follow a switch from any source, since they learn of it
        // through the event.
        EventManager::RaiseEvent(EventType::HangarAirplaneSwitch, {c.shown});
        EXPECT_EQ(AirplaneSwitchButton::SelectedAirplaneType(), c.shown);
        EXPECT_EQ(left.Hidden(), c.leftHidden);
        EXPECT_EQ(left.Shown(), !c.leftHidden);
        EXPECT_EQ(right.Hidden(), c.rightHidden);
        EXPECT_EQ(right.Shown(), !c.rightHidden);
    }
}

// FW190 is one step below B29. The first right click raises B29, the second is ignored at the
// border, and the left click returns to FW190, so exactly two switches are recorded.
TEST_F(AirplaneSwitchButtonTest, ClickSequencesStepOneAirplaneAndStopAtTheBorder) {
    MakeArrows(AirplaneType::FW190);
    right.arrow->SwitchNew();
    right.arrow->SwitchNew();  // at B29 now: nothing
    left.arrow->SwitchNew();
    EXPECT_EQ(switches, (std::vector<AirplaneType>{AirplaneType::B29, AirplaneType::FW190}));
    EXPECT_TRUE(right.Shown());

    // A switch to the airplane already shown does nothing.
    EXPECT_FALSE(AirplaneSwitchButton::SwitchOnDisable(AirplaneType::FW190, -1));
    // The return value tells whether a switch took place. This one adds the third record; the left
    // click below, at the lower border, adds none, so the count stays at 3.
    EXPECT_TRUE(AirplaneSwitchButton::SwitchOnDisable(AirplaneType::SPAD_S7, -1));
    EXPECT_TRUE(left.Hidden());
    left.arrow->SwitchNew();
    EXPECT_EQ(switches.size(), 3u);
}

// The jet modifier wins over the launch airplane: JU88 is asked for, yet JetFight is selected and
// neither arrow can leave it.
TEST_F(AirplaneSwitchButtonTest, TheJetStartsWithBothArrowsHiddenAndTheirClicksDoNothing) {
    MakeArrows(AirplaneType::JU88, /*jetOn=*/true);
    EXPECT_EQ(AirplaneSwitchButton::SelectedAirplaneType(), AirplaneType::JetFight);
    EXPECT_TRUE(left.Hidden());
    EXPECT_TRUE(right.Hidden());
    left.arrow->SwitchNew();
    right.arrow->SwitchNew();
    EXPECT_TRUE(switches.empty());
}

TEST_F(AirplaneSwitchButtonTest, ASwitchSlidesTheIncomingPanelInAndTheOutgoingOneOut) {
    MakeArrows(AirplaneType::BF109);
    // There is no hangar controller in this test to turn on the launch airplane's panel, so it is
    // done by hand.
    PanelOf(AirplaneType::BF109).panel->SetActive(true);
    right.arrow->SwitchNew();
    Step();
    auto& incoming = PanelOf(AirplaneType::PE2);
    auto& outgoing = PanelOf(AirplaneType::BF109);
    EXPECT_TRUE(incoming.panel->gameObject().activeSelf());
    EXPECT_TRUE(incoming.panel->upgradeAirplaneController.Get()->gameObject().activeSelf());
    EXPECT_FLOAT_EQ(incoming.navigation->alpha, 1.0f);
    EXPECT_EQ(incoming.LastTrigger(), "AppearRight");
    EXPECT_EQ(outgoing.LastTrigger(), "DisappearLeft");
    EXPECT_FLOAT_EQ(outgoing.navigation->alpha, 0.0f);
    // The outgoing store stays usable until its animation has run, and its objects stay on.
    EXPECT_TRUE(outgoing.upgrade->interactable);
    // The store is switched off by a delayed step, not by the click, so the checks before and
    // after this wait expect opposite results.
    Advance(menu_testing::kShownLength);
    EXPECT_FALSE(outgoing.upgrade->interactable);
    EXPECT_FLOAT_EQ(outgoing.params->alpha, 0.0f);
    EXPECT_TRUE(outgoing.panel->gameObject().activeSelf());

    // Going back swaps the roles of the same two panels and mirrors the sides: BF109 returns from
    // the left, where it went, and PE2 leaves to the right.
    left.arrow->SwitchNew();
    Step();
    EXPECT_EQ(outgoing.LastTrigger(), "AppearLeft");
    EXPECT_EQ(incoming.LastTrigger(), "DisappearRight");
}

// A slide-out ends with a delayed step that makes the old store unusable. The panel's syncTick
// tells whether that step is still current, so it cannot undo a change made after it was
// scheduled.
TEST_F(AirplaneSwitchButtonTest, ALateSlideOutStepOfAnOlderSwitchIsDropped) {
    MakeArrows(AirplaneType::BF109);
    right.arrow->SwitchNew();  // BF109 slides out
    Step();
    auto& panel = *PanelOf(AirplaneType::BF109).panel;
    // The counter is raised and the new value passed in one expression, which makes this the
    // latest change and the pending step of the slide-out an outdated one.
    panel.SetInteractableUpgradeElements(true, ++panel.syncTick);  // a newer change, as the hangar makes on a switch
    Advance(menu_testing::kShownLength + 0.1f);
    EXPECT_TRUE(PanelOf(AirplaneType::BF109).upgrade->interactable);
}

// The panel lookup must fail before anything is changed: no event goes out and the selection stays
// on BF109, so an error leaves no half-finished switch.
TEST_F(AirplaneSwitchButtonTest, AnAirplaneWithoutAPanelStopsTheSwitch) {
    MakeArrows(AirplaneType::BF109);
    Panel::ClearInstances();
    // Only the outgoing panel is put back, so the missing one is PE2, the airplane the right arrow
    // steps to.
    Panel::Register(*PanelOf(AirplaneType::BF109).panel);
    EXPECT_THROW(right.arrow->SwitchNew(), std::out_of_range);
    EXPECT_TRUE(switches.empty());
    EXPECT_EQ(AirplaneSwitchButton::SelectedAirplaneType(), AirplaneType::BF109);
}

// Going up by one brings the new panel in from the right and pushes the old one out to the left;
// going down mirrors this. A step of 0 has no side and is refused.
TEST(AirplaneSwitchTriggersTest, EachDirectionNamesItsTwoTriggers) {
    EXPECT_EQ(AirplaneSwitchButton::AppearTrigger(1), "AppearRight");
    EXPECT_EQ(AirplaneSwitchButton::DisappearTrigger(1), "DisappearLeft");
    EXPECT_EQ(AirplaneSwitchButton::AppearTrigger(-1), "AppearLeft");
    EXPECT_EQ(AirplaneSwitchButton::DisappearTrigger(-1), "DisappearRight");
    EXPECT_THROW(AirplaneSwitchButton::AppearTrigger(0), std::invalid_argument);
}

}  // namespace

namespace {

/// The fill of the white (front) image of each of the four bars of `screen`.
std::vector<float> BarFills(const Menu::UI::Upgrades::UpgradeAirplaneControl& screen) {
    std::vector<float> fills;
    // The order of these names must match the index order of Sadw in ExpectedFills, since the two
    // vectors are compared element by element.
    for (const char* bar : {"Speed", "Armor", "Damage", "Weight"})
        fills.push_back(screen.gameObject().FindChild(std::string("Bars/") + bar + "/Front")
                            ->GetComponent<engine::Image>()
                            ->fillAmount());
    return fills;
}

/// The fills the bars of `airplane` must show for its saved levels.
std::vector<float> ExpectedFills(AirplaneType airplane) {
    namespace Upgrades = Menu::Settings::Upgrades;
    Upgrades::Sadw summary;
    summary.Load(airplane);
    const auto& max = Upgrades::UpgradeSadwController::Table().maxSadw;
    std::vector<float> fills;
    // Both numbers are cast before dividing so that the fraction survives: a level of 3 out of 4
    // gives 0.75.
    for (int i = 0; i < Upgrades::Sadw::MAX_SIZE_PARAMS; ++i)
        fills.push_back(static_cast<float>(summary[i]) / static_cast<float>(max[i]));
    return fills;
}

TEST_F(AirplaneSwitchButtonTest, ASwitchShowsTheIncomingAirplanesUpgradeScreenWithItsBarsDrawn) {
    MakeArrows(AirplaneType::BF109);
    PanelOf(AirplaneType::BF109).panel->SetActive(true);
    EventManager::RaiseEvent(EventType::HangarAirplaneSwitch, {AirplaneType::BF109});
    // Kept by value as the baseline for two checks: PE2 must draw something else, and BF109's own
    // screen must still show the same after it has slid out.
    const auto bf109 = BarFills(*PanelOf(AirplaneType::BF109).screen);
    EXPECT_EQ(bf109, ExpectedFills(AirplaneType::BF109));

    right.arrow->SwitchNew();
    Step();
    const auto& pe2 = *PanelOf(AirplaneType::PE2).screen;
    EXPECT_TRUE(pe2.gameObject().activeInHierarchy());
    EXPECT_EQ(BarFills(pe2), ExpectedFills(AirplaneType::PE2));
    EXPECT_NE(BarFills(pe2), bf109) << "the incoming screen must draw its own airplane, not the one it replaced";
    // The outgoing screen keeps what it drew.
    EXPECT_EQ(BarFills(*PanelOf(AirplaneType::BF109).screen), bf109);
}

}  // namespace
