/*
 * Takes the manager between the settings and the online game service through sign-in, start-up
 * load, uploads and achievement unlocks. The service is scripted with refusals, failures and
 * delays counted in frames, and the tests count the calls it received. The start-up load opens and
 * then reads the saved game, passes the text to the settings' answer event and goes on once the
 * answer's handler has run, so an answering subscriber is connected before the manager starts. A
 * readable copy or an empty saved game allows uploads; a failed, late or unreadable one also ends
 * the start-up but keeps uploads off.
 */
#include "services/game_service/GpgsManager.h"

#include <gtest/gtest.h>

#include "foundation/settings/CloudSettings.h"
#include "foundation/settings/RecordJson.h"
#include "services/game_service/IOnlineGameService.h"
#include "tests/services/game_service/ServiceFixture.h"

namespace services_test {
namespace {

using namespace Services::GameService;
using engine::LogType;

class GpgsManagerTest : public ServiceFixture {
public:
    // The counter is reset here as well as in its declaration, because two tests call TearDown and
    // SetUp in a loop on the same object.
    void SetUp() override {
        ServiceFixture::SetUp();
        settings = MakeLoadedManager();
        connected = 0;
    }
    /// Stands in for the cloud-save panels: parses the copy and lets the start-up go on (the player's "back").
    void AnswerLikeThePanels() {
        settings->onCloudLoadResponse.Connect([](const Settings::CloudLoadResponseArgs& args) {
            // The result is dropped, but the parsing matters, as later uploads are compared with
            // the last loaded copy. A refused text throws; catching it here lets the handler run,
            // without which the start-up would not end.
            try {
                Settings::CloudSettings::BuildFromRemoteText(std::string(args.Data.begin(), args.Data.end()));
            } catch (const std::exception&) {
            }
            // An answer may come without a handler, and calling an empty function object would
            // throw.
            if (args.Handler) args.Handler();
        });
    }
    // The counter is connected before Initialize, so that a signal sent from there on is not
    // missed.
    GpgsManager* Start() {
        auto* manager = Make("Gpgs")->AddComponent<GpgsManager>();
        GpgsManager::onConnected().Connect([this] { ++connected; });
        manager->Initialize();
        return manager;
    }
    // Uploads are turned down when the local progress is the same as the last loaded copy or
    // behind it, so tests call this before a save that ought to be sent.
    void AddFlight() {
        auto& statistics = Settings::MainSettingsManager::GameSettings().statistics;
        statistics.SetFlightsCount(statistics.FlightsCount() + 1);
    }
    /// Text of a cloud copy that is `flights` flights ahead of the fresh local progress.
    static std::string CopyAhead(int flights) {
        auto copy = Settings::CloudSettings::New();
        copy.Progress()->statistics.SetFlightsCount(flights);
        return copy.ToText();
    }

    Settings::MainSettingsManager* settings = nullptr;
    int connected = 0;
};

// A refusal ends the start-up on the spot: no saved game is opened and no connected signal is
// sent.
TEST_F(GpgsManagerTest, RefusedSignInDoesNothingElse) {
    service->script.refuseSignIn = true;
    AnswerLikeThePanels();
    Start();
    Step(5);
    EXPECT_TRUE(log->Contains(LogType::Info, "[GpgsManager]: Handled authenticate result: False"));
    EXPECT_FALSE(GpgsManager::IsLoggedIn());
    EXPECT_EQ(service->Calls(Operation::Open), 0);
    // Without this subscription, flags raised by later saves do not reach the manager.
    EXPECT_TRUE(settings->onCloudSaveFlag.Empty());
    EXPECT_EQ(connected, 0);
}

// No cloud text was stored, so the load finds an empty saved game. That counts as a good answer:
// uploads are allowed, and one local flight is enough to be ahead.
TEST_F(GpgsManagerTest, EmptySavedGameFinishesTheStartUpAndTheFirstFlaggedSaveUploads) {
    AnswerLikeThePanels();
    Start();
    Step(10);
    EXPECT_TRUE(log->Contains(LogType::Info, "[GpgsManager]: Handled authenticate result: True"));
    EXPECT_TRUE(log->Contains(LogType::Info, "[GpgsManager]: CloudSaves are synced"));
    EXPECT_EQ(connected, 1);
    EXPECT_EQ(service->Calls(Operation::LoadAchievements), 1);
    ASSERT_TRUE(GpgsManager::UploadsAllowed());

    AddFlight();
    Settings::MainSettingsManager::SaveToCloud<Settings::Game::GameSettings>();
    // The status changes within the save call itself and returns to Null once the service has
    // answered the commit.
    EXPECT_EQ(GpgsManager::SaveStatus(), SaveStatuses::Requested);
    Step(10);
    EXPECT_EQ(GpgsManager::SaveStatus(), SaveStatuses::Null);
    const auto text = CloudText();
    ASSERT_TRUE(text.has_value());
    EXPECT_EQ(Settings::CloudSettings::BuildFromRemoteText(*text)->Progress()->statistics.FlightsCount(), 1);
}

TEST_F(GpgsManagerTest, NothingIsUploadedBeforeTheStartUpComparisonEnds) {
    PutCloudText(CopyAhead(5));
    // At about 20 frames an answer, the sign-in ends near frame 20, the open near 40 and the read
    // near 60. The steps below stop at 25, 55 and 85: signed in, still loading, and finished.
    service->script.latencyFrames = 20;
    AnswerLikeThePanels();
    Start();
    Step(25);  // signed in, the load is still on its way
    ASSERT_TRUE(GpgsManager::IsLoggedIn());
    AddFlight();
    Settings::MainSettingsManager::SaveToCloud<Settings::Game::GameSettings>();
    Step(30);
    EXPECT_EQ(service->Calls(Operation::Commit), 0);
    // The early save is neither sent nor lost: the flag waits as Await.
    EXPECT_EQ(GpgsManager::SaveStatus(), SaveStatuses::Await);
    Step(30);
    ASSERT_TRUE(GpgsManager::CloudSavesSynced());
    // the cloud copy that is further ahead was read: one local flight is behind it and is not sent
    Settings::MainSettingsManager::SaveToCloud<Settings::Game::GameSettings>();
    EXPECT_TRUE(log->Contains(LogType::Info, "ERROR! Local settings are the same or less then LastLoaded"));
    EXPECT_EQ(GpgsManager::SaveStatus(), SaveStatuses::Await);
    EXPECT_EQ(Settings::CloudSettings::BuildFromRemoteText(*CloudText())->Progress()->statistics.FlightsCount(), 5);
}

// The load has two stages, open and read, and a failure in either must lead to the same end:
// logged, start-up finished, no uploads.
TEST_F(GpgsManagerTest, FailedStartUpAnswersAreLoggedAndTurnUploadsOff) {
    struct Case {
        Operation operation;
        const char* line;
    };
    for (const Case& c : {Case{Operation::Open, "LOAD request OPENED with result: \"NetworkError\""},
                          Case{Operation::Read, "LOAD request ENDED with result: \"NetworkError\""}}) {
        // Each case needs a new service and manager. The script is set after SetUp, since it
        // belongs to the service made there.
        TearDown();
        SetUp();
        service->script.failures[c.operation] = ServiceStatus::NetworkError;
        AnswerLikeThePanels();
        Start();
        Step(10);
        EXPECT_TRUE(log->Contains(LogType::Error, c.line)) << c.line;
        EXPECT_TRUE(GpgsManager::CloudSavesSynced());
        EXPECT_EQ(connected, 1);
        EXPECT_FALSE(GpgsManager::UploadsAllowed());
        EXPECT_EQ(Settings::CloudSettings::LastLoaded(), nullptr);
        AddFlight();
        Settings::MainSettingsManager::SaveToCloud<Settings::Game::GameSettings>();
        Step(5);
        EXPECT_EQ(service->Calls(Operation::Commit), 0) << c.line;
    }
}

TEST_F(GpgsManagerTest, SlowStartUpTimesOutAfterThirtySecondsAndIgnoresTheLateAnswer) {
    PutCloudText(CopyAhead(3));
    AnswerLikeThePanels();
    Start();
    // Set after Start, so the sign-in requested there is not slowed down. 2000 frames in 40
    // seconds means 50 frames a second.
    service->script.latencyFrames = 2000;  // the open answers after 40 s
    // No signal at 29 seconds, and one at 30.5, just past the limit.
    Advance(29.0f);
    EXPECT_EQ(connected, 0);
    Advance(1.5f);
    EXPECT_EQ(connected, 1);
    EXPECT_TRUE(log->Contains(LogType::Error, "no answer within 30 s"));
    EXPECT_EQ(service->Calls(Operation::LoadAchievements), 1);
    // With the short delay back, a read started by the late open would show up within the next 15
    // seconds, which end at 45.5 and so cover the open's answer at 40.
    service->script.latencyFrames = 1;
    Advance(15.0f);
    EXPECT_EQ(service->Calls(Operation::Read), 0) << "the late open goes no further";
    EXPECT_EQ(Settings::CloudSettings::LastLoaded(), nullptr);
    EXPECT_FALSE(GpgsManager::UploadsAllowed());
    EXPECT_EQ(connected, 1);
}

TEST_F(GpgsManagerTest, TheStartUpPanelsTimeIsNotCounted) {
    PutCloudText(CopyAhead(3));
    std::function<void()> pending;
    settings->onCloudLoadResponse.Connect([&](const Settings::CloudLoadResponseArgs& args) {
        Settings::CloudSettings::BuildFromRemoteText(std::string(args.Data.begin(), args.Data.end()));
        pending = args.Handler;  // the player looks at the panel
    });
    Start();
    // Twice the 30-second limit passes without a time-out, because the limit applies to the
    // service's answers and not to the player's decision.
    Advance(60.0f);
    EXPECT_EQ(connected, 0);
    ASSERT_TRUE(pending);
    // Running the stored handler is the player's choice. The copy was readable, so uploads are
    // allowed afterwards.
    pending();
    Step(2);
    EXPECT_EQ(connected, 1);
    EXPECT_TRUE(GpgsManager::UploadsAllowed());
}

// Four unusable copies: cut in half, naming a foreign type, holding text where a number belongs,
// and larger than the limit. Each has to leave the local record unchanged and the cloud text as it
// was.
TEST_F(GpgsManagerTest, HostileCloudCopiesLeaveLocalProgressAndUploadsAlone) {
    const std::string valid = CopyAhead(7);
    std::string foreign = valid;
    // 31 is the length of the type name being replaced. The result is still well-formed JSON, so
    // the refusal has to come from the type name and not from the syntax.
    foreign.replace(foreign.find("Settings.Game.Models.Statistics"), 31, "System.Diagnostics.Process.Start");
    std::string wrongType = valid;
    // 17 characters cover the quoted key, the colon and the digit 7.
    wrongType.replace(wrongType.find("\"_flightsCount\":7"), 17, "\"_flightsCount\":\"x\"");
    // The closing brace is taken off and put back behind a filler member as long as the whole
    // limit, so the text is complete but too large.
    const std::string huge = valid.substr(0, valid.size() - 1) + ",\"pad\":\"" +
                             std::string(Settings::CloudSettings::MAX_TEXT_BYTES, 'x') + "\"}";
    for (const std::string& text : {valid.substr(0, valid.size() / 2), foreign, wrongType, huge}) {
        TearDown();
        SetUp();
        PutCloudText(text);
        AnswerLikeThePanels();
        // The whole record is compared as text, so a takeover of even one stored member would
        // show.
        const std::string before = Settings::Json::ToText(Settings::MainSettingsManager::GameSettings());
        Start();
        Step(10);
        EXPECT_TRUE(GpgsManager::CloudSavesSynced());
        EXPECT_FALSE(GpgsManager::UploadsAllowed());
        EXPECT_TRUE(log->Contains(LogType::Error, "the cloud copy could not be read; no cloud upload in this run"));
        EXPECT_TRUE(Settings::Json::ToText(Settings::MainSettingsManager::GameSettings()) == before);
        EXPECT_EQ(Settings::MainSettingsManager::GameSettings().statistics.FlightsCount(), 0);
        AddFlight();
        Settings::MainSettingsManager::SaveToCloud<Settings::Game::GameSettings>();
        Step(5);
        EXPECT_TRUE(*CloudText() == text) << "the unreadable copy is not overwritten";
    }
}

// Follows the upload status through a good upload, a failed commit and a failed open. It returns
// to Null after each, or the next save could not start.
TEST_F(GpgsManagerTest, UploadStateMachine) {
    AnswerLikeThePanels();
    Start();
    Step(10);
    // Nothing has been flagged yet, so the call only writes a log line.
    GpgsManager::CloudSaveInvoke();
    EXPECT_TRUE(log->Contains(LogType::Info, "WARN! The Status is 'Null'. It can be expected, but can be an error!"));

    AddFlight();
    Settings::MainSettingsManager::SaveToCloud<Settings::Game::GameSettings>();
    GpgsManager::OnSaveFlagged();  // a flag while the upload is in flight is dropped
    GpgsManager::CloudSaveInvoke();
    EXPECT_TRUE(log->Contains(LogType::Info, "WARN! The Status is 'Requested'."));
    Step(10);
    EXPECT_EQ(GpgsManager::SaveStatus(), SaveStatuses::Null);
    // The save, the extra flag and the extra invoke together gave a single commit.
    EXPECT_EQ(service->Calls(Operation::Commit), 1);

    service->script.failures[Operation::Commit] = ServiceStatus::InternalError;
    AddFlight();
    Settings::MainSettingsManager::SaveToCloud<Settings::Game::GameSettings>();
    Step(10);
    EXPECT_TRUE(log->Contains(LogType::Error, "SAVE request ENDED with result: \"InternalError\""));
    EXPECT_EQ(GpgsManager::SaveStatus(), SaveStatuses::Null);

    // The assignment replaces the whole map, so the commit failure from before is gone and the
    // upload now stops at the open.
    service->script.failures = {{Operation::Open, ServiceStatus::TimeoutError}};
    AddFlight();
    Settings::MainSettingsManager::SaveToCloud<Settings::Game::GameSettings>();
    Step(10);
    EXPECT_TRUE(log->Contains(LogType::Error, "SAVE request OPENED with result: \"TimeoutError\""));
    EXPECT_EQ(GpgsManager::SaveStatus(), SaveStatuses::Null);
}

TEST_F(GpgsManagerTest, PeriodicUploadComesEvery600SecondsOfGameTime) {
    AnswerLikeThePanels();
    Start();
    Step(10);
    AddFlight();
    Settings::MainSettingsManager::Save<Settings::Game::GameSettings>();  // flags without uploading
    ASSERT_EQ(GpgsManager::SaveStatus(), SaveStatuses::Await);
    // No commit after 590 seconds and one by 605, which places the upload around the 600-second
    // mark.
    Advance(590.0f, 0.25f);
    EXPECT_EQ(service->Calls(Operation::Commit), 0);
    Advance(15.0f, 0.25f);
    EXPECT_EQ(service->Calls(Operation::Commit), 1);
}

TEST_F(GpgsManagerTest, LocalUnlocksTheServiceLacksArePushed) {
    // The local list below holds the ids in the opposite order, so matching by position would
    // unlock ach-a instead of ach-b.
    service->achievementIds = {"ach-a", "ach-b"};
    using Settings::Game::Models::FlatAchievement;
    Settings::MainSettingsManager::GameSettings().achievementsInfo.Invoke([](auto& entries) {
        entries.push_back(std::make_shared<FlatAchievement>(Settings::Game::Models::AchievementTypes{}, true, "ach-b"));
        entries.push_back(std::make_shared<FlatAchievement>(Settings::Game::Models::AchievementTypes{}, false, "ach-a"));
        return true;
    });
    AnswerLikeThePanels();
    Start();
    Step(10);
    EXPECT_EQ(service->Calls(Operation::Unlock), 1);  // only the unlocked entry the service lacks
    bool completed = false;
    // Index 1 is ach-b in the service's list. The answer comes some frames later, so the captured
    // flag has to stay alive through the step below.
    service->LoadAchievements([&](std::vector<ServiceAchievement> list) { completed = list.at(1).completed; });
    Step(3);
    EXPECT_TRUE(completed);
}

TEST_F(GpgsManagerTest, UnlocksReachTheServiceOnlyAfterTheStartUp) {
    service->script.latencyFrames = 5;
    AnswerLikeThePanels();
    Start();
    // At 5 frames an answer, the sign-in is through by frame 7, while the open that follows it is
    // not.
    Step(7);  // signed in, the start-up load still on its way
    const auto signedIn = OnlineGameService::Current();
    ASSERT_NE(signedIn, nullptr);
    EXPECT_TRUE(signedIn->IsLoggedIn());
    signedIn->UnlockAchievement("early");
    Step(30);
    ASSERT_TRUE(GpgsManager::CloudSavesSynced());
    // The early unlock was dropped, not queued: the count is still 0 after the start-up has ended,
    // and the next unlock is counted at once.
    EXPECT_EQ(service->Calls(Operation::Unlock), 0);
    signedIn->UnlockAchievement("later");
    EXPECT_EQ(service->Calls(Operation::Unlock), 1);
}

}  // namespace
}  // namespace services_test
