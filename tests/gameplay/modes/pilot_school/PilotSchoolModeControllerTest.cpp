// The pilot school's lesson on the game scene, flown by the test pilot: take off from the start area, fly to the
// school's runway along the glide path and land. The touch-down vertical speed is captured at the first contact,
// the successful landing fixes it and ends the lesson; the contacts of the start and those after the landing
// change nothing.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <deque>
#include <optional>

#include "aircraft/armor/CrashSources.h"
#include "aircraft/controllers/MainAirplaneController.h"
#include "engine/core/GameObject.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "gameplay/modes/GameOverChecker.h"
#include "gameplay/modes/pilot_school/GlissadeController.h"
#include "gameplay/modes/pilot_school/PilotSchoolModeController.h"
#include "gameplay/display/EndPanelSources.h"
#include "tests/gameplay/modes/ModeFlightFixture.h"

namespace modes_test {
namespace {

using Game::Modes::PilotSchool::GlissadeController;
using Game::Modes::PilotSchool::PilotSchoolModeController;

/// Notes the school's read-outs and the first caught speed with the airplane's sink rate at that frame.
class CaptureProbe : public engine::Behaviour {
public:
    engine::Ref<engine::Rigidbody2D> airplane;
    std::vector<float> readOuts;
    std::optional<float> firstCatch;
    /// The displayed vertical speeds of the 0.34 s before the first catch (the read-out's period and a step).
    std::deque<float> sinkBefore;

protected:
    void FixedUpdate() override {
        auto* school = PilotSchoolModeController::Instance();
        if (!school) return;
        if (readOuts.empty() || readOuts.back() != school->DivingSpeed()) readOuts.push_back(school->DivingSpeed());
        if (firstCatch) return;
        firstCatch = school->FixedDivingSpeed();
        if (firstCatch) return;
        if (auto* body = airplane.Get()) sinkBefore.push_back(body->velocity().y * 9.72f);
        if (sinkBefore.size() > 17) sinkBefore.pop_front();
    }
};

class PilotSchoolFlightTest : public ModeFlightFixture {};

TEST_F(PilotSchoolFlightTest, TheTouchDownSpeedIsCaughtAtTheLandingAndFixedByIt) {
    fatalExceptions = true;
    const int landings = Progress().gameModeInfos.pilotSchoolModeInfo.SuccessfulLandings();
    Fly(GameMode::PilotSchool);
    auto* school = PilotSchoolModeController::Instance();
    ASSERT_NE(school, nullptr);
    // The airplane is placed above the start runway and drops onto it: those contacts come in the first 3 s.
    Wait(2.8f);
    EXPECT_TRUE(school->IsFixed());
    EXPECT_FALSE(school->FixedDivingSpeed().has_value()) << "nothing is caught in the first 3 s";
    Wait(0.4f);
    EXPECT_FALSE(school->IsFixed());
    EXPECT_FALSE(school->FixedDivingSpeed().has_value());
    Settle();

    ASSERT_TRUE(pilot->TakeOffRun());
    ASSERT_TRUE(
        pilot->FlyUntil([this] { pilot->HoldHeight(40.0f); }, [this] { return pilot->Position().x > 1950.0f; }, 300.0f))
        << "at " << pilot->Position().x;
    // In the air the read-out follows the vertical speed (displayed units) every 0.3 s.
    EXPECT_NEAR(school->DivingSpeed(), pilot->Velocity().y * 9.72f, 0.35f * 9.72f * 9.81f);
    EXPECT_FALSE(school->FixedDivingSpeed().has_value()) << "no contact in flight";

    // The first contact of the landing is caught, with the read-out of that moment.
    auto* probe = engine::GameObject::Find("Airplane")->AddComponent<CaptureProbe>();
    probe->airplane = engine::Ref<engine::Rigidbody2D>(&pilot->Body());
    ASSERT_TRUE(pilot->Land(restY, restPitch)) << "at " << pilot->Position().x;
    ASSERT_TRUE(pilot->FlyUntil([this] { pilot->Frame(); }, [this] { return !ends.empty(); },
                                2.0f * Game::Modes::GameOverChecker::kCheckPeriod))
        << "the lesson did not end";
    ASSERT_TRUE(probe->firstCatch.has_value()) << "the landing was never caught";
    const float readOutAtContact = *probe->firstCatch;
    ASSERT_FALSE(probe->sinkBefore.empty());
    const auto [slowest, fastest] = std::minmax_element(probe->sinkBefore.begin(), probe->sinkBefore.end());
    ASSERT_EQ(ends.size(), 1u);
    EXPECT_EQ(ends[0].type, Game::Modes::GameEndType::PilotSchool);
    EXPECT_TRUE(ends[0].success);
    EXPECT_GT(pilot->Position().x, 2200.0f) << "on the school's runway";
    EXPECT_EQ(Progress().gameModeInfos.pilotSchoolModeInfo.SuccessfulLandings(), landings + 1);

    // The speed that stays is the one of a later contact during the roll-out or the first, but always a read-out
    // of a sinking airplane no older than 0.3 s at the first contact, and the landing fixed it.
    ASSERT_TRUE(school->FixedDivingSpeed().has_value());
    EXPECT_TRUE(school->IsFixed());
    EXPECT_LT(readOutAtContact, -1.0f) << "sinking at the touch-down";
    EXPECT_GE(readOutAtContact, *slowest - 0.01f) << "a read-out at most 0.3 s old";
    EXPECT_LE(readOutAtContact, *fastest + 0.01f) << "a read-out at most 0.3 s old";
    const float fixed = *school->FixedDivingSpeed();
    EXPECT_NE(std::find(probe->readOuts.begin(), probe->readOuts.end(), fixed), probe->readOuts.end())
        << "the fixed speed is one of the read-outs";
    Game::Fight::Armor::CrashSources::CatchDivingSpeed();
    Wait(1.0f);
    Game::Fight::Armor::CrashSources::CatchDivingSpeed();
    EXPECT_EQ(school->FixedDivingSpeed(), std::optional<float>(fixed)) << "later contacts change nothing";
    EXPECT_EQ(Game::Display::EndPanelSources::PilotSchoolDivingSpeed(), std::optional<float>(fixed))
        << "the end panel shows the school's speed";
    EXPECT_EQ(log->Count(engine::LogType::Exception), 0u);
}

TEST_F(PilotSchoolFlightTest, TheReadOutTheTutorialPanelAndTheGlidePathAtTheStart) {
    Progress().gameModeInfos.pilotSchoolModeInfo.SetIsTutorialCompleted(false);
    Fly(GameMode::PilotSchool);
    auto* school = PilotSchoolModeController::Instance();
    ASSERT_NE(school, nullptr);
    auto* glide = runtime->FindObjectOfType<GlissadeController>();
    ASSERT_NE(glide, nullptr);
    ASSERT_EQ(glide->points.size(), 10u);
    // The marks come one by one, 0.2 s apart, from the start of the scene.
    Wait(0.5f);
    int shown = 0;
    for (const auto& mark : glide->points) shown += mark.Get()->activeSelf() ? 1 : 0;
    EXPECT_GE(shown, 2);
    EXPECT_LE(shown, 4);
    Wait(2.0f);
    for (const auto& mark : glide->points) EXPECT_TRUE(mark.Get()->activeSelf());

    EXPECT_TRUE(school->modeInfoObject.Get()->activeSelf());
    auto* text = school->divingSpeedText.Get();
    ASSERT_NE(text, nullptr);
    // Standing on the runway: the read-out shows a vertical speed of about 0.
    EXPECT_EQ(text->text, PilotSchoolModeController::DivingSpeedText(school->DivingSpeed()));
    EXPECT_NEAR(school->DivingSpeed(), 0.0f, 0.5f);

    auto* panel = school->tutorialPanel.Get();
    ASSERT_NE(panel, nullptr);
    EXPECT_TRUE(panel->activeSelf()) << "the school's tutorial is not completed yet";
    auto* close = school->closeTutorialButton.Get();
    ASSERT_NE(close, nullptr);
    close->Click();
    EXPECT_FALSE(panel->activeSelf());
    EXPECT_FALSE(close->interactable);
    EXPECT_TRUE(Progress().gameModeInfos.pilotSchoolModeInfo.IsTutorialCompleted());
}

TEST(PilotSchoolDivingSpeedText, ASpaceThenOneDecimalWithTheSignInFront) {
    struct Case {
        float value;
        const char* text;
    };
    for (const auto& c : std::vector<Case>{{-15.63f, "- 15.6"},
                                           {12.34f, " 12.3"},
                                           {0.0f, " 0.0"},
                                           {-0.04f, " 0.0"},
                                           {-0.05f, "- 0.1"},
                                           {1234.56f, " 1234.6"},
                                           {-98765.4f, "- 98765.4"}}) {
        SCOPED_TRACE(c.value);
        EXPECT_EQ(PilotSchoolModeController::DivingSpeedText(c.value), c.text);
    }
}

}  // namespace
}  // namespace modes_test
