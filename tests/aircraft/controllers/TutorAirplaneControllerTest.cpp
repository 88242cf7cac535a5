/*
 * Runs the instructor's tutorial stages on the project's own animator and template assets, with
 * recorders on its signals. Initialize picks a stage by index, which sets an animator trigger; the
 * stages from -4 to -1 then follow one another, while take-off, index 0, has to be requested and
 * completes the study. Other tests cover unknown indices, a failed manual check, holding the
 * animator during a pause, and the pointer placed on the player.
 */
#include "aircraft/controllers/TutorAirplaneController.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <optional>
#include <sstream>
#include <stdexcept>
#include <utility>
#include <vector>

#include "aircraft/controllers/TutorSources.h"
#include "engine/animation/Animator.h"
#include "engine/core/Transform.h"
#include "tests/aircraft/controllers/BotFixture.h"

namespace {

namespace fs = std::filesystem;
using namespace Game::Airplane::Controls::Controllers;
using Stage = std::optional<std::int32_t>;

// Reads the whole file into a string. A file that cannot be opened gives an empty string without
// an error here.
std::string ReadAsset(const std::string& relative) {
    std::ifstream file(fs::path(WINGLINE_SOURCE_DIR) / "assets" / relative);
    std::stringstream text;
    text << file.rdbuf();
    return text.str();
}

/// The instructor of the assets, its stages' lengths in the test's animator: stage -4 20 s, -3 20 s, -2 30 s,
/// -1 40 s, 0 30 s.
class TutorAirplaneControllerTest : public bots_test::BotFixture {
public:
    // The assets are copied into the fixture's folder, so a change to the real stages or their
    // timing shows up in these tests.
    void SetUp() override {
        BotFixture::SetUp();
        fs::create_directories(folder / "data");
        std::ofstream(folder / "data/TutorAnimator.json") << ReadAsset("data/TutorAnimator.json");
        std::ofstream(folder / "data/BotPropellerAnimator.json") << ReadAsset("data/BotPropellerAnimator.json");
        WriteTemplate("Bots/Tutor", ReadAsset("resources/Bots/Tutor.json"));
    }
    // Listeners are connected before the caller runs Initialize, so the first stage is recorded
    // too. Each call points animator at the newest tutor, while sets and completed go on
    // collecting from earlier ones.
    TutorAirplaneController* Tutor(const std::string& path = "Bots/Tutor") {
        auto prefab = engine::Resources::Load(path);
        EXPECT_TRUE(prefab);
        auto* tutor = engine::Instantiate(prefab)->GetComponent<TutorAirplaneController>();
        animator = tutor->GetComponent<engine::Animator>();
        tutor->onStateSet.Connect([this](Stage from, Stage to) { sets.emplace_back(from, to); });
        tutor->onStudyCompleted.Connect([this] { ++completed; });
        return tutor;
    }
    std::string State() const { return animator->currentStateName(0); }

    engine::Animator* animator = nullptr;
    std::vector<std::pair<Stage, Stage>> sets;
    int completed = 0;
};

TEST_F(TutorAirplaneControllerTest, EachStageSetsItsTrigger) {
    const std::pair<std::int32_t, const char*> stages[] = {
        {-4, "Forsage"}, {-3, "Joystick"}, {-2, "Attack"}, {-1, "Landing"}, {0, "TakeOff"}};
    for (const auto& [index, state] : stages) {
        SCOPED_TRACE(index);
        // The trigger is named after the state with "Stage" added, as in "ForsageStage" for the
        // state "Forsage".
        EXPECT_EQ(TutorAirplaneController::StateTriggers().at(index), std::string(state) + "Stage");
        auto* tutor = Tutor();
        tutor->Initialize(index);
        Step();
        EXPECT_EQ(State(), state);
        EXPECT_EQ(tutor->ActivateStateIndex(), index);
        runtime->Destroy(&tutor->gameObject());
        Step();
    }
}

TEST_F(TutorAirplaneControllerTest, TheStagesRunFromForsageToLandingAndTakeOffCompletesTheStudy) {
    auto* tutor = Tutor();
    tutor->Initialize(-4);
    // The first three terms carry the tutor through Forsage, Joystick and Attack, and the last
    // second falls inside Landing.
    Advance(68.0f + 60.0f + 90.0f + 1.0f);
    EXPECT_EQ(State(), "Landing");
    Advance(125.0f);
    // Landing finished: the tutorial itself moves on to take-off.
    EXPECT_EQ(State(), "Waiting");
    EXPECT_EQ(completed, 0);
    // The first change starts from no stage at all, so its left side is empty. Waiting adds no
    // entry, because it is an animator state without a stage of its own.
    const std::vector<std::pair<Stage, Stage>> expected{
        {std::nullopt, -4}, {-4, -3}, {-3, -2}, {-2, -1}};
    EXPECT_EQ(sets, expected);
    tutor->SetAnimationState(TutorAirplaneController::TAKEOFF_STATE_INDEX);
    Advance(111.0f);
    EXPECT_EQ(completed, 1);
    EXPECT_EQ(sets.back(), (std::pair<Stage, Stage>{-1, 0}));
}

TEST_F(TutorAirplaneControllerTest, AnUnmappedStageIsAnErrorAndChangesNothing) {
    auto* tutor = Tutor();
    tutor->Initialize(-3);
    for (std::int32_t index : {-5, 1, 100}) {
        SCOPED_TRACE(index);
        EXPECT_THROW(tutor->SetAnimationState(index), std::out_of_range);
        EXPECT_FALSE(tutor->TrySetAnimationState(index));
        EXPECT_EQ(tutor->ActivateStateIndex(), -3);
    }
    EXPECT_TRUE(tutor->TrySetAnimationState(-2));
    // One change from Initialize and one from the valid index; the six rejected calls added none.
    EXPECT_EQ(sets.size(), 2u);
    // Clearing the stage is a valid change and is reported like the others.
    tutor->SetActivateStateIndex(std::nullopt);
    EXPECT_EQ(sets.back(), (std::pair<Stage, Stage>{-2, std::nullopt}));
}

TEST_F(TutorAirplaneControllerTest, AFailedManualCheckStopsEveryStageFromMovingOn) {
    bool alive = false;
    TutorSources::SetManualCheck([&alive] { return alive; });
    for (std::int32_t index : {-4, 0}) {
        SCOPED_TRACE(index);
        auto* tutor = Tutor();
        tutor->Initialize(index);
        // Longer than either stage needs to finish: Forsage is over within 69 s and take-off
        // completes within 111 s in the other tests.
        Advance(115.0f);
        EXPECT_EQ(completed, 0);
        EXPECT_EQ(tutor->ActivateStateIndex(), index);
        runtime->Destroy(&tutor->gameObject());
        Step();
    }
}

TEST_F(TutorAirplaneControllerTest, AStageStartingWhileThePlayerIsPausedHoldsTheAnimatorUntilContinued) {
    MakePlayer(0.0f);
    Step();
    auto* tutor = Tutor();
    tutor->Initialize(-4);
    Advance(5.0f);
    playerHub->SetIsPaused(true);
    // Forsage began before the pause and goes on playing through it, since the hold is applied
    // when a stage starts. After 5 + 64 = 69 s the next stage has begun.
    Advance(64.0f);
    // Forsage ended while paused: the joystick stage started and holds.
    EXPECT_EQ(State(), "Joystick");
    EXPECT_EQ(animator->speed, 0.0f);
    // The speed from before the hold is saved under the index of the stage that was held, and only
    // that index can release it.
    EXPECT_EQ(tutor->SavedSpeeds(), (std::map<std::int32_t, float>{{-3, 1.0f}}));
    Advance(60.0f);
    EXPECT_EQ(State(), "Joystick");
    tutor->ContinueAnimator(-2);  // nothing saved under it
    EXPECT_EQ(animator->speed, 0.0f);
    tutor->ContinueAnimator(-3);
    EXPECT_EQ(animator->speed, 1.0f);
    EXPECT_TRUE(tutor->SavedSpeeds().empty());
    playerHub->SetIsPaused(false);
    Advance(61.0f);
    EXPECT_EQ(State(), "Attack");
}

TEST_F(TutorAirplaneControllerTest, ThePointerAppearsOnThePlayerOnceItIsLoaded) {
    // The template is inactive, so finding the pointer active later shows that the tutor switched
    // it on.
    WriteTemplate("UI/TutorPointer", R"({"name": "TutorPointer", "active": false})");
    std::string tutorJson = ReadAsset("resources/Bots/Tutor.json");
    const std::string field = R"("type": "Game::Airplane::Controls::Controllers::TutorAirplaneController",)";
    // The new field goes right after the controller's type, which puts it in the same component.
    // The searched text must match the asset exactly, spaces and comma included.
    tutorJson.insert(tutorJson.find(field) + field.size(), R"("pointerPrefab": {"obj": "UI/TutorPointer"},)");
    WriteTemplate("Bots/PointingTutor", tutorJson);
    std::vector<std::string> shown;
    TutorSources::SetPointer([&shown](engine::GameObject& pointer, engine::GameObject& target) {
        shown.push_back(pointer.name() + " -> " + target.name());
    });
    auto* player = MakePlayer(30.0f, 80.0f);
    auto* tutor = Tutor("Bots/PointingTutor");
    tutor->Initialize(-4);
    tutor->Initialize(-2);  // started again at a later checkpoint: still one pointer
    // The player exists but does not count as loaded yet, so no pointer may appear.
    Advance(1.0f);
    EXPECT_EQ(tutor->Pointer(), nullptr);
    MainAirplaneControlHelper::SetIsLoaded(true);
    Step(2);
    auto* pointer = tutor->Pointer();
    ASSERT_NE(pointer, nullptr);
    EXPECT_EQ(pointer->transform().parent(), &player->transform());
    EXPECT_EQ(pointer->transform().position(), glm::vec3(30.0f, 80.0f, 0.0f));
    EXPECT_TRUE(pointer->activeSelf());
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_EQ(player->transform().childCount(), 1u);
    // Only the part from the arrow on is compared, which leaves the name of the pointer instance
    // open.
    EXPECT_EQ(shown.front().substr(shown.front().find(" -> ")), " -> " + tutor->gameObject().name());
}

}  // namespace
