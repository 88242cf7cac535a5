/*
 * Takes the settings manager through start-up, upgrade, saving, clearing and cloud exchange, and
 * checks the live records, the stored texts and the raised signals against each other. A test
 * usually plants texts in the store, creates a manager, initializes it and then runs frames with
 * Step, which drains the queue of pending saves. Two rules recur: upgraded progress must be in the
 * store by the time the version record says 114, and a text that cannot be read must be kept under
 * another key when start-up replaces it. The manager is reached through static calls, so tests
 * that restart it rebuild the runtime first.
 */
#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/core/Time.h"
#include "engine/ui/Button.h"
#include "foundation/core/EventManager.h"
#include "foundation/money/MoneyUpdateSource.h"
#include "foundation/settings/CloudSettings.h"
#include "foundation/settings/CurrentRecords.h"
#include "tests/foundation/FoundationFixture.h"

namespace {
using Settings::MainSettingsManager;
using Settings::Game::GameSettings;
using Document = Settings::DataManager::Document;

// Adds two observers to the common fixture: a counter of SettingsLoaded events and an ordered list
// of the manager's save signals.
class SettingsManagerTest : public foundation_test::FoundationFixture {
public:
    void SetUp() override {
        FoundationFixture::SetUp();
        Core::EventManager::AddHandler(Core::EventType::SettingsLoaded,
                                       Core::EventHandler::Keyed(this, [this](const Core::EventArgs&) { ++loaded; }));
    }
    // Only signals raised after this call are recorded. Connecting before Initialize includes
    // those of start-up, while connecting to a loaded manager leaves them out.
    void CountFlags(MainSettingsManager* manager) {
        manager->onCloudSaveFlag.Connect([this] { events.push_back("flag"); });
        manager->onCloudSave.Connect([this] { events.push_back("save"); });
    }
    /// A progress text of a fresh record with money, flights and tutorial variant B.
    static std::string OldProgress(int money, int flights = 0) {
        Document document = Settings::DataManager::ToDocument(GameSettings::New());
        document["playerInfo"]["_money"] = money;
        document["statistics"]["_flightsCount"] = flights;
        // Variant 1 is a marker: upgrade step 114 resets it to 0, so the value after start-up
        // tells whether that step ran.
        document["gameModeInfos"]["companyModeInfo"]["_tutorialVariantNumber"] = 1;
        return document.dump();
    }
    int loaded = 0;
    std::vector<std::string> events;
};

TEST_F(SettingsManagerTest, FirstStartBuildsDefaultsAndWritesOnlyTheVersionAtOnce) {
    auto* manager = MakeManager();
    CountFlags(manager);
    EXPECT_FALSE(MainSettingsManager::IsInitialized());
    manager->Initialize();

    EXPECT_TRUE(MainSettingsManager::IsInitialized());
    EXPECT_EQ(loaded, 1);
    // Start-up raises a single flag and no upload request.
    EXPECT_EQ(events, (std::vector<std::string>{"flag"}));
    EXPECT_EQ(StoredDocument("VersionSettings")["Id"], 114);
    EXPECT_FALSE(Stored("GameSettings"));
    EXPECT_FALSE(Stored("AudioSettings"));
    EXPECT_EQ(MainSettingsManager::GameSettings().airplaneInfos.size(), 7u);
    EXPECT_EQ(MainSettingsManager::AudioSettings().soundVolume, 1.0f);
    // The addresses are compared because both accessors must lead to the same object. With two
    // equal copies, a change made through one would be missed by the other.
    EXPECT_EQ(Settings::CurrentRecords::Progress().get(), &MainSettingsManager::GameSettings());
    EXPECT_TRUE(log->Contains(engine::LogType::Info, "After safe-init. Settings Version: 114. Current version: 114"));
    // New airplane records start at the designer asset's levels (Engine0 at 1 for every type).
    EXPECT_EQ(MainSettingsManager::GameSettings().airplaneInfos[2].componentsInfo.Item(
                  ::Game::Airplane::Params::AirplaneTagName::Engine0, Settings::Game::Models::Airplane::Components::PurchasedStatus::AlreadySet),
              1);

    // The rest is written when the manager goes away.
    runtime->DestroyImmediate(&manager->gameObject());
    EXPECT_TRUE(Stored("GameSettings"));
    EXPECT_TRUE(Stored("AudioSettings"));
}

TEST_F(SettingsManagerTest, CurrentVersionReadsDirectlyAndWritesNothing) {
    StoreVersion(114);
    Store("GameSettings", OldProgress(321, 4));
    // A snapshot of the whole store catches entries that are added, removed or altered, not just
    // changes to the two planted ones.
    const auto entries = StoreEntries();
    auto* manager = MakeManager();
    CountFlags(manager);
    manager->Initialize();
    EXPECT_EQ(StoreEntries(), entries);
    EXPECT_TRUE(events.empty());
    EXPECT_EQ(MainSettingsManager::GameSettings().playerInfo.Money(), 321);
    // Loading also has to publish the record's money to the separate money source, which would
    // otherwise report a stale amount.
    EXPECT_EQ(Money::MoneyUpdateSource::CurrentAmount(), 321);
    EXPECT_EQ(static_cast<int>(MainSettingsManager::GameSettings().gameModeInfos.companyModeInfo.TutorialType()), 1);
}

TEST_F(SettingsManagerTest, Version113IsMigratedAndWrittenBeforeTheVersionSaysCurrent) {
    StoreVersion(113);
    Store("GameSettings", OldProgress(500));
    // musicVolume is left out on purpose, so that the value found later can only have come from
    // the defaults.
    Store("AudioSettings", R"({"$type":"Settings.AudioSettings","soundVolume":0.25})");
    auto* manager = MakeManager();
    manager->SafeInitialize();

    const auto& progress = MainSettingsManager::GameSettings();
    EXPECT_EQ(static_cast<int>(progress.gameModeInfos.companyModeInfo.TutorialType()), 0);  // step 114
    EXPECT_FALSE(progress.splitTestInfo.UseTutorialSplitTest());
    EXPECT_EQ(progress.playerInfo.Money(), 500);
    EXPECT_EQ(MainSettingsManager::AudioSettings().soundVolume, 0.25f);
    EXPECT_EQ(loaded, 1);
    EXPECT_EQ(MainSettingsManager::AudioSettings().musicVolume, 1.0f);  // merged onto the defaults
    EXPECT_EQ(manager->QueuedCount(), 0u);  // step 114 queues nothing
    EXPECT_EQ(StoredDocument("VersionSettings")["Id"], 114);

    // The store already holds the migrated texts: a stop now (no further save) must not bring back old text
    // marked as current.
    EXPECT_EQ(StoredDocument("GameSettings")["gameModeInfos"]["companyModeInfo"]["_tutorialVariantNumber"], 0);
    EXPECT_EQ(StoredDocument("AudioSettings")["musicVolume"], 1.0);
    // The entries are copied before the runtime is torn down, since a manager that goes away
    // writes its records. The second start must work from what was stored at the moment of the
    // stop, not from that later save.
    const auto crashed = StoreEntries();
    runtime.reset();
    // Static state outlives the runtime, so it is reset separately. The planted entries then meet
    // a manager that starts from nothing.
    engine::StaticState::ResetAll();
    for (const auto& [key, text] : crashed) Store(key, text);
    runtime = std::make_unique<engine::Runtime>();
    runtime->SetExceptionsFatal(true);
    MakeManager()->Initialize();
    EXPECT_EQ(static_cast<int>(MainSettingsManager::GameSettings().gameModeInfos.companyModeInfo.TutorialType()), 0);
    EXPECT_EQ(MainSettingsManager::GameSettings().playerInfo.Money(), 500);
}

TEST_F(SettingsManagerTest, ProgressWithoutVersionRecordRunsBothUpgradeStepsAndQueuesASave) {
    Store("GameSettings", OldProgress(60));
    auto* manager = MakeManager();
    CountFlags(manager);
    manager->SafeInitialize();
    // Step 113 queues the progress record although start-up also writes it directly. That is why
    // the next frame brings a second flag without any change by the player.
    EXPECT_TRUE(manager->IsQueued(typeid(GameSettings)));  // step 113
    EXPECT_FALSE(MainSettingsManager::GameSettings().splitTestInfo.UseBoostersSplit());
    EXPECT_EQ(static_cast<int>(MainSettingsManager::GameSettings().gameModeInfos.companyModeInfo.TutorialType()), 0);
    EXPECT_EQ(StoredDocument("VersionSettings")["Id"], 114);
    EXPECT_FALSE(StoredDocument("GameSettings")["splitTestInfo"]["useBoostersSplit"].get<bool>());
    EXPECT_EQ(events, (std::vector<std::string>{"flag"}));
    Step();
    EXPECT_EQ(manager->QueuedCount(), 0u);
    EXPECT_EQ(events, (std::vector<std::string>{"flag", "flag"}));
}

TEST_F(SettingsManagerTest, TenChangesInOneFrameCostOneWriteAndOneFlag) {
    auto* manager = MakeLoadedManager();
    Step();  // the start-up's own money reload queued the progress record
    CountFlags(manager);
    const auto before = Stored("GameSettings");
    auto& statistics = MainSettingsManager::GameSettings().statistics;
    // Each setter asks for a save, but the queue holds a record type once, so ten requests leave
    // one entry. The single write then carries the last value, 10.
    for (int i = 1; i <= 10; ++i) statistics.SetFlightsCount(i);
    EXPECT_EQ(manager->QueuedCount(), 1u);
    EXPECT_EQ(Stored("GameSettings"), before);  // written late in the frame, not by the setters

    Step();
    EXPECT_EQ(manager->QueuedCount(), 0u);
    EXPECT_EQ(StoredDocument("GameSettings")["statistics"]["_flightsCount"], 10);
    EXPECT_EQ(events, (std::vector<std::string>{"flag"}));
    Step(3);  // nothing changed: nothing raised
    EXPECT_EQ(events, (std::vector<std::string>{"flag"}));
}

TEST_F(SettingsManagerTest, ChangeMadeInUpdateOrLateUpdateIsStoredInTheSameFrame) {
    // Each frame stamps its number into two members, one in Update and one in LateUpdate; the store must hold
    // both stamps when the frame ends (a drain at the start of the next frame would lag one frame behind).
    struct FrameStamper : engine::Behaviour {
        void Update() override {
            MainSettingsManager::GameSettings().playerInfo.SetMoney(static_cast<int>(engine::Time::frameCount()));
        }
        void LateUpdate() override {
            MainSettingsManager::GameSettings().statistics.SetDeathsCount(static_cast<int>(engine::Time::frameCount()));
        }
    };
    MakeLoadedManager();
    Make("Stamper")->AddComponent<FrameStamper>();
    for (int frame = 0; frame < 3; ++frame) {
        Step();
        // The counter is read after the frame and must still equal what Update and LateUpdate saw
        // during it. The comparison would be off by one if the count moved on at the end of a
        // frame.
        const auto stamp = engine::Time::frameCount();
        EXPECT_EQ(StoredDocument("GameSettings")["playerInfo"]["_money"], stamp);
        EXPECT_EQ(StoredDocument("GameSettings")["statistics"]["_deathsCount"], stamp);
    }
}

TEST_F(SettingsManagerTest, SaveToCloudWritesEverythingQueuedThenFlagsThenAsksForUpload) {
    auto* manager = MakeLoadedManager();
    CountFlags(manager);
    // A plain member assignment notifies nobody, so the audio record needs the explicit save
    // request below. SetMoney on the progress record queues its own save.
    MainSettingsManager::AudioSettings().musicVolume = 0.5f;
    MainSettingsManager::CallSaveRequest<Settings::AudioSettings>();
    MainSettingsManager::GameSettings().playerInfo.SetMoney(9);
    // The type argument names only the progress record, yet the queued audio record has to be
    // written as well before the upload is requested. Otherwise the two stored records could be
    // from different moments.
    MainSettingsManager::SaveToCloud<GameSettings>();
    EXPECT_EQ(manager->QueuedCount(), 0u);
    EXPECT_EQ(StoredDocument("AudioSettings")["musicVolume"], 0.5);
    EXPECT_EQ(StoredDocument("GameSettings")["playerInfo"]["_money"], 9);
    // The order matters: the flag is raised before the upload is asked for, and the two writes
    // together cost one flag.
    EXPECT_EQ(events, (std::vector<std::string>{"flag", "save"}));
}

TEST_F(SettingsManagerTest, SaveOfOneTypeWritesAtOnceAndSaveAllRaisesNothing) {
    auto* manager = MakeLoadedManager();
    CountFlags(manager);
    MainSettingsManager::GameSettings().statistics.SetDeathsCount(3);
    MainSettingsManager::Save<GameSettings>();
    EXPECT_EQ(StoredDocument("GameSettings")["statistics"]["_deathsCount"], 3);
    EXPECT_EQ(events, (std::vector<std::string>{"flag"}));
    EXPECT_EQ(manager->QueuedCount(), 1u);  // Save<T> leaves the queue alone

    events.clear();
    // With the store emptied first, the three entries found afterwards can only come from the Save
    // call without a type, which writes them regardless of the queue.
    engine::PlayerPrefs::DeleteAll();
    MainSettingsManager::Save();
    EXPECT_TRUE(Stored("GameSettings") && Stored("AudioSettings") && Stored("VersionSettings"));
    EXPECT_TRUE(events.empty());
}

TEST_F(SettingsManagerTest, DuplicateRemovesItselfAndWritesNothingWhenItGoes) {
    auto* first = MakeLoadedManager();
    auto* duplicateObject = Make("Settings2");
    duplicateObject->AddComponent<MainSettingsManager>();
    // The frame gives the second manager the chance to notice the first and withdraw. Instance
    // must keep pointing at the first throughout.
    Step();
    EXPECT_EQ(MainSettingsManager::Instance(), first);
    // Emptying the store here means that any entry seen after the destruction was written by the
    // duplicate on its way out.
    engine::PlayerPrefs::DeleteAll();
    runtime->DestroyImmediate(duplicateObject);
    EXPECT_TRUE(StoreEntries().empty());
}

TEST_F(SettingsManagerTest, ManagerThatNeverLoadedNeverOverwritesTheStore) {
    StoreVersion(114);
    Store("GameSettings", OldProgress(1234));
    const auto entries = StoreEntries();
    // Initialize is deliberately not called. This manager has no loaded records, and a save on
    // destruction would replace the planted 1234 with something that never came from the player.
    auto* manager = MakeManager();
    runtime->DestroyImmediate(&manager->gameObject());
    EXPECT_EQ(StoreEntries(), entries);
}

TEST_F(SettingsManagerTest, UnreadableVersionRecordStopsSafeInitializeBeforeAnythingIsReplaced) {
    // The text is valid JSON with a string where the number belongs, so it fails on shape and not
    // on syntax.
    Store("VersionSettings", R"({"$type":"Settings.VersionSettings","Id":"high"})");
    auto* manager = MakeManager();
    // SafeInitialize hands the read error to its caller. Recovery by setting the text aside
    // belongs to Initialize, as the next test shows.
    EXPECT_THROW(manager->SafeInitialize(), Settings::JsonExtendedException);
    EXPECT_FALSE(MainSettingsManager::IsInitialized());
    EXPECT_EQ(loaded, 0);
    EXPECT_EQ(manager->ProgressRecord(), nullptr);
}

TEST_F(SettingsManagerTest, StartUpKeepsUnreadableTextsAsideAndStartsAgain) {
    struct Case {
        const char* name;
        const char* versionText;  // nullptr: none stored
        std::string progressText;
        int money;  // money after start-up
        const char* keptKey;
    };
    // Money tells which record was lost. A damaged version record leaves the progress readable, so
    // 400 survives, whereas damaged progress is replaced by defaults and gives 0.
    const Case cases[] = {
        {"version not JSON", "{Id: 114", OldProgress(400), 400, "VersionSettings.unreadable"},
        {"version of the wrong shape", R"({"$type":"Settings.VersionSettings","Id":[1]})", OldProgress(400), 400,
         "VersionSettings.unreadable"},
        {"version of another type", R"({"$type":"Settings.AudioSettings","soundVolume":1,"musicVolume":1})",
         OldProgress(400), 400, "VersionSettings.unreadable"},
        {"progress of the wrong shape", R"({"$type":"Settings.VersionSettings","Id":114})",
         R"({"$type":"Settings.Game.GameSettings","playerInfo":5})", 0, "GameSettings.unreadable"},
        {"progress not JSON", nullptr, "]]", 0, "GameSettings.unreadable"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case needs its own store and runtime, so the fixture is cycled by hand. The base
        // SetUp is called directly, which leaves out the SettingsLoaded counter that this test
        // does not use. The framework's own TearDown ends the last case.
        TearDown();
        FoundationFixture::SetUp();
        if (c.versionText) Store("VersionSettings", c.versionText);
        Store("GameSettings", c.progressText);
        // rfind with position 0 is a prefix test that picks the text expected under keptKey. The
        // case with a null versionText has a key starting with "Game", so no string is built from
        // the null pointer.
        const std::string original = std::string(c.keptKey).rfind("Version", 0) == 0 ? c.versionText : c.progressText;

        auto* manager = MakeManager();
        ASSERT_NO_THROW(manager->Initialize());
        EXPECT_TRUE(MainSettingsManager::IsInitialized());
        EXPECT_EQ(Stored(c.keptKey), original);
        EXPECT_EQ(MainSettingsManager::GameSettings().playerInfo.Money(), c.money);
        EXPECT_EQ(Money::MoneyUpdateSource::CurrentAmount(), c.money);
        EXPECT_EQ(StoredDocument("VersionSettings")["Id"], 114);
        // Recovery must leave a trace in the log, because the player's text was set aside.
        EXPECT_GE(log->Count(engine::LogType::Error), 1u);
    }
}

TEST_F(SettingsManagerTest, LostVersionRecordIsInferredFromTheProgressTextsShape) {
    using ::Game::Boosters::Utils::BoosterTypes;
    // Current and 113 texts have the booster models (and the zeroed legacy members); a text from before 113 has
    // only the legacy counts.
    Document current = Document::parse(OldProgress(300));
    // The count 6 goes only into the booster models. Finding 6 after start-up shows that the
    // models were kept, and not overwritten from the zeroed legacy members.
    current["boostersInfo"]["_modelsMap"]["Rockets"]["count"] = 6;
    Document v113 = current;
    v113["splitTestInfo"]["useTutorialSplitTest"] = true;
    Document pre113 = Document::parse(OldProgress(300));
    // Removing the models makes the text look older than 113. The legacy counts 5 and 4 and the
    // tutorial mark are then the sole source for the models that the upgrade builds.
    pre113["boostersInfo"].erase("_modelsMap");
    pre113["boostersInfo"]["rockets"] = 5;
    pre113["boostersInfo"]["reactiveForce"] = 4;
    pre113["boostersInfo"]["rocketsTutorial"] = true;
    const struct {
        const char* name;
        std::string text;
        int rockets, reactiveForce;  // the models' counts after start-up
        bool upgraded;               // the upgrade steps ran
    } cases[] = {
        {"current", current.dump(), 6, 1, false},
        {"113 (reads as current)", v113.dump(), 6, 1, false},
        {"before 113", pre113.dump(), 5, 4, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        TearDown();
        FoundationFixture::SetUp();
        // This is not JSON, since the key is unquoted and the brace never closes. The 114 in it
        // must not count, and the version has to be inferred from the progress text.
        Store("VersionSettings", "{Id: 114");
        Store("GameSettings", c.text);
        auto* manager = MakeManager();
        ASSERT_NO_THROW(manager->Initialize());

        auto& progress = MainSettingsManager::GameSettings();
        auto& boosters = progress.boostersInfo;
        EXPECT_EQ(boosters.GetBoosterModel(BoosterTypes::Rockets)->Count(), c.rockets);
        // Only the oldest text carries rocketsTutorial, so the mark on the model appears exactly
        // when the upgrade ran.
        EXPECT_EQ(boosters.GetBoosterModel(BoosterTypes::Rockets)->TutorialShown(), c.upgraded);
        EXPECT_EQ(boosters.GetBoosterModel(BoosterTypes::ReactiveForce)->Count(), c.reactiveForce);
        EXPECT_EQ(progress.splitTestInfo.UseBoostersSplit(), !c.upgraded);  // step 113
        EXPECT_EQ(static_cast<int>(progress.gameModeInfos.companyModeInfo.TutorialType()), c.upgraded ? 0 : 1);  // 114
        EXPECT_EQ(progress.playerInfo.Money(), 300);
        EXPECT_EQ(Stored("VersionSettings.unreadable"), "{Id: 114");
        EXPECT_EQ(StoredDocument("VersionSettings")["Id"], 114);
        // The upgraded text is in the store before the version record says it is current.
        EXPECT_EQ(StoredDocument("GameSettings")["boostersInfo"]["_modelsMap"]["Rockets"]["count"], c.rockets);
        // The legacy count is zero in the stored text even for the upgraded case. The 5 rockets
        // were moved, not copied, so a later start cannot take them over a second time.
        EXPECT_EQ(StoredDocument("GameSettings")["boostersInfo"]["rockets"], 0);
    }
}

TEST_F(SettingsManagerTest, DesignerDataErrorIsNotMistakenForAnUnreadableText) {
    StoreVersion(113);
    Store("GameSettings", OldProgress(400));
    const auto entries = StoreEntries();
    auto* manager = MakeManager();
    // The planted texts are readable here and the fault lies in the designer asset. If Initialize
    // treated every exception as a bad text, it would set good progress aside and replace it with
    // defaults.
    manager->defaultAirplanesSettings->datas.pop_back();  // no entry for the jet
    EXPECT_THROW(manager->Initialize(), std::out_of_range);
    EXPECT_EQ(StoreEntries(), entries);  // nothing moved aside, nothing rewritten
    EXPECT_FALSE(MainSettingsManager::IsInitialized());
}

TEST_F(SettingsManagerTest, ClearLeavesDefaultsAVersionRecordAndNoMoney) {
    StoreVersion(114);
    Store("GameSettings", OldProgress(800, 12));
    // An unrelated key shows that Clear empties the whole store. Only the version record, written
    // afterwards, remains.
    Store("Other", "x");
    auto* manager = MakeLoadedManager();
    ASSERT_EQ(Money::MoneyUpdateSource::CurrentAmount(), 800);
    // The old address is kept for comparison only and is not dereferenced after Clear. Clear must
    // install a new record object, not reset the old one in place.
    const auto* before = &MainSettingsManager::GameSettings();
    manager->Clear();
    EXPECT_EQ(StoreEntries().size(), 1u);
    EXPECT_EQ(StoredDocument("VersionSettings")["Id"], 114);
    EXPECT_NE(&MainSettingsManager::GameSettings(), before);
    EXPECT_EQ(MainSettingsManager::GameSettings().statistics.FlightsCount(), 0);
    EXPECT_EQ(Money::MoneyUpdateSource::CurrentAmount(), 0);
    EXPECT_TRUE(MainSettingsManager::IsInitialized());
}

TEST_F(SettingsManagerTest, ClearIsReachableByNameFromSceneData) {
    StoreVersion(114);
    Store("GameSettings", OldProgress(800, 12));
    auto* manager = MakeLoadedManager();
    ASSERT_EQ(Money::MoneyUpdateSource::CurrentAmount(), 800);
    auto* button = Make("ResetButton")->AddComponent<engine::Button>();
    // The method is given as text, as scene data would hold it, so renaming Clear in the class
    // would still compile and break only at run time.
    button->onClick.persistentCalls.push_back({engine::Ref<engine::Component>(manager), "Clear"});
    button->onClick.Invoke();
    EXPECT_EQ(MainSettingsManager::GameSettings().statistics.FlightsCount(), 0);
    EXPECT_EQ(Money::MoneyUpdateSource::CurrentAmount(), 0);
    EXPECT_EQ(log->Count(engine::LogType::Warning), 0u) << "the call by name must find the method";

    // A non-zero count is set again so that the second Clear, reached through SendMessage, has
    // something visible to undo.
    MainSettingsManager::GameSettings().statistics.SetFlightsCount(3);
    EXPECT_TRUE(manager->SendMessage("Clear"));
    EXPECT_EQ(MainSettingsManager::GameSettings().statistics.FlightsCount(), 0);
}

TEST_F(SettingsManagerTest, ReplacedRecordStaysAliveForWhoKeptIt) {
    auto* manager = MakeLoadedManager();
    // The shared handle covers just the statistics part of the record, yet it must keep that part
    // usable after Clear has replaced the record. A plain reference would dangle.
    auto kept = Settings::CurrentRecords::Share(MainSettingsManager::GameSettings().statistics);
    manager->Clear();
    kept->SetFlightsCount(5);  // the old record still exists; its change reaches no stored record
    // The frame drains whatever the late change may have queued, and the current record must still
    // show 0 flights.
    Step();
    EXPECT_EQ(MainSettingsManager::GameSettings().statistics.FlightsCount(), 0);
}

TEST_F(SettingsManagerTest, ReadAccessWithoutManagerIsAClearError) {
    EXPECT_THROW(MainSettingsManager::GameSettings(), std::logic_error);
    EXPECT_THROW(MainSettingsManager::AudioSettings(), std::logic_error);
    EXPECT_EQ(MainSettingsManager::DefaultAirplanesSettings(), nullptr);
    MakeManager();
    // Creating a manager makes the designer defaults available at once, but the records exist only
    // after loading, so reading them still throws.
    EXPECT_THROW(MainSettingsManager::GameSettings(), std::logic_error);  // not loaded yet
    EXPECT_NE(MainSettingsManager::DefaultAirplanesSettings(), nullptr);
}

// ------------------------------------------------------------------------------------------ cloud hooks

TEST_F(SettingsManagerTest, CloudLoadRequestNeedsAnInstanceAndASubscriber) {
    EXPECT_FALSE(MainSettingsManager::OnCloudLoadRequest());
    EXPECT_TRUE(log->Contains(engine::LogType::Error, "MaiSettingsController Instance is NULL! Can't call LOADING-request"));

    auto* manager = MakeLoadedManager();
    // The result tells the caller whether anyone received the request. A manager without a
    // subscriber still gives false, with a different message from the case without a manager.
    EXPECT_FALSE(MainSettingsManager::OnCloudLoadRequest());
    EXPECT_TRUE(log->Contains(engine::LogType::Error, "There is no GPGS-subscriptions on LOADING-request CloudSettings"));

    std::vector<Settings::CloudLoadRequestArgs> requests;
    manager->onCloudLoadRequest.Connect([&](const Settings::CloudLoadRequestArgs& args) { requests.push_back(args); });
    EXPECT_TRUE(MainSettingsManager::OnCloudLoadRequest());
    ASSERT_EQ(requests.size(), 1u);
    // A request started this way is marked as not automatic and carries no handler.
    EXPECT_FALSE(requests[0].Auto);
    EXPECT_FALSE(requests[0].Handler);
}

TEST_F(SettingsManagerTest, CloudLoadResponseRunsTheHandlerItselfOnlyWhenNobodyTakesIt) {
    int handled = 0;
    Settings::CloudLoadResponseArgs response;
    response.Auto = true;
    // The counter goes 1, 2, 2 over the three calls below: the handler is run directly without a
    // manager, again without a subscriber, and then left to the subscriber.
    response.Handler = [&] { ++handled; };

    MainSettingsManager::OnCloudLoadResponse(response);
    EXPECT_EQ(handled, 1);
    EXPECT_TRUE(log->Contains(engine::LogType::Error, "Can't call UI subscriber on LOADED CloudSettings"));

    auto* manager = MakeLoadedManager();
    MainSettingsManager::OnCloudLoadResponse(response);
    EXPECT_EQ(handled, 2);
    EXPECT_TRUE(log->Contains(engine::LogType::Error, "There is no UI subscriber on LOADED CloudSettings"));

    std::vector<bool> received;
    manager->onCloudLoadResponse.Connect(
        [&](const Settings::CloudLoadResponseArgs& args) { received.push_back(args.Auto); });
    MainSettingsManager::OnCloudLoadResponse(response);
    EXPECT_EQ(received, std::vector<bool>{true});
    EXPECT_EQ(handled, 2);  // the subscriber is responsible now
}

TEST_F(SettingsManagerTest, RewriteLocalTakesTheCloudCopyAndKeepsTheLastCopyReadApart) {
    // Without a manager there are no local records to replace, so the call only logs an error.
    MainSettingsManager::RewriteLocal(Settings::CloudSettings::New());
    EXPECT_TRUE(log->Contains(engine::LogType::Error, "Can't call Save REMOTE -> LOCAL"));

    MakeLoadedManager();
    Document remote = Settings::DataManager::ToDocument(Settings::CloudSettings::New());
    remote["GameSettings"]["playerInfo"]["_money"] = 2500;
    remote["GameSettings"]["statistics"]["_flightsCount"] = 3;
    remote["AudioSettings"]["soundVolume"] = 0.5;
    const auto cloud = Settings::CloudSettings::BuildFromRemote(remote);
    // BuildFromRemote also remembers its result as the last copy read. The later comparison relies
    // on that same object staying unchanged.
    ASSERT_EQ(Settings::CloudSettings::LastLoaded(), cloud);

    MainSettingsManager::RewriteLocal(*cloud);
    EXPECT_TRUE(log->Contains(engine::LogType::Info, "CloudSettings are more advanced. Rewriting... Local Settings "
                                                     "Version: 114. Remote Settings version: 114. Current version: 114"));
    EXPECT_EQ(Money::MoneyUpdateSource::CurrentAmount(), 2500);
    // Spending 2000 of the 2500 changes only the local record. The cloud copy is checked further
    // down and must still hold 2500, so RewriteLocal has to copy the records and not share them.
    EXPECT_TRUE(Money::MoneyUpdateSource::DecreaseMoney(2000));
    EXPECT_EQ(StoredDocument("AudioSettings")["soundVolume"], 0.5);
    EXPECT_EQ(StoredDocument("GameSettings")["statistics"]["_flightsCount"], 3);

    MainSettingsManager::GameSettings().statistics.SetFlightsCount(4);
    EXPECT_EQ(cloud->Progress()->statistics.FlightsCount(), 3);
    EXPECT_EQ(cloud->Progress()->playerInfo.Money(), 2500);
    // The local side counts as further ahead with 4 flights against 3, even though it has less
    // money. If the cloud copy had followed the local change, the flight counts would be equal.
    EXPECT_EQ(Settings::CloudSettings::BuildFromLocal().CompareTo(Settings::CloudSettings::LastLoaded()), 1);
}

}  // namespace
