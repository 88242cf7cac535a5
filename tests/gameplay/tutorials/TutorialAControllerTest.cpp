/*
 * Checks how the tutorial A controller opens panels as the airplane passes x positions, and what
 * it locks meanwhile. A trigger is used once; its panel freezes the airplane, and closing the
 * panel releases it. Later panels unlock bombs, fire and boost in turn. The repair panel has no
 * trigger and is opened through a source function, and with a start at checkpoint 0 the ordinary
 * panels wait for it. Build has to follow StartTutorial, because the controller compares its own
 * variant with the one that was started.
 */
#include "gameplay/tutorials/TutorialAController.h"

#include <gtest/gtest.h>

#include <vector>

#include "gameplay/control_points/CheckPointControl.h"
#include "gameplay/control_points/ControlPointAggregator.h"
#include "gameplay/levels/LevelLoadController.h"
#include "gameplay/tutorials/TutorialPanel.h"
#include "tests/gameplay/tutorials/TutorialFixture.h"

namespace {

using namespace tutorial_test;
using Game::Tutorials::ButtonLockerType;
using Game::Tutorials::TutorialAController;
using Game::Tutorials::TutorialPanel;

class TutorialATest : public TutorialFixture {
public:
    /// Triggers at these distances ahead of the airplane, one panel each; locks Bomb, Fire, EngineBoost.
    void Build(const std::vector<float>& ahead) {
        auto* object = Make("TutorialA");
        // Inactive until the triggers, panels and lockers are filled in, so that the controller
        // does not start with half of its data.
        object->SetActive(false);
        ui = Make("TutorialAUi", object);
        // The controller has to open this container itself. Shown() reads each panel's own flag,
        // which does not depend on the container.
        ui->SetActive(false);
        tutorial = object->AddComponent<TutorialAController>();
        tutorial->tutorialType = CompanyTutorialType::TutorialA;
        tutorial->uiContainer = engine::Ref<engine::GameObject>(ui);
        tutorial->buttonLockers = {{ButtonLockerType::Bomb, true}, {ButtonLockerType::Fire, true},
                                   {ButtonLockerType::EngineBoost, true}};
        // Triggers are absolute x positions, so the distances are added to where the airplane
        // stands now. The same origin is kept for MoveTo.
        const float x = startX = Hub().Transform().position().x;
        for (float dx : ahead) {
            // Trigger and panel are paired by index, so both lists must grow together. The false
            // marks the trigger as not used yet.
            tutorial->triggerXPositions.push_back({false, x + dx});
            auto* panel = Make("Panel" + std::to_string(panels.size()), ui);
            panel->SetActive(false);
            panel->AddComponent<TutorialPanel>();
            tutorial->tutorialPanels.emplace_back(panel);
            panels.push_back(panel);
        }
        // Kept out of `panels` and without a trigger, so Shown() does not report it.
        auto* repair = Make("RepairPanel", ui);
        repair->SetActive(false);
        repair->AddComponent<TutorialPanel>();
        tutorial->tutorialRepairPanel.panel = engine::Ref<engine::GameObject>(repair);
        object->SetActive(true);
        tutorial->Initialize();
    }
    /// Puts the frozen airplane `dx` units ahead of where the triggers were measured from.
    void MoveTo(float dx) { Hub().SetUpTransform({startX + dx, Hub().Transform().position().y}, 0.0f); }
    std::vector<bool> Shown() const {
        std::vector<bool> shown;
        for (auto* panel : panels) shown.push_back(panel->activeSelf());
        return shown;
    }
    // Goes through the panel's own Close and not SetActive, because closing also releases the
    // airplane.
    void Close(int i) { panels[i]->GetComponent<TutorialPanel>()->Close(); }

    float startX = 0.0f;
    engine::GameObject* ui = nullptr;
    TutorialAController* tutorial = nullptr;
    std::vector<engine::GameObject*> panels;
};

TEST_F(TutorialATest, ShowsThePanelsInOrderAndUnlocksBombsFireAndBoostStepByStep) {
    StartTutorial(CompanyTutorialType::TutorialA, -1);
    ASSERT_FALSE(HasFatalFailure());
    Build({0.0f, 100.0f, 200.0f, 300.0f, 400.0f});
    // The first trigger lies at the airplane's own position, so it fires without any movement.
    pilot->Frame();
    EXPECT_TRUE(ui->activeSelf());
    EXPECT_EQ(Shown(), (std::vector<bool>{true, false, false, false, false}));
    EXPECT_TRUE(Hub().IsPaused());
    EXPECT_TRUE(BombsLocked());
    EXPECT_TRUE(FireLocked());

    Close(0);
    EXPECT_FALSE(Hub().IsPaused());

    // (panel shown, bombs, fire, boost locked after it)
    struct Step {
        int panel;
        bool bombs, fire, boost;
    };
    // Panel 1 still leaves everything locked; panels 2, 3 and 4 then free bombs, fire and boost,
    // one each, and what was freed stays free.
    for (const Step& step : {Step{1, true, true, true}, Step{2, false, true, true},
                             Step{3, false, false, true}, Step{4, false, false, false}}) {
        // Closing the last panel released the airplane, so it is frozen for the move and let go
        // again before the controller looks at it.
        Hub().SetIsPaused(true);
        // Past the trigger by a margin: the released airplane may have rolled back a little.
        MoveTo(step.panel * 100.0f + 5.0f);
        Hub().SetIsPaused(false);
        // Leaves the controller 1.1 s to notice the new position.
        Advance(1.1f);
        std::vector<bool> expected(5, false);
        // Comparing the whole list also proves that the earlier panels stayed closed.
        expected[step.panel] = true;
        EXPECT_EQ(Shown(), expected) << "panel " << step.panel;
        EXPECT_TRUE(Hub().IsPaused());
        EXPECT_EQ(BombsLocked(), step.bombs) << step.panel;
        EXPECT_EQ(FireLocked(), step.fire) << step.panel;
        EXPECT_EQ(tutorial->GetButtonLockerState(ButtonLockerType::EngineBoost), step.boost) << step.panel;
        Close(step.panel);
    }
    EXPECT_FALSE(tutorial->GetButtonLockerState(ButtonLockerType::Force)) << "no Force locker";
}

TEST_F(TutorialATest, TwoTriggersPassedInOneTickAreBothUsedAndOnlyTheFartherShows) {
    StartTutorial(CompanyTutorialType::TutorialA, -1);
    ASSERT_FALSE(HasFatalFailure());
    // The move to 70 passes 50 and 60 together, while 500 stays out of reach.
    Build({50.0f, 60.0f, 500.0f});
    pilot->Frame();
    EXPECT_EQ(Shown(), (std::vector<bool>{false, false, false}));
    Hub().SetIsPaused(true);
    MoveTo(70.0f);
    Hub().SetIsPaused(false);
    Advance(1.1f);
    EXPECT_EQ(Shown(), (std::vector<bool>{false, true, false}));
    // Used up although its panel did not open; otherwise it would appear as soon as panel 1
    // closed.
    EXPECT_TRUE(tutorial->triggerXPositions[0].shown);
    EXPECT_TRUE(tutorial->triggerXPositions[1].shown);
    EXPECT_FALSE(tutorial->triggerXPositions[2].shown);
    Close(1);
    // The airplane is still beyond both triggers, so an unused one would have time to show its
    // panel here.
    Advance(3.0f);
    EXPECT_EQ(Shown(), (std::vector<bool>{false, false, false})) << "a used trigger never shows again";
}

// The launch asks for checkpoint 0, so a level with a point of that number has to be loaded before
// the controller is built.
TEST_F(TutorialATest, StartedAtCheckpointZeroShowsNoPanelUntilTheRepairPanelWasShown) {
    StartTutorial(CompanyTutorialType::TutorialA, 0);
    ASSERT_FALSE(HasFatalFailure());
    // Added only if the fixture has not brought one.
    if (!Game::ControlPoints::ControlPointAggregator::Instance())
        Make("ControlPoints")->AddComponent<Game::ControlPoints::ControlPointAggregator>();
    auto* level = Make("TutorialLevel");
    level->SetActive(false);
    auto* pointObject = Make("Point0", level);
    // Inactive while the number is set, so that the point already has it when it is switched on.
    pointObject->SetActive(false);
    pointObject->AddComponent<Game::ControlPoints::CheckPointControl>()->m_pointNum = 0;
    pointObject->SetActive(true);
    auto* loader = Make("Levels")->AddComponent<Game::Levels::LevelLoadController>();
    // Ties variant A to this level, so that Initialize finds its point 0 as the initial
    // checkpoint.
    loader->tutorialMap.pairs.push_back({CompanyTutorialType::TutorialA, engine::Ref<engine::GameObject>(level)});
    loader->Initialize();
    ASSERT_NE(loader->InitialCheckPoint(), nullptr);
    ASSERT_EQ(loader->InitialCheckPoint()->PointNum(), 0);

    Build({0.0f, 100.0f, 200.0f});
    pilot->Frame();
    EXPECT_EQ(Shown(), (std::vector<bool>{false, false, false}));
    EXPECT_TRUE(tutorial->triggerXPositions[0].shown) << "passed without its panel";
    EXPECT_FALSE(Hub().IsPaused());

    // Opening the repair panel ends the wait, and closing it releases the airplane.
    Game::ControlPoints::ControlPointSources::TutorialRepairPanelActivate();
    tutorial->tutorialRepairPanel.panel->GetComponent<TutorialPanel>()->Close();
    // Past the trigger at 100 and short of the one at 200. The trigger at 0 was used during the
    // wait, so its panel does not come up late.
    MoveTo(105.0f);
    Advance(1.1f);
    EXPECT_EQ(Shown(), (std::vector<bool>{false, true, false}));
}

TEST_F(TutorialATest, TheRepairLandingShowsItsPanelAndFreezesTheAirplane) {
    StartTutorial(CompanyTutorialType::TutorialA, -1);
    ASSERT_FALSE(HasFatalFailure());
    // Far out of reach, so the freeze below can come only from the repair panel.
    Build({5000.0f});
    pilot->Frame();
    Game::ControlPoints::ControlPointSources::TutorialRepairPanelActivate();
    EXPECT_TRUE(tutorial->tutorialRepairPanel.shown);
    EXPECT_TRUE(tutorial->tutorialRepairPanel.panel->activeSelf());
    EXPECT_TRUE(Hub().IsPaused());
}

TEST_F(TutorialATest, TheOtherVariantsControllerSwitchesItselfOffAndConnectsNothing) {
    StartTutorial(CompanyTutorialType::TutorialB, -4);
    ASSERT_FALSE(HasFatalFailure());
    // With the matching variant a trigger at 0 opens its panel on the first frame, so a panel
    // still closed after a frame shows that this controller is not running.
    Build({0.0f});
    EXPECT_FALSE(tutorial->gameObject().activeSelf());
    EXPECT_TRUE(tutorial->WasDestroyed());
    EXPECT_FALSE(BombsLocked());
    // No tutorial is registered with the upgrades, which keeps them from reading the values of a
    // controller that is switched off.
    EXPECT_EQ(Game::Airplane::Upgrades::UpgradeSources::Tutorial(), nullptr);
    pilot->Frame();
    EXPECT_FALSE(panels[0]->activeSelf());
}

TEST_F(TutorialATest, TheUpgradesReadTheTutorialsValuesWhileItRuns) {
    StartTutorial(CompanyTutorialType::TutorialA, -1);
    ASSERT_FALSE(HasFatalFailure());
    Build({1000.0f});
    // Set after Build and then read through the source, so the values come from the controller's
    // fields at the time of the call and not from a copy made at start-up.
    tutorial->fuelAmountData.m_max_size = 2500.0f;
    tutorial->surfaceArmorUpgradeData.m_maxHP = 70;
    const auto* values = Game::Airplane::Upgrades::UpgradeSources::Tutorial();
    ASSERT_NE(values, nullptr);
    EXPECT_FLOAT_EQ(values->FuelTankVolumeNewData(), 2500.0f);
    EXPECT_EQ(values->SurfaceArmorNewData(), 70);
}

}  // namespace
