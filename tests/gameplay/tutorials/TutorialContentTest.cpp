// The tutorials as the game scene runs them: the containers' controllers, panels, locks and instructor.
#include <gtest/gtest.h>

#include <cmath>
#include <algorithm>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "aircraft/controllers/MainAirplaneControlHelper.h"
#include "aircraft/controllers/TutorAirplaneController.h"
#include "aircraft/controllers/TutorFlightPath.h"
#include "aircraft/weapons/GunSources.h"
#include "aircraft/weapons/WeaponSources.h"
#include "engine/core/Transform.h"
#include "engine/physics/Physics2D.h"
#include "engine/physics/Physics2DSettings.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/Button.h"
#include "engine/physics/BoxCollider2D.h"
#include "foundation/settings/CompanyModeInfo.h"
#include "foundation/launch/GameSettings.h"
#include "gameplay/control_points/RepairPointControl.h"
#include "gameplay/control_points/TutorialBAirControlPoint.h"
#include "gameplay/display/GameEndPanel.h"
#include "gameplay/display/UIController.h"
#include "gameplay/scenario/SceneController.h"
#include "gameplay/tutorials/TutorialAController.h"
#include "gameplay/tutorials/TutorialBController.h"
#include "gameplay/tutorials/TutorPointerController.h"
#include "tests/gameplay/flight/TestPilot.h"
#include "tests/gameplay/scenario/ScenarioFixture.h"

namespace {

using namespace scenario_test;
using Game::Airplane::Controls::Controllers::MainAirplaneControlHelper;
using Game::Tutorials::ButtonLockerType;

// Loads the shipped Game scene instead of building one, so these tests also cover how the assets
// are wired: panel order, gate places, landing area and end panels. Most tests finish by requiring
// an empty error and exception log, which catches faults that no direct check looks at.
class TutorialContentTest : public ScenarioFixture {
public:
    // The physics settings, the saved tutorial variant and the launch parameters must all be in
    // place before the scene is loaded, since the scene starts up from them. The checkpoint is the
    // stage number to begin with: -1 for TutorialA and -4 for TutorialB in these tests.
    void LoadTutorial(CompanyTutorialType variant, int checkpoint) {
        const auto assets = std::filesystem::path(WINGLINE_SOURCE_DIR) / "assets";
        engine::Physics2D::Setup(engine::Physics2DSettings::Load(assets / "settings" / "Physics2D.json"));
        // The manager and the launch holder are both marked to outlive the scene change; otherwise
        // loading Game would destroy them along with the old scene.
        runtime->DontDestroyOnLoad(MakeLoadedManager()->gameObject());
        SaveTutorialVariant(variant);
        auto* holder = Make("LaunchFromMenu");
        params = holder->AddComponent<Menu::Settings::GameLoadParams>();
        runtime->DontDestroyOnLoad(*holder);
        Launch(GameMode::Company, CompanyMode::Tutorial, checkpoint);
        Menu::Settings::GameLoadParams::Settings().airplane = ::Game::Airplane::Params::AirplaneType::SPAD_S7;
        std::string error;
        ASSERT_TRUE(engine::SceneManager::LoadSceneNow("Game", &error)) << error;
        // The player's airplane is not ready as soon as the scene is loaded, so up to 60 steps are
        // allowed for it to appear. Hub may be used only after that.
        for (int i = 0; i < 60 && !MainAirplaneControlHelper::IsLoaded(); ++i) Step();
        ASSERT_TRUE(MainAirplaneControlHelper::IsLoaded());
    }
    static MainAirplaneControlHelper& Hub() { return *MainAirplaneControlHelper::Instance(); }
    // Closes a panel the way a player does, through its button, so the tutorial's own click
    // handling lifts the pause. The panel needs a direct child named Close that holds the button.
    static void ClickClose(engine::GameObject& panel) {
        panel.transform().Find("Close")->gameObject().GetComponent<engine::Button>()->Click();
    }
};

TEST_F(TutorialContentTest, TutorialAShowsItsPanelsInOrderAndUnlocksTheControlsOnTheRealScene) {
    LoadTutorial(CompanyTutorialType::TutorialA, -1);
    ASSERT_FALSE(HasFatalFailure());
    auto* tutorial = Game::Tutorials::TutorialAController::Instance();
    ASSERT_NE(tutorial, nullptr);
    ASSERT_EQ(Game::Scenario::SceneController::Instance()->TutorialController(), tutorial);
    EXPECT_EQ(Game::Tutorials::TutorialBController::Instance(), nullptr);
    ASSERT_EQ(tutorial->tutorialPanels.size(), tutorial->triggerXPositions.size());
    // Trigger positions must rise strictly, because the loop below visits them by index and
    // expects panel i to open at trigger i.
    for (std::size_t i = 1; i < tutorial->triggerXPositions.size(); ++i)
        EXPECT_LT(tutorial->triggerXPositions[i - 1].xPosition, tutorial->triggerXPositions[i].xPosition);

    const float y = Hub().Transform().position().y;
    for (std::size_t i = 0; i < tutorial->triggerXPositions.size(); ++i) {
        SCOPED_TRACE(i);
        Hub().SetIsPaused(true);
        // The airplane is set 5 units past the trigger while paused and then released, so the
        // panel has to open from the position alone and not from a flight across the line.
        Hub().SetUpTransform({tutorial->triggerXPositions[i].xPosition + 5.0f, y}, 0.0f);
        Hub().SetIsPaused(false);
        Advance(1.1f);
        auto* panel = tutorial->tutorialPanels[i].Get();
        ASSERT_NE(panel, nullptr);
        EXPECT_TRUE(panel->activeInHierarchy());
        EXPECT_TRUE(Hub().IsPaused());
        // Each lock ends at a fixed panel. With i = 2 bombs are free while fire and boost are
        // still locked; i = 3 frees fire and i = 4 frees the boost.
        EXPECT_EQ(Game::Airplane::Weapons::WeaponSources::BombsLocked(), i < 2);
        EXPECT_EQ(Game::Airplane::Weapons::GunSources::FireLocked(), i < 3);
        EXPECT_EQ(tutorial->GetButtonLockerState(ButtonLockerType::EngineBoost), i < 4);
        // The display's boost button asks the scene's tutorial.
        auto* display = Game::Display::UIController::Instance();
        ASSERT_NE(display, nullptr);
        display->BoostEngine_Set();
        EXPECT_EQ(display->IsInvoking("BoostEngine_Heat"), i >= 4);
        // Ends the boost before the next pass. A heat timer left running from i = 4 would make the
        // check at i = 5 succeed without a new press.
        display->BoostEngine_Drop();
        ClickClose(*panel);
        EXPECT_FALSE(panel->activeSelf());
        EXPECT_FALSE(Hub().IsPaused());
    }
    EXPECT_EQ(log->Count(engine::LogType::Error), 0u);
    EXPECT_EQ(log->Count(engine::LogType::Exception), 0u);
}

TEST_F(TutorialContentTest, TutorialBStartsTheInstructorAtItsFirstStageWithThePanelOnTheRealScene) {
    LoadTutorial(CompanyTutorialType::TutorialB, -4);
    ASSERT_FALSE(HasFatalFailure());
    auto* tutorial = Game::Tutorials::TutorialBController::Instance();
    ASSERT_NE(tutorial, nullptr);
    ASSERT_EQ(tutorial->stateInfo.size(), 5u);
    auto* tutor = tutorial->TutorController();
    ASSERT_NE(tutor, nullptr);
    // Two steps are enough for the instructor to take up its first stage. Record 0 belongs to
    // stage -4, as the records are stored in stage order.
    Step(2);
    EXPECT_EQ(tutor->ActivateStateIndex(), std::optional<std::int32_t>(-4));
    auto* panel = tutorial->stateInfo[0].tutorialUiPanel.Get();
    ASSERT_NE(panel, nullptr);
    EXPECT_TRUE(panel->activeInHierarchy());
    EXPECT_TRUE(Hub().IsPaused());
    EXPECT_TRUE(tutorial->GetButtonLockerState(ButtonLockerType::Force));
    ASSERT_NE(tutor->Pointer(), nullptr) << "the arrow to the instructor";
    auto* arrow = tutor->Pointer()->GetComponent<Game::Tutorials::TutorPointerController>();
    ASSERT_NE(arrow, nullptr);
    // Compares addresses: the arrow has to follow this very instructor, not just some target.
    EXPECT_EQ(arrow->Target(), &tutor->transform());

    ClickClose(*panel);
    EXPECT_FALSE(Hub().IsPaused());
    const glm::vec3 from = tutor->transform().position();
    // The panel held the instructor until the click, so any gain in x comes from these 50 steps.
    Step(50);
    EXPECT_GT(tutor->transform().position().x, from.x) << "the instructor flies the boost stage";
    EXPECT_EQ(log->Count(engine::LogType::Error), 0u);
    EXPECT_EQ(log->Count(engine::LogType::Exception), 0u);
}

TEST_F(TutorialContentTest, TutorialBsCompletionOpensTheTutorialWinPanelOnTheRealScene) {
    LoadTutorial(CompanyTutorialType::TutorialB, -4);
    ASSERT_FALSE(HasFatalFailure());
    auto* tutorial = Game::Tutorials::TutorialBController::Instance();
    ASSERT_NE(tutorial, nullptr);
    Step(2);
    auto* panels = engine::GameObject::Find("/Canvas/EndPanels");
    ASSERT_NE(panels, nullptr);
    Game::Display::GameEndPanel* win = nullptr;
    // The true argument includes inactive children, which is needed because the win panel is
    // switched off until the tutorial ends.
    for (auto* panel : panels->GetComponentsInChildren<Game::Display::GameEndPanel>(true))
        if (panel->type == Game::Modes::GameEndType::TutorialWin) win = panel;
    ASSERT_NE(win, nullptr);
    EXPECT_FALSE(win->gameObject().activeSelf());

    // Reports the completion directly and skips the flight, so this test covers only the way from
    // the controller to the end panel.
    tutorial->OnStudyCompleted();
    Step(5);
    EXPECT_TRUE(win->gameObject().activeSelf());
    EXPECT_TRUE(Hub().IsPaused());
    EXPECT_EQ(log->Count(engine::LogType::Error), 0u) << testing::PrintToString(log->Texts(engine::LogType::Error));
    EXPECT_EQ(log->Count(engine::LogType::Exception), 0u);
}

TEST_F(TutorialContentTest, TutorialBsRepairAirdromeLiesWhereTheInstructorLandsAndItsLandingStartsTheLastStage) {
    LoadTutorial(CompanyTutorialType::TutorialB, -4);
    ASSERT_FALSE(HasFatalFailure());
    auto* tutorial = Game::Tutorials::TutorialBController::Instance();
    ASSERT_NE(tutorial, nullptr);
    auto* tutor = tutorial->TutorController();
    ASSERT_NE(tutor, nullptr);
    Step(2);
    const auto repairs = runtime->FindObjectsOfType<Game::ControlPoints::RepairPointControl>();
    ASSERT_EQ(repairs.size(), 1u);
    auto* repair = repairs.front();
    // Its number stays clear of the airdrome and the gates (-4 to 1) and so never moves the saved progress.
    EXPECT_TRUE(repair->PointNum() < -4 || repair->PointNum() > 1) << repair->PointNum();
    auto* area = repair->GetComponent<engine::BoxCollider2D>();
    ASSERT_NE(area, nullptr);
    const float centre = repair->transform().position().x + area->offset().x;
    constexpr float kInstructorLandsAt = 5600.0f;
    // The landing spot must lie at least 100 units inside the area's edge, which leaves the player
    // room to stop. For example, an area 1000 wide may have its centre up to 400 away from 5600.
    EXPECT_LT(std::abs(kInstructorLandsAt - centre), area->size().x / 2.0f - 100.0f);

    const int saved = Menu::Settings::GameSettings::CompanyModeInfo().TutorialCheckpointNumber();
    // Stands in for a real landing by the player; the flight test further down makes one.
    repair->SuccessLand(false);
    // The relaunch waits for the airdrome arrow to find its next target.
    for (int i = 0; i < 100 && tutor->ActivateStateIndex() != 0; ++i) Step();
    EXPECT_EQ(tutor->ActivateStateIndex(), std::optional<std::int32_t>(0)) << "the instructor takes off again";
    auto* panel = tutorial->stateInfo[4].tutorialUiPanel.Get();
    ASSERT_NE(panel, nullptr);
    EXPECT_TRUE(panel->activeInHierarchy());
    EXPECT_EQ(Menu::Settings::GameSettings::CompanyModeInfo().TutorialCheckpointNumber(), saved);
    EXPECT_EQ(log->Count(engine::LogType::Error), 0u) << testing::PrintToString(log->Texts(engine::LogType::Error));
    EXPECT_EQ(log->Count(engine::LogType::Exception), 0u);
}

TEST_F(TutorialContentTest, EachAirGateOfTutorialBHoldsTheInstructorWhereTheStageItJudgesEnds) {
    // A gate is judged only when the instructor finishes a stage, so a player who keeps with the instructor is
    // inside it exactly then; a gate anywhere else ends the flight as lost. The landing stage has no such check.
    LoadTutorial(CompanyTutorialType::TutorialB, -4);
    ASSERT_FALSE(HasFatalFailure());
    auto* tutorial = Game::Tutorials::TutorialBController::Instance();
    ASSERT_NE(tutorial, nullptr);
    auto* tutor = tutorial->TutorController();
    ASSERT_NE(tutor, nullptr);
    auto* flight = tutor->GetComponent<Game::Airplane::Controls::Controllers::TutorFlightPath>();
    ASSERT_NE(flight, nullptr);
    struct Case {
        int gate;
        const char* judgedStageState;
    };
    // Pairs each gate with the path whose end it judges. There is no entry for gate 0, because the
    // landing is judged at the repair airdrome.
    const Case cases[] = {{-3, "Forsage"}, {-2, "Joystick"}, {-1, "Attack"}, {1, "TakeOff"}};
    const auto gates = runtime->FindObjectsOfType<Game::ControlPoints::TutorialBAirControlPoint>();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.gate);
        Game::ControlPoints::TutorialBAirControlPoint* gate = nullptr;
        for (auto* candidate : gates)
            if (candidate->PointNum() == c.gate) gate = candidate;
        ASSERT_NE(gate, nullptr);
        const auto* area = gate->GetComponent<engine::BoxCollider2D>();
        ASSERT_NE(area, nullptr);
        const Game::Airplane::Controls::Controllers::TutorFlightPath::StatePath* path = nullptr;
        for (const auto& candidate : flight->paths)
            if (candidate.state == c.judgedStageState) path = &candidate;
        ASSERT_NE(path, nullptr);
        // Sampling at 1 gives the last point of the path, where the instructor finishes the stage.
        const glm::vec2 end = Game::Airplane::Controls::Controllers::TutorFlightPath::Sample(*path, 1.0f).position;
        // The collider's offset is added to the gate's position as it is, so this centre is right
        // for a gate without rotation or scale. The end point must then lie less than half the
        // area's size away on both axes: for a gate 200 wide, less than 100 to either side.
        const glm::vec2 centre = glm::vec2(gate->transform().position()) + area->offset();
        EXPECT_LT(std::abs(end.x - centre.x), area->size().x / 2.0f) << end.x << " against " << centre.x;
        EXPECT_LT(std::abs(end.y - centre.y), area->size().y / 2.0f) << end.y << " against " << centre.y;
    }
}

// A new player flies behind the instructor from the runway: each stage's panel closed as it opens, the gates met
// where the instructor ends its stages, the landing at the repair airdrome behind it and the take-off again, to the
// tutorial's win panel with the tutorial stored as completed.
TEST_F(TutorialContentTest, TutorialBFlownBehindTheInstructorThroughAllFiveStagesEndsInTheWinPanel) {
    LoadTutorial(CompanyTutorialType::TutorialB, -4);
    ASSERT_FALSE(HasFatalFailure());
    auto* tutorial = Game::Tutorials::TutorialBController::Instance();
    ASSERT_NE(tutorial, nullptr);
    auto* tutor = tutorial->TutorController();
    ASSERT_NE(tutor, nullptr);
    flight_test::TestPilot pilot(*runtime);
    for (int i = 0; i < 10; ++i) pilot.Frame();
    // Height and pitch are read once the airplane has settled on its wheels. Land needs them later
    // to tell when it stands on the ground again.
    const float restY = pilot.Position().y, restPitch = pilot.Pitch();
    auto& company = Menu::Settings::GameSettings::CompanyModeInfo();
    // Guards the check at the end: a tutorial already stored as completed would make that one pass
    // without a flight.
    ASSERT_FALSE(company.IsTutorialCompleted());

    const auto stagePanel = [&](int stage) {
        return tutorial->stateInfo.at(static_cast<std::size_t>(stage + 4)).tutorialUiPanel.Get();
    };
    // Waits for the stage and its panel, which has frozen the airplane, and closes the panel.
    const auto closeStagePanel = [&](int stage) {
        // Frames run with no steering while the stage is awaited, so the limit is kept to 5
        // seconds. Being a lambda without a result, this can use ASSERT, and callers wrap it in
        // ASSERT_NO_FATAL_FAILURE to stop the test when it fails.
        ASSERT_TRUE(pilot.FlyUntil([&] { pilot.Frame(); }, [&] { return tutor->ActivateStateIndex() == stage; }, 5.0f))
            << "stage " << stage << " never came";
        auto* panel = stagePanel(stage);
        ASSERT_NE(panel, nullptr);
        EXPECT_TRUE(panel->activeInHierarchy());
        EXPECT_TRUE(Hub().IsPaused());
        ClickClose(*panel);
        EXPECT_FALSE(Hub().IsPaused());
    };
    // Keeps with the instructor until `done`: its height (never below a safe one), and where the throttle is free
    // its distance ahead, once a second.
    glm::vec2 last = tutor->transform().position();
    const auto follow = [&](bool throttleFree, const std::function<bool()>& done, float seconds) {
        int frames = 0;
        return pilot.FlyUntil(
            [&] {
                const glm::vec2 at = tutor->transform().position();
                const glm::vec2 tutorVelocity = (at - last) / flight_test::TestPilot::kStep;
                last = at;
                // Half throttle is the base, raised when the instructor is ahead or faster. If it
                // is 10 units ahead at equal speed the result is 0.5 + 0.2 = 0.7; if it is 30
                // units behind, the sum of -0.1 is clamped to 0.
                if (throttleFree && ++frames % 50 == 0)
                    pilot.SetThrottle(std::clamp(0.5f + 0.02f * (at.x - pilot.Position().x) +
                                                     0.05f * (tutorVelocity.x - pilot.Velocity().x),
                                                 0.0f, 1.0f));
                // The floor of 15 keeps the airplane off the ground while the instructor is still
                // on the runway or coming down to land.
                pilot.HoldHeight(std::max(at.y, 15.0f));
            },
            done, seconds);
    };
    // The inner lambda copies stage, because the parameter is gone once stageEnds has returned,
    // while tutor lives as long as the test. An empty index also counts as the end of the stage.
    const auto stageEnds = [&](int stage) { return [&, stage] { return tutor->ActivateStateIndex() != stage; }; };

    ASSERT_NO_FATAL_FAILURE(closeStagePanel(-4));
    ASSERT_TRUE(pilot.TakeOffRun());
    // The throttle is locked at full in this stage, so only the height is followed.
    ASSERT_TRUE(follow(false, stageEnds(-4), 80.0f));
    for (const int stage : {-3, -2}) {
        SCOPED_TRACE(stage);
        ASSERT_NO_FATAL_FAILURE(closeStagePanel(stage));
        ASSERT_TRUE(follow(true, stageEnds(stage), 100.0f)) << "at " << pilot.Position().x;
    }
    ASSERT_NO_FATAL_FAILURE(closeStagePanel(-1));
    // The end of stage -1 can't be awaited here, since the instructor stays in it until the player
    // has landed. The pilot stops following at 5300 instead, 300 units before the instructor's
    // landing spot, and lands on its own.
    ASSERT_TRUE(follow(true, [&] { return pilot.Position().x > 5300.0f; }, 100.0f)) << "at " << pilot.Position().x;
    ASSERT_TRUE(pilot.Land(restY, restPitch)) << "at " << pilot.Position().x;
    // The landing itself has to start stage 0; nothing here calls the repair point.
    ASSERT_NO_FATAL_FAILURE(closeStagePanel(0));
    ASSERT_TRUE(pilot.TakeOffRun());
    // The end of the take-off stage freezes the airplane for good: in the last gate, the study is completed.
    ASSERT_TRUE(follow(true, [] { return Hub().IsPaused(); }, 130.0f));
    const glm::vec2 end = pilot.Position();
    const auto gates = runtime->FindObjectsOfType<Game::ControlPoints::TutorialBAirControlPoint>();
    // Gate 1 is the only one checked by position. A miss at an earlier gate would have ended the
    // flight before this point.
    const auto lastGate = std::find_if(gates.begin(), gates.end(), [](auto* gate) { return gate->PointNum() == 1; });
    ASSERT_NE(lastGate, gates.end());
    const auto* area = (*lastGate)->GetComponent<engine::BoxCollider2D>();
    const glm::vec2 centre = glm::vec2((*lastGate)->transform().position()) + area->offset();
    EXPECT_LT(std::abs(end.x - centre.x), area->size().x / 2.0f) << end.x;
    EXPECT_LT(std::abs(end.y - centre.y), area->size().y / 2.0f) << end.y;

    Game::Display::GameEndPanel* win = nullptr;
    auto* endPanels = engine::GameObject::Find("/Canvas/EndPanels");
    ASSERT_NE(endPanels, nullptr);
    for (auto* panel : endPanels->GetComponentsInChildren<Game::Display::GameEndPanel>(true))
        if (panel->type == Game::Modes::GameEndType::TutorialWin) win = panel;
    ASSERT_NE(win, nullptr);
    // The win panel opens some time after the freeze, so up to 250 more frames are granted.
    for (int i = 0; i < 250 && !win->gameObject().activeInHierarchy(); ++i) pilot.Frame();
    EXPECT_TRUE(win->gameObject().activeInHierarchy());
    EXPECT_TRUE(company.IsTutorialCompleted());
    // With no deaths counted, the win was reached in one flight and not after a crash and a
    // restart.
    EXPECT_EQ(Statistics().DeathsCount(), 0);
    EXPECT_EQ(log->Count(engine::LogType::Error), 0u) << testing::PrintToString(log->Texts(engine::LogType::Error));
    EXPECT_EQ(log->Count(engine::LogType::Exception), 0u);
}

}  // namespace
