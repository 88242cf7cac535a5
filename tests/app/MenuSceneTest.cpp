// The menu scene as shipped: it brings up the persistent services, writes and reads the saved records through them,
// and keeps them across a trip to a game scene.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/core/Engine.h"
#include "engine/platform/PreferencesStore.h"
#include "engine/platform/Random.h"
#include "engine/scene/AssetFolder.h"
#include "engine/scene/SceneManager.h"
#include "foundation/launch/GameLoadParams.h"
#include "foundation/launch/MenuLoadParams.h"
#include "foundation/money/MoneyUpdateSource.h"
#include "foundation/settings/MainSettingsManager.h"
#include "menu/MenuLoader.h"
#include "menu/MenuUIStart.h"
#include "tests/app/AppTestSupport.h"
#include "tests/support/EngineFixture.h"

namespace {

using app_test::StoredRecord;
using Settings::MainSettingsManager;
using LoadPoint = Menu::Settings::MenuLoadParams::MenuLoadPoint;

// The version number here must match the Id that the tests expect in the stored VersionSettings
// record, so both change together.
const char* const kSafeInit = "After safe-init. Settings Version: 114. Current version: 114";
// Child names under StartScreen/Backgrounds. IsActive reports a missing object as a failure, so a
// background renamed in the scene has to be renamed here too.
const std::vector<std::string> kBackgrounds = {"Airfield", "Sunset", "Hangar", "Station"};

// Runs the real menu scene over a private copy of the assets and a preferences store that the
// fixture itself owns. Because the store is not part of the runtime, a test can destroy the
// runtime and still read what was saved, or start a second run on it.
class MenuSceneTest : public testing_support::EngineFixture {
public:
    void SetUp() override {
        EngineFixture::SetUp();
        app_test::CopyGameAssets(assets.path() / "assets");
        UseSharedState();
    }

    /// The run ends (every object is disabled and destroyed, as when the game quits) and a new one starts on the
    /// same store, with every other static state fresh.
    void Restart() {
        // The runtime goes first because destroying it is the quit that writes the records, and
        // that needs the store and the settings still in place.
        runtime.reset();
        log.reset();
        engine::StaticState::ResetAll();
        // A new capture starts empty, so SafeInitCount afterwards counts the new run only. It
        // exists before the runtime does, so messages from the runtime's construction are caught
        // as well.
        log = std::make_unique<testing_support::LogCapture>();
        runtime = std::make_unique<engine::Runtime>();
        runtime->SetExceptionsFatal(true);
        // The reset above covers static state, so the asset root and the store are set again
        // before any scene loads.
        UseSharedState();
    }

    /// Loads the menu and runs its first frame (the start steps).
    void StartMenu() {
        // A failed ASSERT leaves only this helper, not the calling test, which goes on to its own
        // checks.
        std::string error;
        ASSERT_TRUE(engine::SceneManager::LoadSceneNow("Menu", &error)) << error;
        Step(1);
    }

    // Builds a separate copy, so a snapshot kept by a test does not change with later writes. An
    // empty store gives an empty object, not null.
    nlohmann::json Entries() const {
        nlohmann::json entries = nlohmann::json::object();
        for (const auto& [key, value] : store->Entries()) entries[key] = value;
        return entries;
    }
    // Takes a new snapshot on each call, so the result shows the writes made up to that moment.
    nlohmann::json Stored(const std::string& key) const { return StoredRecord(Entries(), key); }

    /// The active flag of an object of the active scene, by its path from "/Canvas".
    bool IsActive(const std::string& path) const {
        // Walks the scene's root objects by name. If no root is called Canvas the pointer stays
        // null, and the lookup below then counts as a missing object.
        engine::GameObject* canvas = nullptr;
        auto& scene = runtime->ActiveScene();
        for (std::size_t i = 0; i < scene.rootCount(); ++i)
            if (scene.root(i)->name() == "Canvas") canvas = scene.root(i);
        auto* object = canvas ? canvas->FindChild(path) : nullptr;
        EXPECT_NE(object, nullptr) << path;
        // The EXPECT above does not stop the function, so the null test is still needed. A missing
        // object is reported and then counts as inactive.
        return object && object->activeSelf();
    }
    // Keeps the order of kBackgrounds, so results can be compared directly with a list.
    std::vector<std::string> ActiveBackgrounds() const {
        std::vector<std::string> active;
        for (const auto& name : kBackgrounds)
            if (IsActive("StartScreen/Backgrounds/" + name)) active.push_back(name);
        return active;
    }
    // Matches only the opening words of the message, so a start is counted whatever versions it
    // names.
    std::size_t SafeInitCount() const {
        std::size_t count = 0;
        for (const auto& text : log->Texts(engine::LogType::Info))
            if (text.find("After safe-init.") != std::string::npos) ++count;
        return count;
    }

    app_test::ScratchDir assets;
    std::shared_ptr<engine::PreferencesStore> store = std::make_shared<engine::PreferencesStore>();

private:
    void UseSharedState() {
        engine::AssetFolder::SetRoot((assets.path() / "assets").string());
        engine::PlayerPrefs::Use(store);
    }
};

// Follows the three moments at which records reach the store: the version during the first frame,
// a queued change at the next frame, and the unqueued rest when the runtime is destroyed.
TEST_F(MenuSceneTest, FirstStartWritesTheVersionAtOnceQueuesChangesAndWritesAllOnQuit) {
    std::string error;
    ASSERT_TRUE(engine::SceneManager::LoadSceneNow("Menu", &error)) << error;
    EXPECT_FALSE(MainSettingsManager::IsInitialized()) << "the services start with the scene's first frame";
    EXPECT_TRUE(store->Entries().empty());

    Step(1);
    ASSERT_TRUE(MainSettingsManager::IsInitialized());
    EXPECT_TRUE(log->Contains(engine::LogType::Info, kSafeInit));
    // The text after << is evaluated only when the check fails, so front() is not called on the
    // empty list of a passing run.
    EXPECT_EQ(log->Count(engine::LogType::Error), 0u) << log->Texts(engine::LogType::Error).front();
    // A record without an Id yields the default 0, which fails the comparison.
    EXPECT_EQ(Stored("VersionSettings").value("Id", 0), 114);
    // The start screen cleared the first-menu-load flag: one queued write of the progress record, in that frame.
    const auto progress = Stored("GameSettings");
    // The lines below index into a const JSON value, which requires an object, so the test stops
    // here if there is none.
    ASSERT_TRUE(progress.is_object());
    EXPECT_FALSE(progress["firstRunInfo"]["_isFirstMenuLoad"].get<bool>());
    EXPECT_FALSE(store->Has("AudioSettings")) << "the volume record is first written by a change or on quit";

    // New airplane records take their starting levels from the designer asset.
    const auto& airplanes = progress["airplaneInfos"];
    // Stops the test before airplanes[1], the IL_2 record, is read from a shorter list.
    ASSERT_EQ(airplanes.size(), 7u);
    // Stays at -1 if no slot carries the tag -1, so a missing armor slot fails the check instead
    // of passing unnoticed.
    int armorLevel = -1;
    for (const auto& slot : airplanes[1]["componentsInfo"]["availableValues"])
        if (slot["Tag"] == -1) armorLevel = slot["Value"];
    EXPECT_EQ(armorLevel, 1) << "IL_2 starts with its first armor plate at level 1";

    // First start: background 0, its block gone, the start screen's buttons usable.
    EXPECT_EQ(ActiveBackgrounds(), std::vector<std::string>{"Airfield"});
    EXPECT_FALSE(IsActive("StartScreen/Block"));
    EXPECT_TRUE(IsActive("StartScreen/UiContainer"));

    Money::MoneyUpdateSource::IncreaseMoney(250);
    EXPECT_EQ(app_test::StoredMoney(Entries()), 0) << "a change waits for the frame's save queue";
    Step(1);
    EXPECT_EQ(app_test::StoredMoney(Entries()), 250);

    // The accessor gives access to the live record, so this changes memory only. Nothing is
    // queued, which leaves the save on quit as the one way for 0.25 to reach the store.
    MainSettingsManager::AudioSettings().musicVolume = 0.25f;  // the mixer's change, not queued
    // From here on the runtime is null, so the remaining checks read the store and must not step
    // frames or look up objects.
    runtime.reset();                                           // quitting
    EXPECT_EQ(Stored("AudioSettings").value("musicVolume", 0.0f), 0.25f);
    EXPECT_EQ(Stored("VersionSettings").value("Id", 0), 114);
    EXPECT_EQ(app_test::StoredMoney(Entries()), 250);
}

// Money travels through the save queue, while the sound volume is only changed in memory. Finding
// both after the restart shows that the two ways of saving are read back.
TEST_F(MenuSceneTest, SecondStartReadsWhatTheFirstWrote) {
    StartMenu();
    Money::MoneyUpdateSource::IncreaseMoney(1234);
    MainSettingsManager::AudioSettings().soundVolume = 0.5f;
    Step(1);
    const auto firstRecords = Entries();

    Restart();
    // A fixed seed makes the background draw repeatable. It is set after the restart, which resets
    // static state, and before the menu draws.
    engine::Random::InitState(7);
    StartMenu();
    EXPECT_EQ(SafeInitCount(), 1u);
    EXPECT_TRUE(log->Contains(engine::LogType::Info, kSafeInit));
    EXPECT_EQ(Money::MoneyUpdateSource::CurrentAmount(), 1234);
    EXPECT_EQ(MainSettingsManager::AudioSettings().soundVolume, 0.5f);
    EXPECT_FALSE(MainSettingsManager::GameSettings().firstRunInfo.IsFirstMenuLoad());
    // The snapshot was taken before the restart, so equality means the second start left the
    // version record as it was.
    EXPECT_EQ(Entries()["VersionSettings"], firstRecords["VersionSettings"]);
    EXPECT_EQ(ActiveBackgrounds().size(), 1u) << "a later start draws one background";
    for (const auto& [key, value] : store->Entries())
        EXPECT_EQ(key.find(".unreadable"), std::string::npos) << key;
}

TEST_F(MenuSceneTest, ReturningFromAGameSceneKeepsThePersistentServicesAndStartsOnlyTheMenu) {
    StartMenu();
    // These addresses are compared again after each scene change. An equal address means the
    // service was kept, not replaced by the copy that the menu scene brings.
    auto* manager = MainSettingsManager::Instance();
    auto* launch = Menu::Settings::GameLoadParams::Instance();
    ASSERT_NE(manager, nullptr);
    ASSERT_NE(launch, nullptr);
    EXPECT_EQ(manager->gameObject().scene(), &runtime->PersistentScene());
    EXPECT_EQ(launch->gameObject().scene(), &runtime->PersistentScene());
    EXPECT_EQ(launch->settings.GetGameMode(), Game::Params::GameMode::Company);
    launch->settings.SetAirplane(Game::Airplane::Params::AirplaneType::IL_2);

    // Set before leaving, so that the return trip opens the hangar instead of the start screen, as
    // the last checks confirm.
    Menu::Settings::MenuLoadParams::SetLoadPoint(LoadPoint::Hangar);
    engine::SceneManager::LoadScene("Game");
    // LoadScene is followed by frames before the result is checked, unlike LoadSceneNow in
    // StartMenu, which has loaded the scene when it returns.
    Step(2);
    EXPECT_EQ(runtime->ActiveScene().name(), "Game");
    EXPECT_EQ(MainSettingsManager::Instance(), manager);
    EXPECT_EQ(Menu::Settings::GameLoadParams::Instance(), launch);
    EXPECT_EQ(Money::MoneyUpdateSource::Instance(), nullptr) << "the money keeper belongs to the menu scene";
    EXPECT_EQ(Menu::MenuLoader::Instance(), nullptr);

    engine::SceneManager::LoadScene("Menu");
    Step(2);
    EXPECT_EQ(MainSettingsManager::Instance(), manager);
    EXPECT_EQ(Menu::Settings::GameLoadParams::Instance(), launch);
    // The log was not replaced during this test, so a count of 1 covers both menu loads.
    EXPECT_EQ(SafeInitCount(), 1u) << "the persistent services start once per run";
    EXPECT_EQ(launch->settings.GetAirplane(), Game::Airplane::Params::AirplaneType::IL_2)
        << "the menu's own copy of the launch holder removed itself";
    // The copies in the new menu scene removed their components and kept their objects.
    auto* copy = engine::GameObject::Find("/MainSettingsManager");
    // Guards the uses of copy below. The scene check that follows proves that Find returned the
    // new menu's object and not the persistent one.
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(copy->scene(), &runtime->ActiveScene());
    EXPECT_EQ(copy->GetComponent<MainSettingsManager>(), nullptr);
    // The menu's own list ran again: money keeper registered, hangar open, start screen's buttons locked.
    EXPECT_NE(Money::MoneyUpdateSource::Instance(), nullptr);
    EXPECT_TRUE(IsActive("Hangar"));
    EXPECT_FALSE(IsActive("StartScreen/UiContainer"));
    EXPECT_EQ(ActiveBackgrounds().size(), 1u);
    // Comparing with an empty list, not a count, makes a failure print the messages themselves.
    EXPECT_EQ(app_test::UnexpectedErrors(*log), std::vector<std::string>{});
}

}  // namespace
