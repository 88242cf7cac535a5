/*
 * Drives the two cloud-save panels, the one shown at start-up and the one the player opens, from
 * raw answer text down to the local record. A test builds the menu, feeds in an answer through the
 * settings manager, clicks a button and checks which panel is active, the local flight count and
 * how often the answer's handler ran. The flight count decides which copy is ahead. The handler
 * lets the start-up go on, so it matters both that it runs and that it does not run twice. The
 * last test adds the service manager and plays two devices over one shared folder.
 */
#include "services/game_service/CloudSaveUiController.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "engine/platform/Clock.h"
#include "foundation/settings/CloudSettings.h"
#include "services/game_service/GpgsManager.h"
#include "tests/services/game_service/ServiceFixture.h"

namespace services_test {
namespace {

using namespace Services::GameService;
using engine::LogType;

class CloudSaveUiControllerTest : public ServiceFixture {
public:
    void SetUp() override {
        ServiceFixture::SetUp();
        handlerCalls = 0;
    }
    /// The records, then the panels as the menu scene has them: both hidden, the controller initialised.
    void MakeMenu(bool initialise = true) {
        // The settings come first because the controller subscribes to their cloud answer event
        // when it is initialised.
        settings = MakeLoadedManager();
        auto* root = Make("CloudSave");
        controller = root->AddComponent<CloudSaveUiController>();
        auto* autoObject = Make("AutoSavePanel", root);
        autoPanel = autoObject->AddComponent<AutoSaveUiController>();
        Decorate(*autoPanel, autoObject);
        autoObject->SetActive(false);
        auto* manualObject = Make("ManualSavePanel", root);
        // Hidden before the component is added, the reverse of the automatic panel: activating
        // this panel is what sends a load request, and building the scene should not look like the
        // player opening it.
        manualObject->SetActive(false);
        manualPanel = manualObject->AddComponent<ManualSaveUiController>();
        manualPanel->loadingPanel = engine::Ref<engine::GameObject>(Make("Loading", manualObject));
        manualPanel->failLoadPanel = engine::Ref<engine::GameObject>(Make("Fail", manualObject));
        manualPanel->successLoadPanel = engine::Ref<engine::GameObject>(Make("Success", manualObject));
        // The text and the buttons hang below the success part, so they show together with it and
        // not while loading or after a failure.
        Decorate(*manualPanel, manualPanel->successLoadPanel.Get());
        controller->autoSaveUiController = engine::Ref<AutoSaveUiController>(autoPanel);
        controller->manualSaveUiController = engine::Ref<ManualSaveUiController>(manualPanel);
        if (initialise) controller->Initialize();
    }
    // Fills the widgets that both panels share through their base class. The parent decides what
    // they are shown and hidden with.
    void Decorate(BaseSaveUiController& panel, engine::GameObject* parent) {
        panel.flightsCountText = engine::Ref<engine::Text>(Make("Flights", parent)->AddComponent<engine::Text>());
        panel.dateTimeSaveText = engine::Ref<engine::Text>(Make("Date", parent)->AddComponent<engine::Text>());
        panel.loadFromCloudButton = engine::Ref<engine::Button>(Make("Load", parent)->AddComponent<engine::Button>());
        panel.backButton = engine::Ref<engine::Button>(Make("Back", parent)->AddComponent<engine::Button>());
    }
    // Plays the service's part by sending the text as bytes through the settings' answer event.
    // isAuto picks the receiver: true for the start-up panel, false for the one the player opened.
    // The handler just counts its runs.
    void Answer(bool isAuto, const std::string& text) {
        Settings::CloudLoadResponseArgs args;
        args.Auto = isAuto;
        args.Handler = [this] { ++handlerCalls; };
        args.Data.assign(text.begin(), text.end());
        Settings::MainSettingsManager::OnCloudLoadResponse(args);
    }
    // Gives a complete, valid text with a chosen flight count. Fresh local progress has 0 flights,
    // so a positive count is ahead of it and 0 is not.
    static std::string CopyWithFlights(int flights) {
        auto copy = Settings::CloudSettings::New();
        copy.Progress()->statistics.SetFlightsCount(flights);
        return copy.ToText();
    }
    static int LocalFlights() { return Settings::MainSettingsManager::GameSettings().statistics.FlightsCount(); }
    static void SetLocalFlights(int flights) {
        Settings::MainSettingsManager::GameSettings().statistics.SetFlightsCount(flights);
    }
    std::size_t Rewrites() const {
        std::size_t n = 0;
        for (const auto& t : log->Texts(LogType::Info)) n += t.starts_with("CloudSettings are more advanced");
        return n;
    }

    // Set by MakeMenu and null before it, so a test that touches a panel has to build the menu
    // first.
    Settings::MainSettingsManager* settings = nullptr;
    CloudSaveUiController* controller = nullptr;
    AutoSaveUiController* autoPanel = nullptr;
    ManualSaveUiController* manualPanel = nullptr;
    int handlerCalls = 0;
};

// With 4 local flights, copies with 4 and 2 are not ahead and 9 is. Each case has one of two
// outcomes: the panel opens and the handler waits for a button, or the panel stays hidden and the
// handler runs at once.
TEST_F(CloudSaveUiControllerTest, StartUpPanelOpensOnlyForACloudCopyAhead) {
    MakeMenu();
    SetLocalFlights(4);
    struct Case {
        std::string text;
        bool shown;
    };
    // The copy that opens the panel stands last: the panel stays open afterwards, and the checks
    // behind the loop read its text.
    for (const Case& c : {Case{"", false}, Case{"{not json", false}, Case{CopyWithFlights(4), false},
                          Case{CopyWithFlights(2), false}, Case{CopyWithFlights(9), true}}) {
        handlerCalls = 0;
        Answer(true, c.text);
        EXPECT_EQ(autoPanel->gameObject().activeSelf(), c.shown) << c.text.substr(0, 20);
        EXPECT_EQ(handlerCalls, c.shown ? 0 : 1) << c.text.substr(0, 20);
    }
    EXPECT_TRUE(log->Contains(LogType::Error, "Received RemoteSettings-string is null"));
    EXPECT_TRUE(log->Contains(LogType::Error, "Couldn't deserialize RemoteSettings-string"));
    // the error line is exactly the fixed text; the parser's reason is a warning of its own
    const auto errors = log->Texts(LogType::Error);
    EXPECT_EQ(std::count(errors.begin(), errors.end(), "Couldn't deserialize RemoteSettings-string"), 1);
    EXPECT_TRUE(log->Contains(LogType::Warning, "the cloud copy was refused"));
    EXPECT_EQ(autoPanel->flightsCountText->text, "9");
    EXPECT_EQ(Settings::CloudSettings::LastLoaded()->Progress()->statistics.FlightsCount(), 9);
}

// The handler runs after either button, but the local record changes only on load: back leaves it
// at 0 flights, load takes it to 5.
TEST_F(CloudSaveUiControllerTest, BackKeepsTheLocalProgressAndLoadRewritesItOnceWhateverTheAnswers) {
    MakeMenu();
    Answer(true, CopyWithFlights(3));
    autoPanel->backButton->Click();
    EXPECT_EQ(handlerCalls, 1);
    EXPECT_EQ(LocalFlights(), 0);
    EXPECT_FALSE(autoPanel->gameObject().activeSelf());

    handlerCalls = 0;
    Answer(true, CopyWithFlights(5));
    Answer(true, CopyWithFlights(5));  // a second answer adds no second set of listeners
    autoPanel->loadFromCloudButton->Click();
    EXPECT_EQ(LocalFlights(), 5);
    // Doubled listeners would show here as two rewrites or two handler runs for a single click.
    EXPECT_EQ(Rewrites(), 1u);
    EXPECT_EQ(handlerCalls, 1);
    EXPECT_FALSE(autoPanel->gameObject().activeSelf());
}

TEST_F(CloudSaveUiControllerTest, AMenuLoadedAgainSubscribesWithoutItsPersistentList) {
    MakeMenu(/*initialise=*/false);
    // Initialize was not called, so the subscription has to come from the controller's own start,
    // which gets its chance in this frame.
    Step(1);
    Answer(true, CopyWithFlights(2));
    Answer(true, CopyWithFlights(2));
    EXPECT_TRUE(autoPanel->gameObject().activeSelf());
    EXPECT_FALSE(log->Contains(LogType::Error, "There is no UI subscriber on LOADED CloudSettings"));
    controller->Initialize();  // a later start adds no second subscription
    EXPECT_EQ(settings->onCloudLoadResponse.Count(), 1u);
}

// Hiding the panel from outside counts as going back: the handler still runs, so the start-up is
// not left waiting, the local record is kept and the shown text is emptied.
TEST_F(CloudSaveUiControllerTest, StartUpPanelDisabledWhileWaitingGoesBack) {
    MakeMenu();
    Answer(true, CopyWithFlights(3));
    ASSERT_TRUE(autoPanel->gameObject().activeSelf());
    autoPanel->gameObject().SetActive(false);
    EXPECT_EQ(handlerCalls, 1);
    EXPECT_EQ(LocalFlights(), 0);
    EXPECT_TRUE(autoPanel->flightsCountText->text.empty());
}

// Nothing is subscribed to the load request here, so no answer can come. The panel shows the
// failure within the activation itself, without waiting for its time limit.
TEST_F(CloudSaveUiControllerTest, PlayerOpenedPanelFailsAtOnceWithoutSignIn) {
    MakeMenu();
    manualPanel->gameObject().SetActive(true);
    EXPECT_TRUE(manualPanel->failLoadPanel->activeSelf());
    EXPECT_FALSE(manualPanel->loadingPanel->activeSelf());
    EXPECT_TRUE(log->Contains(LogType::Error, "There is no GPGS-subscriptions on LOADING-request CloudSettings"));
}

TEST_F(CloudSaveUiControllerTest, PlayerOpenedPanelTimesOutAndALateCopyAheadStillShows) {
    MakeMenu();
    int requests = 0;
    // This subscriber takes the request and does not answer. Its presence keeps the panel waiting
    // instead of failing at once, and it checks that the request is marked as the player's own.
    settings->onCloudLoadRequest.Connect([&](const Settings::CloudLoadRequestArgs& args) {
        EXPECT_FALSE(args.Auto);
        ++requests;
    });
    manualPanel->gameObject().SetActive(true);
    EXPECT_EQ(requests, 1);
    EXPECT_TRUE(manualPanel->loadingPanel->activeSelf());
    // Still loading at 9.9 seconds and failed at 10.1, so the time limit lies between the two.
    Advance(9.9f);
    EXPECT_TRUE(manualPanel->loadingPanel->activeSelf());
    Advance(0.2f);
    EXPECT_TRUE(manualPanel->failLoadPanel->activeSelf());

    // The time-out does not end the panel's interest in an answer: 6 flights against 0 local ones
    // replace the failure part with the success part, and its load button works as usual.
    Answer(false, CopyWithFlights(6));
    EXPECT_TRUE(manualPanel->successLoadPanel->activeSelf());
    EXPECT_FALSE(manualPanel->failLoadPanel->activeSelf());
    manualPanel->loadFromCloudButton->Click();
    EXPECT_EQ(LocalFlights(), 6);
    EXPECT_FALSE(manualPanel->gameObject().activeSelf());
}

TEST_F(CloudSaveUiControllerTest, PlayerOpenedPanelShowsFailureForACopyNotAhead) {
    MakeMenu();
    // An empty subscriber is enough to make the panel wait for the answer below.
    settings->onCloudLoadRequest.Connect([](const Settings::CloudLoadRequestArgs&) {});
    manualPanel->gameObject().SetActive(true);
    Answer(false, CopyWithFlights(0));
    EXPECT_TRUE(manualPanel->failLoadPanel->activeSelf());
    // Runs past the time limit after the answer has come, to show that the result on screen stays
    // as it is.
    Advance(11.0f);
    EXPECT_TRUE(manualPanel->failLoadPanel->activeSelf());
}

TEST_F(CloudSaveUiControllerTest, SaveDateIsLocalOnTheTwelveHourClockWithoutMarker) {
    engine::Clock::SetLocalOffset(std::chrono::minutes(90));
    using namespace std::chrono;
    // 12:35 plus the 90-minute offset is 14:05, which the twelve-hour clock shows as 02:05.
    const auto utc = sys_days{2024y / March / 3} + 12h + 35min;  // 14:05 local
    std::string text = CopyWithFlights(1);
    const auto at = text.find("\"DateSave\":");
    ASSERT_NE(at, std::string::npos);
    // The number ends at a comma or, if it is the last member of its object, at a closing brace.
    // Cutting up to that point swaps the value and leaves the rest of the text valid.
    const auto end = text.find_first_of(",}", at);
    text.replace(at, end - at, "\"DateSave\":" + std::to_string(Settings::CloudSettings::ToDateSave(utc)));
    const auto copy = Settings::CloudSettings::BuildFromRemoteText(text);
    EXPECT_EQ(FormatSaveDate(*copy), "03/03/2024 02:05");
    // The offset is static state and would otherwise carry over into later tests.
    engine::Clock::SetLocalOffset(std::chrono::minutes(0));
}

// A null copy is a caller's mistake and throws, unlike a copy that is merely not ahead.
TEST_F(CloudSaveUiControllerTest, CompareCloudWithoutACopyIsAnArgumentError) {
    MakeMenu();
    EXPECT_THROW(BaseSaveUiController::CompareCloud(nullptr), std::invalid_argument);
}

/// Two devices on one service folder: each device's data folder is its own preferences store.
TEST_F(CloudSaveUiControllerTest, TwoDevicesOfferEachOthersProgress) {
    // Copied because restartOn empties the fixture's own path and the set-up gives it a new one.
    const auto sharedFolder = folder;
    // Acts as a new process on one device: everything is torn down and built again, the device's
    // saved entries are put back, and the cloud folder stays the same. An empty map stands for a
    // device without saved progress.
    auto restartOn = [&](const std::map<std::string, std::string>& store) {
        folder.clear();  // the shared folder outlives each run
        ServiceFixture::TearDown();
        ServiceFixture::SetUp();
        // The set-up made a folder of its own, which is dropped in favour of the shared one. The
        // service takes its folder when it is built, so a new one has to be made and registered as
        // well.
        std::filesystem::remove_all(folder);
        folder = sharedFolder;
        service = std::make_shared<LocalGameService>(folder);
        SetCurrentClient(service);
        // The entries must be in the store before MakeMenu, which loads the records from it.
        for (const auto& [key, text] : store) Store(key, text);
        handlerCalls = 0;
        MakeMenu();
        // The panels are already subscribed when the manager starts, so the start-up answer finds
        // its receiver.
        Make("Gpgs")->AddComponent<GpgsManager>()->Initialize();
        Step(10);
    };
    // device A plays three flights and uploads them
    restartOn({});
    SetLocalFlights(3);
    Settings::MainSettingsManager::SaveToCloud<Settings::Game::GameSettings>();
    Step(10);
    // Taken before the next restart, which replaces the store; it is what lets device A come back
    // later with its own progress.
    const auto deviceA = StoreEntries();

    // device B starts empty and is offered A's progress
    restartOn({});
    ASSERT_TRUE(autoPanel->gameObject().activeSelf());
    EXPECT_EQ(autoPanel->flightsCountText->text, "3");
    autoPanel->loadFromCloudButton->Click();
    EXPECT_EQ(LocalFlights(), 3);
    // The click ran the handler, and these frames let the manager finish its start-up, after which
    // uploads are allowed.
    Step(2);
    ASSERT_TRUE(GpgsManager::UploadsAllowed());
    // 8 is ahead of the 3 just loaded; a count of 3 or less would be turned down as no progress.
    SetLocalFlights(8);
    Settings::MainSettingsManager::SaveToCloud<Settings::Game::GameSettings>();
    Step(10);
    ASSERT_EQ(Settings::CloudSettings::BuildFromRemoteText(*CloudText())->Progress()->statistics.FlightsCount(), 8);

    // A, restarted, is offered B's
    restartOn(deviceA);
    // Shows that A came back with its own 3 flights, so the offer of 8 results from a comparison
    // and not from an empty record.
    EXPECT_EQ(LocalFlights(), 3);
    ASSERT_TRUE(autoPanel->gameObject().activeSelf());
    EXPECT_EQ(autoPanel->flightsCountText->text, "8");
}

}  // namespace
}  // namespace services_test
