/*
 * Runs the distance leaderboard view against the local game service and checks the player's own
 * entry, the leader rows, the result markers and the log. `SetUp` seeds the scores and builds the
 * view closed, `Connect` signs in, and `Open` starts the requests, whose answers arrive over the
 * following frames. Tests vary this path by scripting a failure or a delay, by leaving out the
 * sign-in, or by closing the view early.
 */
#include "menu/modes/free/DistanceLeaderBoardController.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/ui/Text.h"
#include "foundation/settings/CloudSettings.h"
#include "services/game_service/GpgsManager.h"
#include "services/game_service/LeaderBoardManager.h"
#include "tests/services/game_service/ServiceFixture.h"

namespace {

using engine::LogType;
using Menu::UI::Modes::Free::LeaderBoard::DistanceLeaderBoardController;
using Menu::UI::Modes::Free::LeaderBoard::LeaderUiData;
using Services::GameService::Operation;
using Services::GameService::ServiceStatus;

/// The view over the local game service: a loaded progress record, the leaderboard manager, and the view with ten
/// leader rows and the two result markers, closed until `Open`.
class DistanceLeaderBoardControllerTest : public services_test::ServiceFixture {
public:
    // The base fixture comes first because it provides `service`.
    void SetUp() override {
        ServiceFixture::SetUp();
        // Scores count hundredths of a kilometre: 254321 shows as "2543.21 KM", 120050 as "1200.5
        // KM" and 500 as "5 KM".
        service->seed = {{"ace", "<b>Ace</b>", 254321}, {"bob", "Bob", 120050}, {"local-player", "Pilot", 500}};
        settings = MakeLoadedManager();
        manager = Make("GameService")->AddComponent<Services::GameService::LeaderBoardManager>();
        manager->Initialize();
        // The local record equals the seeded score of the local player, so the own entry reads "5
        // KM" before and after the service answers.
        Settings::MainSettingsManager::GameSettings().gameModeInfos.freeModeInfo.SaveLeaderBoardRecord(500);

        viewObject = Make("LeaderBoard");
        viewObject->SetActive(false);
        auto* selfObject = Make("Self", viewObject);
        selfPlace = Make("Place", selfObject)->AddComponent<engine::Text>();
        selfScore = Make("Score", selfObject)->AddComponent<engine::Text>();
        success = Make("Success", viewObject);
        failure = Make("Failure", viewObject);
        success->SetActive(false);
        failure->SetActive(false);
        view = viewObject->AddComponent<DistanceLeaderBoardController>();
        view->selfController.container = selfObject;
        view->selfController.uiData.placeText = selfPlace;
        view->selfController.uiData.scoreText = selfScore;
        // The order matters: the first object is the marker for success, the second the one for
        // failure.
        view->leadersController.loadResultObjects = {success, failure};
        // There are more rows than the three seeded scores, so the tests can see that surplus rows
        // stay hidden.
        for (int i = 0; i < 10; ++i) {
            auto* row = Make("Row" + std::to_string(i), viewObject);
            row->SetActive(false);
            LeaderUiData data;
            data.row = row;
            data.placeText = Make("Place", row)->AddComponent<engine::Text>();
            data.scoreText = Make("Score", row)->AddComponent<engine::Text>();
            data.userName = Make("Name", row)->AddComponent<engine::Text>();
            view->leadersController.leaderUiData.push_back(data);
        }
    }
    /// Signs in over an empty saved game, so that the service side answers the manager's requests.
    void Connect() {
        // Answers a cloud load at once without passing on any data. It is connected before the
        // service manager is created, so that a load raised during sign-in does not go unanswered.
        settings->onCloudLoadResponse.Connect([](const Settings::CloudLoadResponseArgs& args) {
            if (args.Handler) args.Handler();
        });
        Make("Gpgs")->AddComponent<Services::GameService::GpgsManager>()->Initialize();
        Step(10);
        // A failed assertion here leaves `Connect` but not the test that called it.
        ASSERT_TRUE(Services::GameService::GpgsManager::CloudSavesSynced());
    }
    // The single frame lets the manager's first answers arrive, while the service's own are still
    // to come.
    void Open() {
        viewObject->SetActive(true);
        Step();
    }
    void Close() {
        viewObject->SetActive(false);
        Step();
    }
    /// Each shown row as "rank|distance|name"; hidden rows are left out.
    std::vector<std::string> Rows() const {
        std::vector<std::string> rows;
        for (const auto& data : view->leadersController.leaderUiData)
            if (data.row->activeSelf())
                rows.push_back(data.placeText->text + "|" + data.scoreText->text + "|" + data.userName->text);
        return rows;
    }
    // Two markers shown together get a value of their own, so that state cannot pass for success
    // or failure.
    std::string Markers() const {
        return success->activeSelf() && failure->activeSelf() ? "both"
               : success->activeSelf()                        ? "success"
               : failure->activeSelf()                        ? "failure"
                                                              : "none";
    }

    Settings::MainSettingsManager* settings = nullptr;
    Services::GameService::LeaderBoardManager* manager = nullptr;
    engine::GameObject* viewObject = nullptr;
    DistanceLeaderBoardController* view = nullptr;
    engine::Text* selfPlace = nullptr;
    engine::Text* selfScore = nullptr;
    engine::GameObject* success = nullptr;
    engine::GameObject* failure = nullptr;
};

TEST_F(DistanceLeaderBoardControllerTest, AnsweredRequestsFillTheOwnEntryAndAsManyRowsAsEntries) {
    Connect();
    Open();
    // The manager's own first answers: the local record with the rank the sign-in's sync brought, awaiting the
    // service.
    EXPECT_EQ(selfScore->text, "5 KM");
    // Two seeded scores are higher than 500, hence rank 3.
    EXPECT_EQ(selfPlace->text, "3");
    EXPECT_EQ(Markers(), "none");
    EXPECT_TRUE(Rows().empty());

    Step(10);
    EXPECT_EQ(selfScore->text, "5 KM");
    EXPECT_EQ(selfPlace->text, "3");
    EXPECT_EQ(Rows(), (std::vector<std::string>{"1.|2543.21 KM|<b>Ace</b>", "2.|1200.5 KM|Bob", "3.|5 KM|Pilot"}));
    EXPECT_EQ(Markers(), "success");
    EXPECT_TRUE(log->Contains(LogType::Info,
                              "SelfRecordController received result:\nSelfRecordResult: [Status: \"Success\"]; "
                              "[SimpleScoreInfo: [Value: \"5\"]; [Rank: \"3\"]]"));
    EXPECT_TRUE(log->Contains(LogType::Info,
                              "LeadersRecordsController received result:\nLeaderRecordResult: [Status: \"Success\"]; "
                              "[RequestType: \"Top\"]; [IdentityInfo: [ID: \"ace\"];[Name: \"<b>Ace</b>\"];"
                              "[Score: \"2543.21\"];[Rank: 1]\nIdentityInfo: [ID: \"bob\"]"));
}

TEST_F(DistanceLeaderBoardControllerTest, APlayersNameIsShownAsPlainTextEvenWhereTheSceneAllowsMarkup) {
    // Markup is switched on beforehand, so the test passes only if the view itself turns it off.
    // Otherwise the tags in the name would be taken as formatting.
    for (auto& data : view->leadersController.leaderUiData) data.userName->richText = true;
    Connect();
    Open();
    Step(10);
    const auto& top = view->leadersController.leaderUiData[0];
    ASSERT_TRUE(top.row->activeSelf());
    EXPECT_EQ(top.userName->text, "<b>Ace</b>");
    EXPECT_FALSE(top.userName->richText);
}

TEST_F(DistanceLeaderBoardControllerTest, AFailedRequestShowsTheFailureMarkerAndKeepsTheRowsFilledBefore) {
    Connect();
    Open();
    Step(10);
    const auto filled = Rows();
    ASSERT_EQ(filled.size(), 3u);
    Close();
    EXPECT_EQ(Markers(), "none") << "closing hides the markers";

    // The failure is scripted after a good first load, so there are filled rows to keep. The delay
    // of three frames outlasts the one frame in `Open`, which makes the waiting state visible.
    service->script.failures[Operation::LoadScores] = ServiceStatus::InternalError;
    service->script.latencyFrames = 3;
    Open();
    EXPECT_EQ(Markers(), "none") << "awaiting";
    Step(10);
    EXPECT_EQ(Markers(), "failure");
    EXPECT_EQ(Rows(), filled);
    EXPECT_EQ(selfScore->text, "5 KM");
    EXPECT_EQ(selfPlace->text, "3") << "the value did not change: the rank stays";
}

TEST_F(DistanceLeaderBoardControllerTest, WithoutAnswersEachHalfFailsAfterItsTimeOut) {
    // Never signed in: the service side never takes the requests.
    Open();
    // The times add up: at 9 s both halves still wait, at 10.5 s the own entry has given up, and
    // at 15.5 s the leaders have passed their 15 s.
    Advance(9.0f);
    EXPECT_EQ(Markers(), "none");
    // Two dashes stand for a rank that is not known, as no sync has brought one.
    EXPECT_EQ(selfPlace->text, "--");
    Advance(1.5f);
    EXPECT_TRUE(log->Contains(LogType::Info, "SelfRecordController received result:\nSelfRecordResult: [Status: \"Fail\"]"));
    EXPECT_EQ(selfScore->text, "5 KM") << "the local record";
    EXPECT_EQ(Markers(), "none") << "the leaders wait 15 s";
    Advance(5.0f);
    EXPECT_EQ(Markers(), "failure");
    EXPECT_TRUE(Rows().empty());
}

TEST_F(DistanceLeaderBoardControllerTest, ResultsArrivingAfterTheViewClosedAreIgnored) {
    Connect();
    // Five frames are longer than the two that `Open` and `Close` take together, so the answers
    // reach a closed view.
    service->script.latencyFrames = 5;
    Open();
    Close();
    // Drops what was logged while the view was open, so the last check covers only the time after
    // closing.
    log->Clear();
    Step(30);
    // Without this check the ones below would also pass if no answer had ever come.
    EXPECT_FALSE(manager->HasAwaiter({"distance", Services::GameService::RequestTypes::Top}))
        << "the answers did arrive";
    EXPECT_TRUE(Rows().empty());
    EXPECT_EQ(Markers(), "none");
    EXPECT_FALSE(log->Contains(LogType::Info, "received result:"));
}

}  // namespace
