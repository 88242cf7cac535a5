/*
 * Checks the local game service directly through its callbacks: saved games in a folder, sign-in,
 * achievements, score boards and scripted faults. Calls return before their answer, so a test
 * passes a lambda that stores the answer in a local variable, runs a few frames and then compares.
 * Most tests begin with SignIn, which runs its own frames.
 */
#include "services/game_service/LocalGameService.h"

#include <gtest/gtest.h>

#include "tests/services/game_service/ServiceFixture.h"

namespace services_test {
namespace {

using namespace Services::GameService;

class LocalGameServiceTest : public ServiceFixture {
public:
    void SignIn(LocalGameService& client) {
        client.Activate({});
        client.Authenticate([](bool, std::string) {});
        Step(3);
    }
    // Runs frames itself, since the handle is known only once the callback has run; with no answer
    // in three frames the returned handle is a default one. `status` may be null, and then only
    // the handle is kept.
    SavedGameHandle Open(LocalGameService& client, ServiceStatus* status = nullptr) {
        SavedGameHandle handle;
        client.OpenSavedGame("cloudSettings", DataSource::ReadCacheOrNetwork, ConflictResolution::UseMostRecentlySaved,
                             [&](ServiceStatus s, SavedGameHandle h) {
                                 if (status) *status = s;
                                 handle = h;
                             });
        Step(3);
        return handle;
    }
};

TEST_F(LocalGameServiceTest, ACommitOfOneDeviceIsWhatAnotherDeviceOnTheSameFolderReads) {
    SignIn(*service);
    const std::vector<std::uint8_t> bytes{'a', 'b', 'c'};
    std::optional<ServiceStatus> committed;
    // Open runs its three frames while the arguments are evaluated, so the handle is ready before
    // the commit starts. `committed` is empty until the callback runs, so a missing answer fails
    // the check too.
    service->CommitSavedGame(Open(*service), bytes, [&](ServiceStatus s) { committed = s; });
    Step(3);
    ASSERT_EQ(committed, ServiceStatus::Success);

    // A second service object on the same folder plays the other device and signs in on its own.
    auto other = std::make_shared<LocalGameService>(folder);
    SignIn(*other);
    std::vector<std::uint8_t> read;
    other->ReadSavedGame(Open(*other), [&](ServiceStatus, std::vector<std::uint8_t> b) { read = b; });
    Step(3);
    EXPECT_EQ(read, bytes);
    // no temporary file is left next to the saved game
    int files = 0;
    for ([[maybe_unused]] const auto& entry : std::filesystem::directory_iterator(folder / "saved-games")) ++files;
    EXPECT_EQ(files, 1);
}

TEST_F(LocalGameServiceTest, AnswersArriveOnALaterFrameAfterTheScriptedLatency) {
    service->script.latencyFrames = 4;
    SignIn(*service);
    service->script.latencyFrames = 4;
    bool answered = false;
    service->LoadAchievements([&](std::vector<ServiceAchievement>) { answered = true; });
    EXPECT_FALSE(answered);
    // The answer is absent after three frames and present after five, which brackets the scripted
    // four.
    Step(3);
    EXPECT_FALSE(answered);
    Step(2);
    EXPECT_TRUE(answered);
}

TEST_F(LocalGameServiceTest, ScriptRefusesSignInFailsAndSilencesOperations) {
    service->script.refuseSignIn = true;
    service->Activate({});
    // The optional tells a refusal (false) from no answer at all (empty).
    std::optional<bool> signedIn;
    service->Authenticate([&](bool ok, std::string) { signedIn = ok; });
    Step(3);
    EXPECT_EQ(signedIn, false);
    EXPECT_EQ(service->PlayerId(), "");

    service->script.refuseSignIn = false;
    SignIn(*service);
    EXPECT_EQ(service->PlayerId(), "local-player");
    service->script.failures[Operation::Open] = ServiceStatus::NetworkError;
    // Starts as Success so that a callback that never runs cannot pass for the expected error.
    ServiceStatus status = ServiceStatus::Success;
    Open(*service, &status);
    EXPECT_EQ(status, ServiceStatus::NetworkError);

    // A silent operation is still counted as called, but its callback does not run in the ten
    // frames.
    service->script.silent.insert(Operation::ReportScore);
    bool reported = false;
    service->ReportScore(5, "board", [&](bool) { reported = true; });
    Step(10);
    EXPECT_FALSE(reported);
    EXPECT_EQ(service->Calls(Operation::ReportScore), 1);
}

TEST_F(LocalGameServiceTest, NamesThatAreNotPlainAreRefused) {
    SignIn(*service);
    for (const std::string name : {"../escape", "a/b", "", "with space"}) {
        ServiceStatus status = ServiceStatus::Success;
        service->OpenSavedGame(name, DataSource::ReadNetworkOnly, ConflictResolution::UseMostRecentlySaved,
                               [&](ServiceStatus s, SavedGameHandle) { status = s; });
        Step(2);
        EXPECT_EQ(status, ServiceStatus::BadInputError) << name;
    }
}

TEST_F(LocalGameServiceTest, BoardIsSeededKeepsEachPlayersBestAndCanHideThePlayer) {
    SignIn(*service);
    ScoreData top;
    service->LoadScores("board", LeaderboardStart::TopScores, 3, LeaderboardCollection::Public,
                        LeaderboardTimeSpan::AllTime, [&](ScoreData d) { top = d; });
    Step(2);
    ASSERT_TRUE(top.valid);
    ASSERT_EQ(top.scores.size(), 3u);
    EXPECT_EQ(top.scores[0].rank, 1);
    EXPECT_GE(top.scores[0].value, top.scores[1].value);

    // The lower score comes second, so 50000 remains only if the service keeps the best, not the
    // latest.
    for (std::int64_t score : {50000, 1000}) {
        service->ReportScore(score, "board", [](bool) {});
        Step(2);
    }
    ScoreData around;
    service->LoadScores("board", LeaderboardStart::PlayerCentered, 3, LeaderboardCollection::Public,
                        LeaderboardTimeSpan::AllTime, [&](ScoreData d) { around = d; });
    Step(2);
    ASSERT_EQ(around.scores.size(), 3u);
    // A page of three centred on the player has one neighbour on either side, hence index 1.
    EXPECT_EQ(around.scores[1].userId, "local-player");
    EXPECT_EQ(around.scores[1].value, 50000);

    // `around` still holds the player from the previous page, so the loop below also fails if no
    // new page arrives.
    service->script.hidePlayerFromPage = true;
    service->LoadScores("board", LeaderboardStart::PlayerCentered, 3, LeaderboardCollection::Public,
                        LeaderboardTimeSpan::AllTime, [&](ScoreData d) { around = d; });
    Step(2);
    for (const auto& entry : around.scores) EXPECT_NE(entry.userId, "local-player");
}

}  // namespace
}  // namespace services_test
