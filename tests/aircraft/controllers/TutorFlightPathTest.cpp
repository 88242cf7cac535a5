/*
 * Checks the path that moves the instructor through its stages. Sampling is tested alone on small
 * hand-made paths, then the asset template is flown from the first stage to the end of the landing
 * and its position is compared with the keys of those stages.
 */
#include "aircraft/controllers/TutorFlightPath.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "aircraft/controllers/TutorAirplaneController.h"
#include "engine/animation/Animator.h"
#include "engine/core/Transform.h"
#include "engine/scene/AssetFolder.h"
#include "engine/scene/Instantiate.h"
#include "engine/scene/Resources.h"
#include "tests/support/EngineFixture.h"

namespace {

using namespace Game::Airplane::Controls::Controllers;
using Key = TutorFlightPath::Key;

TEST(TutorFlightPathSample, PosesAreInterpolatedBetweenKeysAndHeldBeyondThem) {
    // Poses between two keys are linear in time. At 0.25, halfway to the second key, this gives
    // (50, 25) and 5 degrees; at 0.75, halfway from (100, 50) to (300, 50), it gives (200, 50),
    // and the angle passes through 0.
    const TutorFlightPath::StatePath path{"Stage", {{0.0f, {0, 0}, 0}, {0.5f, {100, 50}, 10}, {1.0f, {300, 50}, -10}}};
    struct Case {
        float time;
        glm::vec2 position;
        float euler;
    };
    for (const Case c : {Case{-1.0f, {0, 0}, 0}, Case{0.0f, {0, 0}, 0}, Case{0.25f, {50, 25}, 5},
                         Case{0.75f, {200, 50}, 0}, Case{1.0f, {300, 50}, -10}, Case{3.0f, {300, 50}, -10}}) {
        SCOPED_TRACE(c.time);
        const Key pose = TutorFlightPath::Sample(path, c.time);
        EXPECT_NEAR(pose.position.x, c.position.x, 1e-4f);
        EXPECT_NEAR(pose.position.y, c.position.y, 1e-4f);
        EXPECT_NEAR(pose.euler, c.euler, 1e-4f);
    }
    // A single key leaves nothing to interpolate with, so its pose is held.
    const TutorFlightPath::StatePath single{"Stage", {{0.3f, {7, 8}, 2}}};
    EXPECT_EQ(TutorFlightPath::Sample(single, 0.9f).position, glm::vec2(7, 8));
}

class TutorFlightPathTest : public testing_support::EngineFixture {
public:
    void SetUp() override {
        EngineFixture::SetUp();
        engine::AssetFolder::SetRoot((std::filesystem::path(WINGLINE_SOURCE_DIR) / "assets").string());
    }
    // The runtime goes first, while the cached resources and the asset root that its objects came
    // from are still in place.
    void TearDown() override {
        runtime.reset();
        engine::Resources::ClearCache();
        engine::AssetFolder::ResetRoot();
        EngineFixture::TearDown();
    }
};

TEST_F(TutorFlightPathTest, TheInstructorFollowsEachStagesPathAndHoldsWhileWaiting) {
    auto* tutor = engine::Instantiate(engine::Resources::Load("Bots/Tutor"))->GetComponent<TutorAirplaneController>();
    auto* path = tutor->GetComponent<TutorFlightPath>();
    ASSERT_NE(path, nullptr);
    EXPECT_EQ(path->paths.size(), TutorAirplaneController::StateTriggers().size());
    tutor->Initialize(-4);
    Step(2);
    const glm::vec3 start = tutor->transform().position();
    const auto& forsage = path->paths.front();
    // Two steps have already moved the tutor along the path, hence the wide tolerance.
    EXPECT_NEAR(start.x, forsage.keys.front().position.x, 5.0f);
    Advance(10.0f);
    const glm::vec3 middle = tutor->transform().position();
    EXPECT_GT(middle.x, start.x);
    // Through all four stages to the end of the landing, where it waits for the tutorial.
    Advance(333.0f);
    EXPECT_EQ(tutor->GetComponent<engine::Animator>()->currentStateName(0), "Waiting");
    const auto& landing = path->paths[3];
    // The index relies on the paths being listed in stage order, so the name is checked before the
    // keys are used.
    ASSERT_EQ(landing.state, "Landing");
    const glm::vec3 end = tutor->transform().position();
    EXPECT_NEAR(end.x, landing.keys.back().position.x, 1.0f);
    EXPECT_NEAR(end.y, landing.keys.back().position.y, 1.0f);
    Advance(10.0f);
    // Exact equality: while waiting, the pose is held and does not drift.
    EXPECT_EQ(tutor->transform().position(), end);
}

}  // namespace
