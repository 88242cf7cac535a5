/*
 * Sets the player airplane down on a runway twice and checks what the gravity lock does to its
 * body. The lock counts contacts with bodies tagged as airplane; the second contact stops the
 * airplane and lowers its gravity, provided the Gravitation modifier is on. SetUp builds the
 * runway and the airplane apart from each other, and TouchDown and LiftOff then move the body
 * directly, so the number of contacts is exact.
 */
#include "gameplay/control_points/GravityLockEventer.h"

#include <filesystem>
#include <string>

#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/Physics2D.h"
#include "engine/physics/Physics2DSettings.h"
#include "engine/physics/Rigidbody2D.h"
#include "foundation/launch/GameParams.h"
#include "tests/gameplay/levels/LevelsFixture.h"

namespace levels_test {
namespace {

using ::Game::Params::GameModifierTypes;

/// A runway's gravity lock under the loaded player airplane (gravity scale 1), which the test sets down on it and
/// lifts off again.
class GravityLockEventerTest : public LevelsFixture {
public:
    void SetUp() override {
        LevelsFixture::SetUp();
        engine::Physics2D::Setup(engine::Physics2DSettings::Load(std::filesystem::path(WINGLINE_SOURCE_DIR) / "assets" /
                                                                 "settings" / "Physics2D.json"));
        LaunchCompany(CompanyMode::Base, 1);
        Launch().Modifiers().Initialize();
        auto* runway = Make("Runway");
        runway->AddComponent<engine::BoxCollider2D>()->set_size({60.0f, 1.0f});
        lock = runway->AddComponent<CP::GravityLockEventer>();
        BuildPlayer(0, 0, 0, {}, R"("gravityScale": 1)");
        player->set_tag(std::string(::Game::Params::TagInfo::airplane));
        // Starts 10 units up, clear of the runway, whose top is at 0.5, so loading adds no
        // contact.
        controller->Initialize({0.0f, 10.0f}, 0.0f, glm::vec2(0.0f));
        ASSERT_TRUE(Game::Airplane::Controls::Controllers::MainAirplaneControlHelper::IsLoaded());
    }
    /// The airplane set on the runway (its box just overlapping it) rolling and turning, for one step.
    void TouchDown() {
        body_->set_position({0.0f, 0.98f});
        // Rolling and turning give the lock something to stop; a resting airplane would pass the
        // zero checks anyway.
        body_->set_velocity({6.0f, 0.0f});
        body_->set_angularVelocity(1.0f);
        Step();
    }
    void LiftOff() {
        // The contact has to end during these steps, or the next touch-down would not count as a
        // new one.
        body_->set_position({0.0f, 10.0f});
        Step(2);
    }

    CP::GravityLockEventer* lock = nullptr;
};

TEST_F(GravityLockEventerTest, TheSecondTouchDownNearlyRemovesGravityAndStopsTheAirplaneOnlyWithTheModifier) {
    for (const bool gravitation : {true, false}) {
        SCOPED_TRACE(gravitation);
        // Rebuilds the whole world for each round, so the count starts from zero. The framework's
        // own SetUp and TearDown still pair up around this call.
        TearDown();
        SetUp();
        Launch().Modifiers().SetItem(GameModifierTypes::Gravitation, gravitation);

        TouchDown();
        EXPECT_EQ(lock->Count(), 1);
        EXPECT_FLOAT_EQ(body_->gravityScale(), 1.0f) << "the first contact only counts";
        EXPECT_GT(body_->velocity().x, 1.0f);
        LiftOff();

        TouchDown();
        // The contact is counted in both rounds; the modifier decides just whether the lock acts
        // on it.
        EXPECT_EQ(lock->Count(), 2);
        if (gravitation) {
            EXPECT_FLOAT_EQ(body_->gravityScale(), CP::GravityLockEventer::kLockedGravityScale);
            EXPECT_EQ(body_->velocity(), glm::vec2(0.0f));
            EXPECT_EQ(body_->angularVelocity(), 0.0f);
        } else {
            EXPECT_FLOAT_EQ(body_->gravityScale(), 1.0f);
            EXPECT_GT(body_->velocity().x, 1.0f);
        }
    }
}

TEST_F(GravityLockEventerTest, BodiesNotTaggedAirplaneDoNotCount) {
    Launch().Modifiers().SetItem(GameModifierTypes::Gravitation, true);
    // Retagged after loading, so the body and its contacts are the same as in the other test and
    // the tag alone makes the difference.
    player->set_tag("Untagged");
    TouchDown();
    LiftOff();
    TouchDown();
    EXPECT_EQ(lock->Count(), 0);
    EXPECT_FLOAT_EQ(body_->gravityScale(), 1.0f);
}

}  // namespace
}  // namespace levels_test
