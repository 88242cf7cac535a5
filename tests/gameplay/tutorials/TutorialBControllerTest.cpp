/*
 * Plays TutorialB on a small hand-built scene and checks what the player would notice: panels,
 * stage objects, button locks, pauses and the final win event. The fixture prepares the game, then
 * Build adds an instructor and a controller with one record for each stage from -4 to 0. The
 * instructor's stage index drives the rest: when it changes, the controller switches to the
 * matching record, and a click on that panel's close button lets the flight go on. Tests therefore
 * call StartTutorial first, then Build, and then advance time frame by frame through the pilot.
 */
#include "gameplay/tutorials/TutorialBController.h"

#include <gtest/gtest.h>

#include <any>
#include <optional>
#include <stdexcept>
#include <utility>
#include <vector>

#include "aircraft/controllers/TutorAirplaneController.h"
#include "engine/scene/Instantiate.h"
#include "engine/scene/Resources.h"
#include "foundation/core/EventManager.h"
#include "gameplay/controls/InputControl.h"
#include "gameplay/modes/GameEnd.h"
#include "tests/gameplay/tutorials/TutorialFixture.h"

namespace {

using namespace tutorial_test;
using Game::Airplane::Controls::Controllers::TutorAirplaneController;
using Game::Modes::GameEndType;
using Game::Tutorials::ButtonLockerType;
using Game::Tutorials::TutorialBController;

class TutorialBTest : public TutorialFixture {
public:
    // Must run after StartTutorial. The controller's object stays inactive until its references
    // and all its records are filled in, and Initialize comes last, after both listeners are
    // attached, so that no pause or end event is missed.
    void Build() {
        auto* tutorObject = engine::Instantiate(engine::Resources::Load("Bots/Tutor"));
        ASSERT_NE(tutorObject, nullptr);
        tutor = tutorObject->GetComponent<TutorAirplaneController>();
        auto* object = Make("TutorialB");
        object->SetActive(false);
        auto* ui = Make("TutorialBUi", object);
        ui->SetActive(false);
        tutorial = object->AddComponent<TutorialBController>();
        tutorial->tutorialType = CompanyTutorialType::TutorialB;
        tutorial->uiContainer = engine::Ref<engine::GameObject>(ui);
        tutorial->tutorController = engine::Ref<TutorAirplaneController>(tutor);
        // Records are pushed in stage order, so stage s sits at index s + 4: -4 goes to 0 and 0
        // goes to 4. The panels, closes and objects vectors grow in step with them, which is what
        // Record relies on.
        for (int stage = -4; stage <= 0; ++stage) {
            Game::Tutorials::TutorialBStateInfo record;
            auto* panel = Make("Panel" + std::to_string(stage), ui);
            panel->SetActive(false);
            auto* close = Make("Close", panel)->AddComponent<engine::Button>();
            auto* shown = Make("StageObject" + std::to_string(stage), ui);
            shown->SetActive(false);
            record.tutorialUiPanel = engine::Ref<engine::GameObject>(panel);
            record.closeUiPanelButtons.emplace_back(close);
            record.uiObjects.emplace_back(shown);
            // Bomb and fire are locked in each stage but -2, the one stage where the player may
            // shoot and drop.
            record.lockers = {{ButtonLockerType::Bomb, stage != -2}, {ButtonLockerType::Fire, stage != -2}};
            // Only the boost stage also locks the throttle. Stage -1 sets it to idle below without
            // holding it there.
            if (stage == -4) record.lockers.push_back({ButtonLockerType::Force, true});
            // The boost stage forces full throttle, the landing idles it.
            if (stage == -4) record.forceStateInfo = {true, true};
            if (stage == -1) record.forceStateInfo = {true, false};
            tutorial->stateInfo.push_back(std::move(record));
            panels.push_back(panel);
            closes.push_back(close);
            objects.push_back(shown);
        }
        object->SetActive(true);
        tutorial->onPaused.Connect([this](std::int32_t stage, bool paused) { pauses.emplace_back(stage, paused); });
        Core::EventManager::AddHandler(Core::EventType::GameEnd,
                                       Core::EventHandler::Keyed(this, [this](const Core::EventArgs& args) {
                                           ends.push_back(args);
                                       }));
        tutorial->Initialize();
    }
    void TearDown() override {
        // The handler is found by its key, this, so an empty function is enough to remove it. It
        // has to go before the test object does, since the registered lambda writes to ends.
        Core::EventManager::RemoveHandler(Core::EventType::GameEnd, Core::EventHandler::Keyed(this, {}));
        TutorialFixture::TearDown();
    }
    /// Frames until the instructor's stage is `stage` (at most `seconds`); the panel of a new stage is closed.
    bool FlyUntilStage(std::optional<std::int32_t> stage, float seconds) {
        // One frame counts as 0.02 s, so 130 seconds allow about 6500 frames. The stage is tested
        // before each frame, and a stage that is already active costs no frame; the check after
        // the loop covers the last one.
        for (int i = 0; i < static_cast<int>(seconds / 0.02f); ++i) {
            if (tutor->ActivateStateIndex() == stage) return true;
            pilot->Frame();
        }
        return tutor->ActivateStateIndex() == stage;
    }
    static float Throttle() { return Game::Controls::InputControl::Instance()->Module(); }
    static std::size_t Record(int stage) { return static_cast<std::size_t>(stage + 4); }

    TutorAirplaneController* tutor = nullptr;
    TutorialBController* tutorial = nullptr;
    std::vector<engine::GameObject*> panels;
    std::vector<engine::Button*> closes;
    std::vector<engine::GameObject*> objects;
    std::vector<std::pair<int, bool>> pauses;
    std::vector<Core::EventArgs> ends;
};

TEST_F(TutorialBTest, LeadsThroughAllFiveStagesToTheWin) {
    StartTutorial(CompanyTutorialType::TutorialB, -4);
    // A failed ASSERT inside a helper returns from that helper only, so the test has to ask for
    // the failure itself before it uses pointers the helper should have set.
    ASSERT_FALSE(HasFatalFailure());
    Build();
    ASSERT_FALSE(HasFatalFailure());
    bool saved = false;
    Game::Modes::GameEndSources::SetSaveRecord(GameMode::Company, [&saved] { saved = true; });

    for (int stage = -4; stage <= 0; ++stage) {
        SCOPED_TRACE(stage);
        if (stage == 0) {
            // The instructor waits after landing until the player lands at the repair point.
            for (int i = 0; i < 200; ++i) pilot->Frame();
            EXPECT_EQ(tutor->ActivateStateIndex(), -1);
            Game::ControlPoints::ControlPointSources::TutorialRepairPanelActivate();
        }
        ASSERT_TRUE(FlyUntilStage(stage, 130.0f));
        pilot->Frame();
        EXPECT_TRUE(panels[Record(stage)]->activeSelf());
        EXPECT_TRUE(objects[Record(stage)]->activeSelf());
        if (stage > -4) {
            EXPECT_FALSE(objects[Record(stage - 1)]->activeSelf()) << "the last stage's objects go off";
        }
        // The panel freezes the player's airplane through the hub, while onPaused reports the same
        // pause together with its stage number.
        EXPECT_TRUE(Hub().IsPaused());
        ASSERT_FALSE(pauses.empty());
        EXPECT_EQ(pauses.back(), std::make_pair(stage, true));
        EXPECT_EQ(BombsLocked(), stage != -2);
        EXPECT_EQ(FireLocked(), stage != -2);

        // The instructor holds while the panel is up.
        const glm::vec3 held = tutor->transform().position();
        for (int i = 0; i < 50; ++i) pilot->Frame();
        EXPECT_EQ(tutor->transform().position(), held);

        closes[Record(stage)]->Click();
        EXPECT_FALSE(panels[Record(stage)]->activeSelf());
        EXPECT_FALSE(Hub().IsPaused());
        EXPECT_EQ(pauses.back(), std::make_pair(stage, false));
        if (stage == -4) {
            EXPECT_NEAR(Throttle(), 1.0f, 1e-4f) << "forced full";
            // The pilot asks for zero, but the Force lock of stage -4 keeps the value at 1. In
            // stage -3 the same kind of request gets through.
            pilot->SetThrottle(0.0f);
            EXPECT_NEAR(Throttle(), 1.0f, 1e-4f) << "the throttle is locked in this stage";
        }
        if (stage == -3) {
            pilot->SetThrottle(0.3f);
            EXPECT_LT(Throttle(), 0.9f) << "free again";
        }
        if (stage == -1) {
            EXPECT_LT(Throttle(), 0.05f) << "forced idle for the landing";
        }
        Hub().SetIsPaused(true);  // the range has no sky to fly the stage in: the airplane waits on the runway
        for (int i = 0; i < 10; ++i) pilot->Frame();
        // The instructor moves although the hub is paused here, so its hold follows the tutorial's
        // panel and not the pause of the player's airplane.
        EXPECT_NE(tutor->transform().position(), held) << "the instructor flies on";
        Hub().SetIsPaused(false);
    }

    // After stage 0 no panel is left to close, so frames alone must bring the end event, within
    // 6000 frames or 120 s.
    for (int i = 0; i < 6000 && ends.empty(); ++i) pilot->Frame();
    ASSERT_EQ(ends.size(), 1u);
    EXPECT_EQ(std::any_cast<GameEndType>(ends[0][0]), GameEndType::TutorialWin);
    EXPECT_TRUE(std::any_cast<bool>(ends[0][1]));
    EXPECT_FALSE(Game::Modes::GameEndActionAt(ends[0], 2)) << "no action before the panel opens";
    // The event carries the end type, a flag and two optional actions. The one at index 3 is meant
    // for the time after the panel has opened; with no end panel in this scene, the test calls it
    // by hand.
    const auto shown = Game::Modes::GameEndActionAt(ends[0], 3);
    ASSERT_TRUE(shown);
    shown();
    EXPECT_TRUE(saved) << "the level duration is saved after the panel opened";
    EXPECT_TRUE(Hub().IsPaused());
    // The closing pause is reported with number 1, one past the last stage.
    EXPECT_EQ(pauses.back(), std::make_pair(1, true));
}

TEST_F(TutorialBTest, BetweenStagesNothingIsLockedAndTheInstructorsStageReachesTheGates) {
    StartTutorial(CompanyTutorialType::TutorialB, -4);
    ASSERT_FALSE(HasFatalFailure());
    Build();
    ASSERT_FALSE(HasFatalFailure());
    // The first record does lock bombs, but no record applies until a frame has given the
    // instructor a stage.
    EXPECT_FALSE(tutorial->GetButtonLockerState(ButtonLockerType::Bomb)) << "no stage yet";
    pilot->Frame();
    EXPECT_EQ(Game::ControlPoints::ControlPointSources::InstructorStage(), std::optional<int>(-4));
    EXPECT_TRUE(tutorial->GetButtonLockerState(ButtonLockerType::Bomb));
    EXPECT_FALSE(tutorial->GetButtonLockerState(ButtonLockerType::EngineBoost)) << "not in the stage's list";
    // No frame follows this call, so the locks and the stage's objects must react to the index
    // change at once.
    tutor->SetActivateStateIndex(std::nullopt);
    EXPECT_FALSE(tutorial->GetButtonLockerState(ButtonLockerType::Bomb));
    EXPECT_FALSE(objects[Record(-4)]->activeSelf());
}

// Two entries for Fire with opposite values leave no single answer for the lock, so Initialize
// must throw. The test makes its own bare controller, because Build would add valid records.
TEST_F(TutorialBTest, AStageListingALockerTwiceIsAnErrorAtStart) {
    StartTutorial(CompanyTutorialType::TutorialB, -4);
    ASSERT_FALSE(HasFatalFailure());
    auto* object = Make("TutorialB");
    auto* tutorialB = object->AddComponent<TutorialBController>();
    tutorialB->tutorialType = CompanyTutorialType::TutorialB;
    Game::Tutorials::TutorialBStateInfo record;
    record.lockers = {{ButtonLockerType::Fire, true}, {ButtonLockerType::Fire, false}};
    tutorialB->stateInfo.push_back(record);
    EXPECT_THROW(tutorialB->Initialize(), std::invalid_argument);
}

}  // namespace
