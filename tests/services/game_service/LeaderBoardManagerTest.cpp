/*
 * Drives the leaderboard component over a local game service and checks which results it
 * publishes, what it reports to the service and when its waiting requests end. The fixture
 * initializes the board without signing in and collects both result signals in vectors. Most tests
 * then call Connect, change the free mode record or request an update, and run frames before
 * reading the newest result. Answers arrive as frames run, so the order of request, Step and check
 * matters.
 */
#include "services/game_service/LeaderBoardManager.h"

#include <gtest/gtest.h>

#include "foundation/settings/CloudSettings.h"
#include "services/game_service/CloudSaveUiController.h"
#include "services/game_service/GpgsManager.h"
#include "tests/services/game_service/ServiceFixture.h"

namespace services_test {
namespace {

using namespace Services::GameService;
using engine::LogType;

class LeaderBoardManagerTest : public ServiceFixture {
public:
    void SetUp() override {
        ServiceFixture::SetUp();
        settings = MakeLoadedManager();
        board = Make("Board")->AddComponent<LeaderBoardManager>();
        board->Initialize();
        board->onSelfRecordResult.Connect([this](const SelfRecordResultArgs<float>& r) { selfResults.push_back(r); });
        board->onLeadersRecordResult.Connect(
            [this](const LeaderRecordResultArgs<float>& r) { leaderResults.push_back(r); });
    }
    /// Signs in over an empty saved game, so the service side is subscribed.
    void Connect() {
        // Connected before GpgsManager starts, so a load response raised in the ten frames below
        // is answered at once by running its handler.
        settings->onCloudLoadResponse.Connect([](const Settings::CloudLoadResponseArgs& args) {
            if (args.Handler) args.Handler();
        });
        Make("Gpgs")->AddComponent<GpgsManager>()->Initialize();
        Step(10);
        ASSERT_TRUE(GpgsManager::CloudSavesSynced());
        selfResults.clear();
    }
    // Looked up again on each call, so a test reaches the current record even after the settings
    // were replaced.
    static Settings::Game::Models::FreeModeInfo& FreeMode() {
        return Settings::MainSettingsManager::GameSettings().gameModeInfos.freeModeInfo;
    }
    /// The player's score on the service's board, or -1.
    std::int64_t BoardScore() {
        // The lambda writes to this local, so call this only while the scripted latency is short
        // enough for an answer within the two frames below. The value stays -1 when the player is
        // not among the first 100 entries.
        std::int64_t score = -1;
        service->LoadScores("distance", LeaderboardStart::TopScores, 100, LeaderboardCollection::Public,
                            LeaderboardTimeSpan::AllTime, [&](ScoreData d) {
                                for (const auto& e : d.scores)
                                    if (e.userId == "local-player") score = e.value;
                            });
        Step(2);
        return score;
    }
    const RequestIdentity self{"distance", RequestTypes::Self};

    Settings::MainSettingsManager* settings = nullptr;
    LeaderBoardManager* board = nullptr;
    std::vector<SelfRecordResultArgs<float>> selfResults;
    std::vector<LeaderRecordResultArgs<float>> leaderResults;
};

TEST_F(LeaderBoardManagerTest, WithoutTheServiceEveryRequestAwaitsThenFailsByTimeOut) {
    board->UpdateLeaderBoardWithId("other-board");
    EXPECT_TRUE(selfResults.empty());
    board->UpdateLeaderBoardWithId("distance");
    ASSERT_EQ(selfResults.size(), 1u);
    EXPECT_EQ(selfResults[0].Status, RequestStatuses::Await);
    EXPECT_EQ(selfResults[0].CurrentUserInfo.GetRank(), "--");
    ASSERT_EQ(leaderResults.size(), 1u);
    EXPECT_EQ(leaderResults[0].Status, RequestStatuses::Await);
    EXPECT_TRUE(log->Contains(LogType::Info, "SelfSync and LeadersSync requested"));
    EXPECT_EQ(board->AwaiterCount(), 2u);

    // 10.1 s is 505 frames of 0.02 s, enough for the own request to time out while the leaders
    // request still waits. That one fails within the next 5 s, so the two limits differ.
    Advance(10.1f);
    ASSERT_EQ(selfResults.size(), 2u);
    EXPECT_EQ(selfResults[1].Status, RequestStatuses::Fail);
    EXPECT_EQ(leaderResults.size(), 1u);
    Advance(5.0f);
    ASSERT_EQ(leaderResults.size(), 2u);
    EXPECT_EQ(leaderResults[1].Status, RequestStatuses::Fail);
    EXPECT_EQ(board->AwaiterCount(), 0u);
}

TEST_F(LeaderBoardManagerTest, RecordsAreReportedAsScoresRoundedHalfToEven) {
    Connect();
    struct Case {
        float kilometres;
        std::int64_t score;
    };
    // Times 100, the first two are 1212.5 and 1237.5, both exact in binary, so the ties go to the
    // even neighbours 1212 and 1238. The values rise because the service keeps a player's best
    // score; a lower one would not show in BoardScore.
    for (const Case& c : {Case{12.125f, 1212}, Case{12.375f, 1238}, Case{20.0f, 2000}}) {
        FreeMode().SetRecord(c.kilometres);
        Step(10);
        EXPECT_EQ(BoardScore(), c.score) << c.kilometres;
        EXPECT_TRUE(log->Contains(LogType::Info, "New Record [" + std::to_string(c.score) +
                                                     " / 100] of FreeMode distance was updated!"));
    }
    // after the report the own entry came back with its rank
    ASSERT_FALSE(selfResults.empty());
    EXPECT_EQ(selfResults.back().Status, RequestStatuses::Success);
    EXPECT_GT(selfResults.back().CurrentUserInfo.Rank, 0);
    EXPECT_FLOAT_EQ(selfResults.back().CurrentUserInfo.Value, 20.0f);
    EXPECT_FALSE(board->HasAwaiter(self));
}

TEST_F(LeaderBoardManagerTest, AHigherServiceScoreReplacesTheLocalRecordWithoutAReport) {
    // Talks to the service directly to put a score on the board before the manager signs in. The
    // two frames let this sign-in finish before the score is sent.
    service->Activate({});
    service->Authenticate([](bool, std::string) {});
    Step(2);
    service->ReportScore(4321, "distance", [](bool) {});
    Step(2);
    Connect();  // signing in fetches the own entry (onConnected)
    EXPECT_FLOAT_EQ(FreeMode().Record(), 43.21f);
    // The single call is the test's own from above, so taking over 43.21 as the record sent
    // nothing back.
    EXPECT_EQ(service->Calls(Operation::ReportScore), 1);
    board->UpdateLeaderBoardWithId("distance");
    Step(10);
    ASSERT_FALSE(selfResults.empty());
    EXPECT_EQ(selfResults.back().Status, RequestStatuses::Success);
    EXPECT_EQ(selfResults.back().CurrentUserInfo.GetValue(), "43.21");
}

TEST_F(LeaderBoardManagerTest, APlayerTheBoardNeverShowsIsReportedOnceAndResyncedOnce) {
    Connect();
    // With the player's entry left out of the pages, the manager cannot see its report arrive. The
    // count is still one after 30 frames, so the missing entry leads to no second report.
    service->script.hidePlayerFromPage = true;
    FreeMode().SetRecord(5.0f);
    Step(30);
    EXPECT_EQ(service->Calls(Operation::ReportScore), 1);
    EXPECT_TRUE(log->Contains(LogType::Warning, "[LeaderboardScoreData:] There is no current User ScoreInfo in response!"));
    EXPECT_TRUE(log->Contains(LogType::Error, "no further report"));
    EXPECT_EQ(selfResults.back().Status, RequestStatuses::Fail);
    EXPECT_FALSE(board->HasAwaiter(self));
}

TEST_F(LeaderBoardManagerTest, EqualScoresKeepTheRankAndInvalidPagesFail) {
    Connect();
    FreeMode().SetRecord(3.0f);
    Step(20);
    const int rank = selfResults.back().CurrentUserInfo.Rank;
    ASSERT_GT(rank, 0);
    board->UpdateLeaderBoardWithId("distance");
    Step(10);
    EXPECT_EQ(selfResults.back().Status, RequestStatuses::Success);
    EXPECT_EQ(selfResults.back().CurrentUserInfo.Rank, rank);

    // One update asks for the own page and the leaders page, and both come back invalid.
    service->script.failures[Operation::LoadScores] = ServiceStatus::InternalError;
    board->UpdateLeaderBoardWithId("distance");
    Step(10);
    EXPECT_TRUE(log->Contains(LogType::Error, "[LeaderboardScoreData:] Data is not valid!"));
    EXPECT_EQ(selfResults.back().Status, RequestStatuses::Fail);
    EXPECT_EQ(selfResults.back().CurrentUserInfo.Rank, rank) << "the value did not change: the rank stays";
    EXPECT_EQ(leaderResults.back().Status, RequestStatuses::Fail);
    EXPECT_EQ(board->AwaiterCount(), 0u);
}

TEST_F(LeaderBoardManagerTest, LeadersComeOrderedWithTheirNames) {
    Connect();
    board->UpdateLeaderBoardWithId("distance");
    Step(10);
    ASSERT_EQ(leaderResults.back().Status, RequestStatuses::Success);
    const auto& list = *leaderResults.back().OtherUsersInfo;
    ASSERT_EQ(list.size(), 5u);
    EXPECT_EQ(list[0].UserProfile.userName, "Red Baron");
    EXPECT_EQ(list[0].Rank, 1);
    EXPECT_EQ(list[0].ToString(), "IdentityInfo: [ID: \"seed-1\"];[Name: \"Red Baron\"];[Score: \"2543.21\"];[Rank: 1]");
    for (std::size_t i = 1; i < list.size(); ++i) EXPECT_LT(list[i - 1].Rank, list[i].Rank);
}

TEST_F(LeaderBoardManagerTest, ALateAnswerRemovesOnlyItsOwnAwaiter) {
    Connect();
    FreeMode().SetRecord(2.0f);
    Step(20);
    // Raised only after the record above had 20 frames to be reported, so that exchange still runs
    // with the short latency.
    service->script.latencyFrames = 400;  // an own-score page takes 8 s
    board->UpdateLeaderBoardWithId("distance");
    Advance(5.0f);
    board->UpdateLeaderBoardWithId("distance");  // restarts the wait: the newer page comes at 13 s
    Advance(3.5f);                               // the older page arrived at 8 s
    EXPECT_TRUE(board->HasAwaiter(self)) << "the older answer must not end the newer request's wait";
    EXPECT_EQ(selfResults.back().Status, RequestStatuses::Success);
    // The clock reaches 13.5 s, just past the newer page, which ends the second wait. Success
    // rather than Fail shows that it was no timeout.
    Advance(5.0f);
    EXPECT_FALSE(board->HasAwaiter(self));
    EXPECT_EQ(selfResults.back().Status, RequestStatuses::Success);
}

TEST_F(LeaderBoardManagerTest, AfterTheRecordsAreReplacedTheBoardFollowsTheNewRecord) {
    Connect();
    auto copy = Settings::CloudSettings::New();
    // RewriteLocal here and Clear below are each followed by a higher record than before, 7.5 and
    // then 9.0, so the best score on the board has to change: 750, then 900.
    Settings::MainSettingsManager::RewriteLocal(copy);
    Step(2);
    FreeMode().SetRecord(7.5f);
    Step(20);
    EXPECT_EQ(BoardScore(), 750);
    settings->Clear();
    Step(2);
    FreeMode().SetRecord(9.0f);
    Step(20);
    EXPECT_EQ(BoardScore(), 900);
}

TEST_F(LeaderBoardManagerTest, ASecondStartSubscribesNothingTwice) {
    Connect();
    board->Initialize();  // a game scene opened from the menu starts its services again
    // A doubled subscription would send this one record twice, which the call count would show.
    FreeMode().SetRecord(4.0f);
    Step(20);
    EXPECT_EQ(service->Calls(Operation::ReportScore), 1);
}

TEST_F(LeaderBoardManagerTest, SortIdIsRefusedWithEachClassesText) {
    auto* gpgs = Make("Gpgs")->AddComponent<GpgsManager>();
    auto* panels = Make("Panels")->AddComponent<CloudSaveUiController>();
    struct Case {
        const Core::IInitializableController* controller;
        const char* text;
    };
    // The texts differ by one exclamation mark and are compared exactly. A SortId that returns
    // instead of throwing reaches ADD_FAILURE, which records the failure and lets the loop go on.
    for (const Case& c : {Case{gpgs, "Unused"}, Case{board, "Unused!"}, Case{panels, "Unused!"}}) {
        try {
            (void)c.controller->SortId();
            ADD_FAILURE() << c.text;
        } catch (const std::logic_error& error) {
            EXPECT_STREQ(error.what(), c.text);
        }
    }
}

}  // namespace
}  // namespace services_test
