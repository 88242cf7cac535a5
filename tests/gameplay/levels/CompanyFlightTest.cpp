// A company flight on the real level content, flown by the test pilot through the flight controls: take off at
// checkpoint 1, fly to the next airdrome with the chunks streaming in on the way, land and stop. The airplane's
// game-over check finds it standing in checkpoint 2, the landing ends the flight as a win, and the end panel's
// after-open action stores the checkpoint.
//
// The first scene is the development range's controls and canvas with the company's level set in place of its
// runway, a follower standing in for the camera rig's follow; the second is the game scene itself, started as the
// menu starts it, where the end panel's stand-in runs the end's actions and a crash is the other way out.
#include <gtest/gtest.h>
#include <unistd.h>

#include <any>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "aircraft/controllers/MainAirplaneControlHelper.h"
#include "engine/physics/Physics2D.h"
#include "engine/physics/Physics2DSettings.h"
#include "engine/scene/AssetFolder.h"
#include "engine/scene/Resources.h"
#include "engine/scene/SceneManager.h"
#include "foundation/core/EventManager.h"
#include "foundation/launch/GameLoadParams.h"
#include "foundation/money/MoneyUpdateSource.h"
#include "foundation/settings/CompanyModeInfo.h"
#include "foundation/settings/MainSettingsManager.h"
#include "gameplay/control_points/ControlPointAggregator.h"
#include "gameplay/control_points/ControlPointSources.h"
#include "gameplay/display/CompanyEndPanel.h"
#include "gameplay/display/EndPanelSources.h"
#include "gameplay/display/UIController.h"
#include "gameplay/levels/AirplaneLoadController.h"
#include "gameplay/levels/LevelLoadController.h"
#include "gameplay/levels/RuntimeLoadController.h"
#include "gameplay/modes/GameEnd.h"
#include "gameplay/modes/EnemyPlaneSpawner.h"
#include "gameplay/modes/GameOverChecker.h"
#include "tests/gameplay/flight/TestPilot.h"
#include "tests/gameplay/scenario/ScenarioFixture.h"
#include "tests/support/EngineFixture.h"

namespace levels_test {
namespace {

namespace fs = std::filesystem;
using Json = nlohmann::json;

/// Keeps the camera rig over the airplane, as the follow camera will.
class Follower : public engine::Behaviour {
public:
    engine::Ref<engine::Transform> target;

protected:
    // Runs after the frame's ordinary updates, so the rig takes the position the airplane has by
    // then. When the target is gone the rig stays where it was.
    void LateUpdate() override {
        if (auto* t = target.Get()) transform().set_position(t->position());
    }
};

// Runs the flight in a scene put together at setup, inside a temporary asset folder, so the real
// assets are read but never written.
class CompanyFlightTest : public testing_support::EngineFixture {
public:
    void SetUp() override {
        EngineFixture::SetUp();
        const fs::path assets = fs::path(WINGLINE_SOURCE_DIR) / "assets";
        // The process id keeps test processes running side by side apart; the removal below clears
        // what an earlier run with the same id may have left.
        folder = fs::temp_directory_path() / ("wingline-levels-" + std::to_string(::getpid()));
        fs::remove_all(folder);
        fs::create_directories(folder / "scenes");
        // These parts are linked, not copied. The scenes folder is a real directory, so the
        // generated scene lands there and not among the source assets.
        for (const char* part : {"resources", "data", "settings"})
            fs::create_directory_symlink(assets / part, folder / part);

        const Json range = Json::parse(std::ifstream(assets / "scenes" / "FlightRange.json"));
        Json scene = {{"objects", Json::array()}};
        for (const auto& object : range["objects"]) {
            const std::string name = object["name"];
            // The runway gives way to the company's level set, and the range's own object is left
            // out because this test starts the loaders itself.
            if (name == "Runway" || name == "FlightRange") continue;
            Json copy = object;
            if (name == "Canvas") copy["children"].push_back({{"name", "FlightDisplay"}, {"rect", Json::object()}});
            scene["objects"].push_back(copy);
        }
        // An empty object; the test adds the follower to it once there is an airplane to follow.
        scene["objects"].push_back({{"name", "CameraRig"}});
        scene["objects"].push_back({{"template", "Levels/Sets/Company"}, {"name", "Levels"}});
        // The temporary stream closes at the end of this statement, so the scene is fully on disk
        // before it is loaded.
        std::ofstream(folder / "scenes" / "CompanyFlight.json") << scene.dump(1);

        engine::AssetFolder::SetRoot(folder.string());
        engine::Physics2D::Setup(engine::Physics2DSettings::Load(assets / "settings" / "Physics2D.json"));
    }
    void TearDown() override {
        // The pilot holds a reference to the runtime, so it goes before the base class takes the
        // engine down.
        pilot.reset();
        engine::Resources::ClearCache();
        engine::AssetFolder::ResetRoot();
        // Removes the links themselves and not what they point to, so the real assets stay.
        fs::remove_all(folder);
        EngineFixture::TearDown();
    }

    fs::path folder;
    std::unique_ptr<flight_test::TestPilot> pilot;
};

TEST_F(CompanyFlightTest, TakesOffAtCheckpointOneLandsAtTheNextAirdromeAndStoresIt) {
    fatalExceptions = true;
    std::string error;
    ASSERT_TRUE(engine::SceneManager::LoadSceneNow("CompanyFlight", &error)) << error;
    Settings::MainSettingsManager::Instance()->Initialize();
    auto& launch = Menu::Settings::GameLoadParams::Settings();
    // A player past the tutorial: the menu's launch of the company at its saved checkpoint, 1.
    Menu::Settings::GameSettings::CompanyModeInfo().SetIsTutorialCompleted(true);
    launch.SetGameMode(::Game::Params::GameMode::Company);
    ASSERT_EQ(launch.GetStoryMode().GetCompanyMode(), ::Game::Params::CompanyMode::Base);
    ASSERT_EQ(launch.GetStoryMode().LevelNum(), 1);

    // Plain strings take the place of the end types, so the result can be read as text: a success
    // that is not the last checkpoint gives "win".
    Game::ControlPoints::ControlPointSources::SetEndType(
        [](bool success, bool last) -> std::any { return std::string(success ? (last ? "last" : "win") : "lose"); });
    // Collects each end with its arguments, since the test later checks their number and runs the
    // actions they carry.
    std::vector<Core::EventArgs> ends;
    Core::EventManager::AddHandler(
        Core::EventType::GameEnd,
        Core::EventHandler::Keyed(this, [&ends](const Core::EventArgs& args) { ends.push_back(args); }));

    // The level comes first, because the airplane is placed at the start stored in the level's
    // initial checkpoint.
    Game::Levels::LevelLoadController::Instance()->Initialize();
    Game::Levels::AirplaneLoadController::Instance()->Initialize();
    pilot = std::make_unique<flight_test::TestPilot>(*runtime);
    // The airplane arrives on a later frame; 50 frames give it one second.
    for (int i = 0; i < 50 && !Game::Airplane::Controls::Controllers::MainAirplaneControlHelper::IsLoaded(); ++i)
        pilot->Frame();
    ASSERT_TRUE(Game::Airplane::Controls::Controllers::MainAirplaneControlHelper::IsLoaded());
    auto* airplane = Game::Levels::AirplaneLoadController::Instance()->LoadedAirplane();
    auto* follower = engine::GameObject::Find("CameraRig")->AddComponent<Follower>();
    follower->target = engine::Ref<engine::Transform>(&airplane->transform());
    // Taken while the airplane still stands on its wheels: the landing measures its flare and
    // touch-down height from the first and holds the second while rolling.
    const float restY = pilot->Position().y, restPitch = pilot->Pitch();

    ASSERT_TRUE(pilot->TakeOffRun());
    // The glide has to start before the airdrome. Sinking from 40 to the flare on a 4-degree path
    // covers roughly 530 units, so from 5450 it ends near 5980, inside the 5900 to 6900 checked
    // after the landing.
    ASSERT_TRUE(
        pilot->FlyUntil([this] { pilot->HoldHeight(40.0f); }, [this] { return pilot->Position().x > 5450.0f; }, 400.0f))
        << "at " << pilot->Position().x;
    auto* streaming = Game::Levels::LevelLoadController::Instance()
                          ->LevelObject()
                          ->FindChild("Streaming")
                          ->GetComponent<Game::Load::RuntimeLoadController>();
    // Checked while still in the air, before the landing, so both chunks must have changed during
    // the flight itself.
    EXPECT_NE(streaming->levelsToLoad[2].CurrentInstance(), nullptr) << "the chunk ahead streamed in";
    EXPECT_EQ(streaming->levelsToLoad[0].CurrentInstance(), nullptr) << "the chunk behind was removed";

    ASSERT_TRUE(pilot->Land(restY, restPitch)) << "at " << pilot->Position().x;
    EXPECT_GT(pilot->Position().x, 5900.0f);
    EXPECT_LT(pilot->Position().x, 6900.0f);
    // Standing in checkpoint 2, which lies ahead of the start: a landing candidate.
    auto* target = Game::Levels::LevelLoadController::Instance()->ControlPoints()[1];
    ASSERT_EQ(target->PointNum(), 2);
    EXPECT_TRUE(target->AlreadyEntered());
    // An empty optional would not equal this: the point has to answer with a definite false.
    EXPECT_EQ(target->RequireDefaultLoseCheck(), std::optional<bool>(false));
    // The game-over check's periodic run judges the stop: within its period plus the frame it lands on.
    auto* checker = airplane->GetComponent<Game::Modes::GameOverChecker>();
    ASSERT_NE(checker, nullptr);
    EXPECT_TRUE(checker->IsInvoking("AutoCheck"));
    const float period = Game::Modes::GameOverChecker::kCheckPeriod;
    // The check may be anywhere in its cycle when the airplane stops, so two periods are sure to
    // contain a full one. Only frames are run here; the pilot gives no new input.
    ASSERT_TRUE(pilot->FlyUntil([this] { pilot->Frame(); }, [&ends] { return !ends.empty(); }, 2.0f * period))
        << "the periodic check did not end the flight";
    EXPECT_TRUE(target->IsUsed());

    // Exactly one end must have arrived, which also makes the indexing below valid.
    ASSERT_EQ(ends.size(), 1u);
    EXPECT_EQ(Core::EventManager::Arg<std::string>(ends[0], 0), "win");
    EXPECT_TRUE(Core::EventManager::Arg<bool>(ends[0], 1));
    // The end panel runs its actions in their places.
    for (std::size_t slot = 2; slot < ends[0].size(); ++slot)
        if (auto action = std::any_cast<std::function<void()>>(ends[0][slot])) action();
    // Read after the actions have run, because storing the checkpoint is one of them.
    EXPECT_EQ(Menu::Settings::GameSettings::CompanyModeInfo().CheckpointNumber(), 2);
    EXPECT_EQ(launch.GetStoryMode().LevelNum(), 2);
}

/// The game scene started for the company at the saved checkpoint, as the menu starts it for a player past the
/// tutorial, with the test pilot's fingers on its controls.
class GameSceneFlightTest : public scenario_test::ScenarioFixture {
public:
    using Hub = Game::Airplane::Controls::Controllers::MainAirplaneControlHelper;

    void SetUp() override {
        ScenarioFixture::SetUp();
        engine::Physics2D::Setup(engine::Physics2DSettings::Load(fs::path(WINGLINE_SOURCE_DIR) / "assets" /
                                                                 "settings" / "Physics2D.json"));
    }
    // The handler captures this fixture, so it is removed before anything it uses goes away. The
    // key alone identifies it, which is why an empty function is enough here.
    void TearDown() override {
        Core::EventManager::RemoveHandler(Core::EventType::GameEnd, Core::EventHandler::Keyed(this, {}));
        pilot.reset();
        engine::Resources::ClearCache();
        ScenarioFixture::TearDown();
    }
    // Brings the game scene to the point where the airplane stands loaded and the end panel is
    // known. A failed assertion leaves only this function, so tests call it inside
    // ASSERT_NO_FATAL_FAILURE to stop as well.
    void StartCompanyFlight() {
        manager = MakeLoadedManager();
        // The settings manager and the launch parameters are made before the scene and must
        // outlive the scene change.
        runtime->DontDestroyOnLoad(manager->gameObject());
        auto* holder = Make("LaunchFromMenu");
        params = holder->AddComponent<Menu::Settings::GameLoadParams>();
        runtime->DontDestroyOnLoad(*holder);
        Menu::Settings::GameSettings::CompanyModeInfo().SetIsTutorialCompleted(true);
        auto& launch = Menu::Settings::GameLoadParams::Settings();
        launch.SetGameMode(::Game::Params::GameMode::Company);
        // The expectations about checkpoints 1 and 2 in the tests rest on this starting state.
        ASSERT_EQ(launch.GetStoryMode().GetCompanyMode(), ::Game::Params::CompanyMode::Base);
        ASSERT_EQ(launch.GetStoryMode().LevelNum(), 1);
        // Names the type outright, so the flight does not depend on whichever airplane the launch
        // would hold otherwise.
        launch.airplane = ::Game::Airplane::Params::AirplaneType::BF109;
        std::string error;
        ASSERT_TRUE(engine::SceneManager::LoadSceneNow("Game", &error)) << error;
        pilot = std::make_unique<flight_test::TestPilot>(*runtime);
        // Stops at the first frame on which the airplane reports itself loaded, and gives up after
        // 50 frames.
        for (int i = 0; i < 50 && !Hub::IsLoaded(); ++i) pilot->Frame();
        ASSERT_TRUE(Hub::IsLoaded());
        auto* panels = engine::GameObject::Find("/Canvas/EndPanels");
        ASSERT_NE(panels, nullptr);
        // Reached through its parent, which the lookup by path has just found.
        auto* panel = panels->FindChild("CompanyPanel");  // hidden until the flight ends
        ASSERT_NE(panel, nullptr);
        endPanel = panel->GetComponent<Game::Display::CompanyEndPanel>();
        ASSERT_NE(endPanel, nullptr);
        Core::EventManager::AddHandler(Core::EventType::GameEnd,
                                       Core::EventHandler::Keyed(this, [this](const Core::EventArgs& args) {
                                           // Counts the ends instead of setting a flag, so that a
                                           // second one in the same flight would show.
                                           ++endsSeen;
                                           lastType = Core::EventManager::Arg<Game::Modes::GameEndType>(args, 0);
                                           lastSuccess = Core::EventManager::Arg<bool>(args, 1);
                                       }));
        // The level bar hands the end panel the distances along the level from its first airdrome: the leg
        // from the start airdrome to the next is that of the level's control points.
        const auto distances = Game::Display::EndPanelSources::Company(0, 0);
        ASSERT_TRUE(distances) << "the scene's level bar is the company panel's source";
        const auto points = Game::Levels::LevelLoadController::Instance()->ControlPoints();
        // Both ends of the leg are read by index below, so two points are the least that will do.
        ASSERT_GE(points.size(), 2u);
        EXPECT_FLOAT_EQ(distances->legStart, 0.0f);
        EXPECT_NEAR(distances->legEnd, points[1]->transform().position().x - points[0]->transform().position().x,
                    1e-3f);
    }
    // Reads the saved document, not the settings in memory, so it shows what was really written. A
    // missing number gives -1, which matches no checkpoint.
    static int StoredCheckpoint() {
        return StoredDocument("GameSettings")["gameModeInfos"]["companyModeInfo"].value("checkpointNumber", -1);
    }

    std::unique_ptr<flight_test::TestPilot> pilot;
    /// The company's end panel, and the ends its panel control received.
    Game::Display::CompanyEndPanel* endPanel = nullptr;
    std::size_t endsSeen = 0;
    // Empty until an end arrives, so a flight that never ended cannot pass for one of a given
    // type.
    std::optional<Game::Modes::GameEndType> lastType;
    bool lastSuccess = false;
};

TEST_F(GameSceneFlightTest, TakesOffLandsAtTheNextAirdromeAndTheEndsActionsSaveTheCheckpoint) {
    ASSERT_NO_FATAL_FAILURE(StartCompanyFlight());
    // The starting value on record, so the 2 found later must come from this flight.
    EXPECT_EQ(StoredCheckpoint(), 1);
    // Noted before the flight, because the payout is checked as a difference.
    const int money = Money::MoneyUpdateSource::CurrentAmount();
    const float restY = pilot->Position().y, restPitch = pilot->Pitch();

    ASSERT_TRUE(pilot->TakeOffRun());
    // Same approach as in the composed scene: level at 40 until x 5450, which leaves the glide
    // enough room to reach the next airdrome.
    ASSERT_TRUE(
        pilot->FlyUntil([this] { pilot->HoldHeight(40.0f); }, [this] { return pilot->Position().x > 5450.0f; }, 400.0f))
        << "at " << pilot->Position().x;
    ASSERT_TRUE(pilot->Land(restY, restPitch)) << "at " << pilot->Position().x;
    auto* target = Game::Levels::LevelLoadController::Instance()->ControlPoints()[1];
    ASSERT_EQ(target->PointNum(), 2);
    EXPECT_TRUE(target->AlreadyEntered());
    EXPECT_EQ(endsSeen, 0u) << "the flight ends only once it stands";
    const float period = Game::Modes::GameOverChecker::kCheckPeriod;
    // Stops on the frame the end arrives. The checks below run no further frame, so the panel, the
    // money and the saved checkpoint must all be settled by then.
    ASSERT_TRUE(pilot->FlyUntil([this] { pilot->Frame(); }, [this] { return endsSeen > 0; }, 2.0f * period));

    EXPECT_EQ(endsSeen, 1u);
    EXPECT_EQ(lastType, std::optional(Game::Modes::GameEndType::Company));
    EXPECT_TRUE(lastSuccess);
    // The value in memory and the stored one are checked apart, as the first could change without
    // being written.
    EXPECT_EQ(Menu::Settings::GameSettings::CompanyModeInfo().CheckpointNumber(), 2);
    EXPECT_EQ(StoredCheckpoint(), 2) << "written at once, not left queued";
    EXPECT_TRUE(endPanel->gameObject().activeSelf());
    EXPECT_GT(endPanel->TotalMoney(), 0) << "the leg flown pays";
    // The account must grow by exactly the panel's total, so a payment made twice or not at all
    // fails.
    EXPECT_EQ(Money::MoneyUpdateSource::CurrentAmount(), money + endPanel->TotalMoney());
    EXPECT_EQ(Menu::Settings::GameLoadParams::Settings().GetStoryMode().LevelNum(), 2);
    // Flies on after the end, giving the periodic check time to report a second one if it could.
    pilot->FlyUntil([this] { pilot->Frame(); }, [] { return false; }, 3.0f);
    EXPECT_EQ(endsSeen, 1u) << "one end per flight";
    EXPECT_EQ(log->Count(engine::LogType::Error), 0u) << testing::PrintToString(log->Texts(engine::LogType::Error));
    EXPECT_EQ(log->Count(engine::LogType::Exception), 0u);
}

TEST_F(GameSceneFlightTest, ACrashEndsTheFlightTwoSecondsLaterWithOneDeath) {
    ASSERT_NO_FATAL_FAILURE(StartCompanyFlight());
    auto* hub = Hub::Instance();
    ASSERT_NE(hub, nullptr);
    // Standing on its start airdrome, fuelled and whole, it goes on.
    Advance(3.0f);
    EXPECT_FALSE(Game::Modes::GameOverChecker::GameIsOver());
    // Taken before the crash, so the test counts the deaths it causes and not those already
    // recorded.
    const int deaths = Statistics().DeathsCount();
    // Only the height is changed, to -40 at the same x. The end of the game is not forced; the
    // checker has to find it.
    hub->SetUpTransform({hub->Transform().position().x, -40.0f}, 0.0f);
    for (int i = 0; i < 60 && !Game::Modes::GameOverChecker::GameIsOver(); ++i) Step();
    ASSERT_TRUE(Game::Modes::GameOverChecker::GameIsOver()) << "the next check decides";
    // Together with the 0.2 s below this brackets the delay: no end 1.9 s after the game is over,
    // one end by 2.1 s.
    Advance(1.9f);
    EXPECT_EQ(endsSeen, 0u);
    Advance(0.2f);
    ASSERT_EQ(endsSeen, 1u);
    EXPECT_EQ(lastType, std::optional(Game::Modes::GameEndType::Company));
    EXPECT_FALSE(lastSuccess);
    EXPECT_TRUE(endPanel->gameObject().activeSelf());
    // Asks for the whole chain of parents to be active, not just the button, so the player can
    // really see it.
    EXPECT_TRUE(endPanel->restartButton.button.Get()->gameObject().activeInHierarchy());
    EXPECT_EQ(Statistics().DeathsCount(), deaths + 1);
    // A lost flight must leave the saved progress at the start checkpoint.
    EXPECT_EQ(Menu::Settings::GameSettings::CompanyModeInfo().CheckpointNumber(), 1);
    // Waits longer than the delay itself, so a second end or a second death from the same crash
    // would show up.
    Advance(3.0f);
    EXPECT_EQ(endsSeen, 1u);
    EXPECT_EQ(Statistics().DeathsCount(), deaths + 1);
}

TEST_F(GameSceneFlightTest, AnEnemyComingCloseShowsTheWarningOnTheFlightDisplayForItsDuration) {
    ASSERT_NO_FATAL_FAILURE(StartCompanyFlight());
    const auto spawners = runtime->FindObjectsOfType<Game::Modes::EnemyPlaneSpawner>();
    // Exactly one spawner, so the first one found is the one that drives the warning.
    ASSERT_EQ(spawners.size(), 1u);
    auto* spawner = spawners.front();
    auto* display = Game::Display::UIController::Instance();
    ASSERT_NE(display, nullptr);
    auto* warning = display->enemySignalObject.Get();
    ASSERT_NE(warning, nullptr);
    // Hidden to begin with, so its appearance below is due to the signal.
    EXPECT_FALSE(warning->activeSelf());

    // Called directly, so the test needs no enemy to fly up at the right moment.
    spawner->SignalAction();
    EXPECT_TRUE(warning->activeSelf());
    // Looks 0.2 s before the duration ends and again 0.2 s after it: for a duration of 5 s, at 4.8
    // and at 5.2.
    Advance(spawner->signalDuration - 0.2f);
    EXPECT_TRUE(warning->activeSelf());
    Advance(0.4f);
    EXPECT_FALSE(warning->activeSelf());
}

}  // namespace
}  // namespace levels_test
