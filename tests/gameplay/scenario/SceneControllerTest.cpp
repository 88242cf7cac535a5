/*
 * Runs a scene hub on a live engine runtime and checks what it does to state that outlives it: the
 * flight count, the time scale, the game-over and checkpoint flags, and the source functions that
 * aircraft code calls. The fixture builds the services, a time controller, a pause button and a
 * hidden menu first; each test then makes its hub through MakeHub, which hands over the button and
 * menu before activation. Scene loads are recorded as indices instead of being carried out.
 * Pausing an airplane needs a real one, so that test uses the flight range instead.
 */
#include "gameplay/scenario/SceneController.h"

#include <gtest/gtest.h>

#include <vector>

#include "aircraft/components/PartSources.h"
#include "aircraft/components/UpgradeSources.h"
#include "aircraft/weapons/GunSources.h"
#include "engine/core/Runtime.h"
#include "engine/core/Time.h"
#include "engine/platform/Application.h"
#include "engine/ui/Button.h"
#include "foundation/launch/SceneLoader.h"
#include "gameplay/modes/GameOverChecker.h"
#include "gameplay/control_points/ControlPointAggregator.h"
#include "gameplay/display/TextManager.h"
#include "gameplay/scenario/ITutorialController.h"
#include "gameplay/scenario/PauseMenuStandIn.h"
#include "gameplay/scenario/SpecificModeSceneController.h"
#include "gameplay/scenario/TimeController.h"
#include "tests/gameplay/scenario/ScenarioFixture.h"

namespace {

using namespace scenario_test;
using Game::Scenario::SceneController;
using MenuLoadPoint = Menu::Settings::MenuLoadParams::MenuLoadPoint;

// Plays the tutorial controller that the hub searches for: a Behaviour, so that it can sit in the
// scene, and an ITutorialController, so that the hub can ask for its variant. The tests vary only
// `type`; the other overrides return zero, false or default values.
class FakeTutorial : public engine::Behaviour, public Game::Scenario::ITutorialController {
public:
    CompanyTutorialType type = CompanyTutorialType::TutorialA;
    CompanyTutorialType TutorialType() const override { return type; }
    float FuelTankVolumeNewData() const override { return 0.0f; }
    Game::Airplane::Upgrades::BombUpgradeData BombNewData() const override { return {}; }
    std::int32_t SurfaceArmorNewData() const override { return 0; }
    float LightWeightMaterialsUpgradeData() const override { return 0.0f; }
    void RepairPanelActivate() override {}
    bool GetButtonLockerState(Game::Tutorials::ButtonLockerType) const override { return false; }
};

class SceneControllerTest : public ScenarioFixture {
public:
    // Prepares what a hub needs but makes no hub, so that a test can read values from before it
    // exists, choose its type and decide when it starts.
    void SetUp() override {
        ScenarioFixture::SetUp();
        MakeServices();
        time = Make("TimeController")->AddComponent<Game::Scenario::TimeController>();
        button = Make("PauseButton")->AddComponent<engine::Button>();
        auto* menuObject = Make("PauseMenu");
        // Switched off first, so that the menu starts hidden and a click that shows it makes a
        // visible difference.
        menuObject->SetActive(false);
        menu = menuObject->AddComponent<Game::Scenario::PauseMenuStandIn>();
        // The lambda holds `this`, so it must not outlive the fixture; TearDown replaces it.
        Core::SceneLoader::SetLoadFunction([this](int index) { loadedScenes.push_back(index); });
    }
    void TearDown() override {
        // Done before the base teardown, so that no load requested from there on can write into
        // this test's vector.
        Core::SceneLoader::SetLoadFunction({});
        ScenarioFixture::TearDown();
    }
    // Sets the references while the object is inactive, so that they are in place when activation
    // starts the hub, then runs one step before the test goes on. The result keeps type T, which
    // lets a test reach the fields of a derived hub.
    template <typename T = SceneController>
    T* MakeHub() {
        auto* object = Make("SceneController");
        object->SetActive(false);
        auto* hub = object->AddComponent<T>();
        hub->pauseMenuPanel = engine::Ref<engine::Component>(menu);
        hub->pauseMenuButton = engine::Ref<engine::Button>(button);
        object->SetActive(true);
        Step();
        return hub;
    }

    Game::Scenario::TimeController* time = nullptr;
    engine::Button* button = nullptr;
    Game::Scenario::PauseMenuStandIn* menu = nullptr;
    // Indices in the order of the requests. A test that checks several loads has to clear it
    // between them.
    std::vector<int> loadedScenes;
};

// Compares with the count from before the hub instead of a fixed number, because the loaded
// statistics may already hold flights.
TEST_F(SceneControllerTest, EachSceneCountsOneFlight) {
    const int before = Statistics().FlightsCount();
    MakeHub();
    EXPECT_EQ(Statistics().FlightsCount(), before + 1);
}

// Follows the full round trip through the references set in MakeHub: the click stops time, shows
// the menu and hides the button, and Continue has to undo all three. If the button stayed hidden,
// the player could not pause a second time.
TEST_F(SceneControllerTest, ThePauseButtonPausesAndShowsTheMenuWhoseContinueResumes) {
    MakeHub();
    button->Click();
    EXPECT_FLOAT_EQ(engine::Time::timeScale(), 0.0f);
    EXPECT_TRUE(menu->IsShown());
    EXPECT_FALSE(button->gameObject().activeSelf());
    menu->Continue();
    EXPECT_FLOAT_EQ(engine::Time::timeScale(), 1.0f);
    EXPECT_FALSE(menu->IsShown());
    EXPECT_TRUE(button->gameObject().activeSelf());
}

TEST_F(SceneControllerTest, BackToMenuReturnsToEachModesPanel) {
    MakeHub();
    struct Case {
        GameMode mode;
        MenuLoadPoint point;
    };
    // The last case casts 42 instead of using a named mode, to pin down that such a value ends at
    // StartMenu.
    for (const Case c : {Case{GameMode::Company, MenuLoadPoint::Hangar}, Case{GameMode::Save, MenuLoadPoint::StartMenu},
                         Case{GameMode::Airfight, MenuLoadPoint::Hangar},
                         Case{GameMode::AntiAirCraft, MenuLoadPoint::StartMenu},
                         Case{GameMode::Free, MenuLoadPoint::Hangar},
                         Case{GameMode::Constructor, MenuLoadPoint::Constructor},
                         Case{GameMode::PilotSchool, MenuLoadPoint::ModeSelect},
                         Case{static_cast<GameMode>(42), MenuLoadPoint::StartMenu}}) {
        SCOPED_TRACE(Settings::EnumName(c.mode));
        // One hub serves all the cases and the mode changes after it was made, so the load point
        // must come from the launch record at the time of the call, not from a value kept at
        // start-up.
        Launch(c.mode);
        // Without this the vector would grow with each case. Comparing with {0} now proves exactly
        // one load, of scene 0, for the current mode.
        loadedScenes.clear();
        menu->BackToMenu();
        EXPECT_EQ(Menu::Settings::MenuLoadParams::LoadPoint(), c.point);
        EXPECT_EQ(loadedScenes, std::vector<int>{0});
    }
}

// Either flag alone decides the flight. The checkpoint flag is taken back before the game-over
// flag is set, so the last true can come only from the game over. Asking through GunSources also
// proves that the hub connected its answer to the guns.
TEST_F(SceneControllerTest, TheDecidedFlightIsANewCheckpointOrAGameOver) {
    MakeHub();
    using Game::ControlPoints::ControlPointAggregator;
    Make("Points")->AddComponent<ControlPointAggregator>();
    EXPECT_FALSE(Game::Airplane::Weapons::GunSources::GameSuccessfulOrFailed());
    ControlPointAggregator::SetNewCheckPointAchieved(true);
    EXPECT_TRUE(Game::Airplane::Weapons::GunSources::GameSuccessfulOrFailed());
    ControlPointAggregator::SetNewCheckPointAchieved(false);
    Game::Modes::GameOverChecker::SetGameIsOver(true);
    EXPECT_TRUE(SceneController::GameSuccessfulOrFailed());
}

// The flags are reached through static functions and the time scale is global, so they would carry
// over into the next scene if the hub's end did not reset them. All three are moved off their
// normal values first.
TEST_F(SceneControllerTest, TheSceneEndResetsTheFlightsStateAndLeavesNormalSpeed) {
    auto* hub = MakeHub();
    using Game::ControlPoints::ControlPointAggregator;
    Make("Points")->AddComponent<ControlPointAggregator>();
    ControlPointAggregator::SetNewCheckPointAchieved(true);
    Game::Modes::GameOverChecker::SetGameIsOver(true);
    // Slow motion sets the scale to 0.5, so the 1.0 expected below shows a real change.
    time->Freeze(true);
    runtime->Destroy(&hub->gameObject());
    // The checks wait for this step, which lets the destruction complete.
    Step();
    EXPECT_FALSE(Game::Modes::GameOverChecker::GameIsOver());
    EXPECT_FALSE(ControlPointAggregator::NewCheckPointAchieved());
    EXPECT_FLOAT_EQ(engine::Time::timeScale(), 1.0f);
    // The time controller itself is still alive here, so it was the hub's end that stopped the
    // slow motion, not the controller's own destruction.
    EXPECT_FALSE(time->IsSlowMotionRunning());
}

// Nothing is destroyed and no step runs after Quit, so the reset has to happen within that call.
// The scale starts from a pause at 0 here, where the scene-end test starts from slow motion.
TEST_F(SceneControllerTest, QuittingResetsTheFlightsState) {
    MakeHub();
    Game::Modes::GameOverChecker::SetGameIsOver(true);
    time->PauseGame(true);
    engine::Application::Quit();
    EXPECT_FALSE(Game::Modes::GameOverChecker::GameIsOver());
    EXPECT_FLOAT_EQ(engine::Time::timeScale(), 1.0f);
}

// The names of the pop-ups a manager holds, in creation order.
std::vector<std::string> PopUps(const Game::Display::TextManager& manager) {
    std::vector<std::string> names;
    // A pop-up becomes a child object of its manager, named after its key, so the child names tell
    // which texts were shown.
    for (std::size_t i = 0; i < manager.gameObject().childCount(); ++i)
        names.push_back(manager.gameObject().child(i)->name());
    return names;
}

// Gives a manager of type T one dictionary entry. The key is also the last part of the template
// path, so it must name a template under UI/PopUpTexts.
template <typename T>
T* MakeTextManager(SceneControllerTest& test, const std::string& name, const std::string& key) {
    auto* manager = test.Make(name)->AddComponent<T>();
    manager->dictionary.push_back({key, engine::TemplateRef("UI/PopUpTexts/" + key)});
    return manager;
}

TEST_F(SceneControllerTest, PopUpTextsGoToTheManagersFoundOnFirstUseAndAGoneOneIsSearchedAgain) {
    using Game::Display::BtnPressTextManager;
    using Game::Display::DamageTextManager;
    auto* hub = MakeHub();
    // No manager exists yet. The request must pass without an error, and the miss must not be
    // remembered, or the managers made next would not be found.
    Game::Airplane::Components::PartSources::ShowDamageText("Nothing to show yet");
    auto* damage = MakeTextManager<DamageTextManager>(*this, "DamageTexts", "GunDamaged");
    auto* buttons = MakeTextManager<BtnPressTextManager>(*this, "ButtonTexts", "GearOff");
    Step();
    Game::Airplane::Components::PartSources::ShowDamageText("GunDamaged");
    Game::Airplane::Components::PartSources::ShowButtonText("GearOff");
    // One name in each list: the early request was dropped rather than queued, and neither manager
    // received the other's text.
    EXPECT_EQ(PopUps(*damage), std::vector<std::string>{"GunDamaged"});
    EXPECT_EQ(PopUps(*buttons), std::vector<std::string>{"GearOff"});
    EXPECT_EQ(hub->DamageTextManager(), damage);

    // The hub has kept this manager since the first request. Once it is gone, the next request has
    // to search again and reach the replacement, whose dictionary holds a different key.
    runtime->Destroy(&damage->gameObject());
    Step();
    auto* second = MakeTextManager<DamageTextManager>(*this, "DamageTexts2", "GunDestroyed");
    Step();
    Game::Airplane::Components::PartSources::ShowDamageText("GunDestroyed");
    EXPECT_EQ(PopUps(*second), std::vector<std::string>{"GunDestroyed"});
}

// Both hubs are asked through the same source function. The mode hub returns its own field, 2500;
// it is destroyed and stepped out before the plain hub is made, so the 0 is the plain hub's answer
// and not a leftover.
TEST_F(SceneControllerTest, TheFuelTankVolumeIsTheModeHubsAndNoneForTheCompanyHub) {
    auto* hub = MakeHub<Game::Scenario::SpecificModeSceneController>();
    hub->fuelTankVolumeNewData.volume = 2500.0f;
    EXPECT_FLOAT_EQ(Game::Airplane::Upgrades::UpgradeSources::SceneHubFuelVolume(), 2500.0f);
    runtime->Destroy(&hub->gameObject());
    Step();
    MakeHub();
    EXPECT_FLOAT_EQ(Game::Airplane::Upgrades::UpgradeSources::SceneHubFuelVolume(), 0.0f);
}

TEST_F(SceneControllerTest, TheTutorialControllerOnlyInATutorialAndOfTheSavedVariant) {
    auto* hub = MakeHub();
    auto* tutorial = Make("Tutorial")->AddComponent<FakeTutorial>();
    tutorial->type = CompanyTutorialType::TutorialB;
    // A controller is already in the scene, so the null below comes from the launch, which is not
    // a tutorial.
    Launch(GameMode::Company, CompanyMode::Base);
    EXPECT_EQ(hub->TutorialController(), nullptr);

    Launch(GameMode::Company, CompanyMode::Tutorial, -4);
    SaveTutorialVariant(CompanyTutorialType::TutorialA);
    // This miss is not cached: the same hub finds the controller as soon as the saved variant
    // matches its type.
    EXPECT_EQ(hub->TutorialController(), nullptr) << "only a B controller in the scene";
    SaveTutorialVariant(CompanyTutorialType::TutorialB);
    EXPECT_EQ(hub->TutorialController(), tutorial);
    // Cached: a later change of the saved variant does not search again.
    SaveTutorialVariant(CompanyTutorialType::TutorialA);
    EXPECT_EQ(hub->TutorialController(), tutorial);
}

}  // namespace

#include "aircraft/controllers/MainAirplaneControlHelper.h"
#include "tests/gameplay/flight/FlightFixture.h"

namespace {

class SceneHubAirplaneTest : public flight_test::FlightFixture {};

// Calls the hub directly, without the pause button or the menu, to check the airplane's part of a
// pause by itself.
TEST_F(SceneHubAirplaneTest, PauseAirplanePausesAndReleasesThePlayersAirplane) {
    LoadRange(flight_test::AirplaneType::BF109);
    // No menu or button is assigned, since PauseAirplane works without them.
    auto* hub = Make("SceneController")->AddComponent<SceneController>();
    // Looked up after the range has loaded, because that is what brings in the player's airplane.
    // A null stops the test before the pointer is used.
    auto* airplane = Game::Airplane::Controls::Controllers::MainAirplaneControlHelper::Instance();
    ASSERT_NE(airplane, nullptr);
    hub->PauseAirplane(true);
    EXPECT_TRUE(airplane->IsPaused());
    hub->PauseAirplane(false);
    EXPECT_FALSE(airplane->IsPaused());
}

}  // namespace
