/*
 * Checks the path from calls on the progress record to the analytics service, with the manager
 * component registered in between. The tests call the record's event and statistics members and
 * read what arrived, so duplicates, sign-in, developer mode and the minute limit are checked
 * together with the final event names.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "foundation/settings/GameSettings.h"
#include "services/analytics/FirebaseManager.h"
#include "tests/services/ServicesFixture.h"

namespace {

using Services::Analytics::FirebaseManager;

// The progress record's analytics calls reach the events through the registered manager.
class FirebaseManagerTest : public services_test::ServicesFixture {
protected:
    // The base set-up comes first because the manager is attached to an object made with the
    // fixture's help.
    void SetUp() override {
        ServicesFixture::SetUp();
        Make("FirebaseManager")->AddComponent<FirebaseManager>();
    }
    Settings::Game::Models::FirebaseEventsInfo& Events() { return Progress().firstRunInfo.firebaseEventsInfo; }
};

// Three calls give two events, since a repeated name counts once. Unlike checkpoints, these
// milestones go out while signed out.
TEST_F(FirebaseManagerTest, AMilestoneIsSentOnceAndAlsoWithoutSignIn) {
    gameService->loggedIn = false;
    Events().RegisterEvent("freeMode");
    Events().RegisterEvent("freeMode");
    Events().RegisterEvent("run");
    EXPECT_EQ(analytics->events, (std::vector<std::string>{"freeMode", "run"}));
}

TEST_F(FirebaseManagerTest, ACheckpointSendsItsEventsInOrderOnceAndNotLaterWhenItWasNotSignedIn) {
    const bool boosters = Progress().splitTestInfo.UseBoostersSplit();
    ASSERT_TRUE(boosters) << "a new record runs the booster split test";
    // The booster and the tutorial variant are read from the new record, not set by the test, so
    // the expected names are worked out from whatever it holds.
    const auto booster = Progress().boostersInfo.SplitTestType();
    ASSERT_TRUE(booster.has_value());
    std::string name = Settings::EnumName(*booster);
    // The cast to unsigned char is needed because std::tolower is undefined for negative char
    // values.
    for (auto& ch : name) ch = static_cast<char>(std::tolower(static_cast<unsigned char>(ch)));
    const std::string tutorial =
        Progress().gameModeInfos.companyModeInfo.TutorialType() == ::Game::Params::CompanyTutorialType::TutorialA
            ? "tut_A_test_progress"
            : "tut_B_test_progress";

    // Two calls for checkpoint 5 must give four events, not eight, in exactly this order.
    Events().RegisterCheckPointEvent(5);
    Events().RegisterCheckPointEvent(5);
    EXPECT_EQ(analytics->events, (std::vector<std::string>{"checkpoint_progress(progress_checkpoint=Company_5)",
                                                           name + "_retention_test(progress_checkpoint=Company_5)",
                                                           "enemy_planes_progress(progress_checkpoint=Company_5)",
                                                           tutorial + "(progress_checkpoint=Company_5)"}));

    // Checkpoint 0 has not been reported before, so its silence after the sign-in comes from the
    // signed-out call having used it up, not from the calls for 5.
    analytics->events.clear();
    gameService->loggedIn = false;
    Events().RegisterCheckPointEvent(0);
    gameService->loggedIn = true;
    Events().RegisterCheckPointEvent(0);
    EXPECT_TRUE(analytics->events.empty()) << "reported while signed out, so never sent";
}

// Twelve calls make one minute, so 12 calls give m_1 and 1080 / 12 = 90 gives m_90, the last
// minute that is sent.
TEST_F(FirebaseManagerTest, PlayTimeSendsEachWholeMinuteUpToNinety) {
    auto& statistics = Progress().statistics;
    for (int call = 1; call <= 12; ++call) statistics.UpdateInGameTime();
    EXPECT_EQ(analytics->events, (std::vector<std::string>{"in_game_time(simulation_time=m_1)"}));
    for (int call = 13; call <= 1080; ++call) statistics.UpdateInGameTime();
    ASSERT_EQ(analytics->events.size(), 90u);
    EXPECT_EQ(analytics->events.back(), "in_game_time(simulation_time=m_90)");
    statistics.UpdateInGameTime();
    EXPECT_EQ(analytics->events.size(), 90u);
}

TEST_F(FirebaseManagerTest, ADeveloperSendsNoProgressEvents) {
    Progress().playerInfo.SetIsDeveloper(true);
    Events().RegisterEvent("run");
    Events().RegisterCheckPointEvent(3);
    // Twelve calls would send m_1 for an ordinary player, so the empty list also covers the
    // play-time event.
    for (int call = 0; call < 12; ++call) Progress().statistics.UpdateInGameTime();
    EXPECT_TRUE(analytics->events.empty());
}

}  // namespace
