// The air-defence scene's content: what the hub, the guns, the fire bar, the sight, the stick and the swipe
// detection need to play a round, and the air density of its bombers starting from the ground.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>

#include "aircraft/flight/FlightParams.h"
#include "aircraft/weapons/AntiaircraftGunController.h"
#include "aircraft/weapons/TakeAim_AimPointer.h"
#include "engine/core/Runtime.h"
#include "engine/physics/Physics2D.h"
#include "engine/physics/Physics2DSettings.h"
#include "engine/scene/SceneManager.h"
#include "gameplay/controls/JoystickControl.h"
#include "gameplay/controls/SwipeController.h"
#include "gameplay/modes/AimPointer.h"
#include "gameplay/modes/AirDefenceSceneController.h"
#include "gameplay/modes/AirplaneIntersectTrigger.h"
#include "gameplay/modes/AirplaneSpawner.h"
#include "gameplay/modes/FireEnableController.h"
#include "engine/core/Time.h"
#include "engine/ui/Button.h"
#include "gameplay/display/PauseMenu.h"
#include "gameplay/display/ResultEndPanels.h"
#include "gameplay/modes/MoveAimSlow.h"
#include "gameplay/scenario/IPauseMenu.h"
#include "gameplay/scenario/RuntimeResourcesController.h"
#include "gameplay/scenario/TimeController.h"
#include "tests/gameplay/scenario/ScenarioFixture.h"

namespace {

using namespace Game::Modes;

// Loads the real air-defence scene from the assets for every test, so a failure can come from
// scene data as well as from code.
class AirdefenceContentTest : public scenario_test::ScenarioFixture {
public:
    void SetUp() override {
        ScenarioFixture::SetUp();
        const auto assets = std::filesystem::path(WINGLINE_SOURCE_DIR) / "assets";
        // The physics settings are applied before a test loads the scene, so its objects are
        // created under the same settings file the assets supply.
        engine::Physics2D::Setup(engine::Physics2DSettings::Load(assets / "settings" / "Physics2D.json"));
    }
};

TEST_F(AirdefenceContentTest, TheSceneHoldsEverythingARoundNeeds) {
    EXPECT_EQ(engine::SceneManager::IndexOf("Airdefence"), 2);
    // A value other than zero is planted first; without it, the check after loading could pass on
    // a ratio that was zero all along.
    Game::Airplane::Params::Air::SetAttenuateRatio(0.8f);
    std::string error;
    ASSERT_TRUE(engine::SceneManager::LoadSceneNow("Airdefence", &error)) << error;
    // Loading alone must bring the ratio back to zero, as no frame has been stepped yet.
    EXPECT_EQ(Game::Airplane::Params::Air::AttenuateRatio(), 0.0f);

    auto* hub = AirDefenceSceneController::Instance();
    ASSERT_NE(hub, nullptr);
    EXPECT_EQ(hub->hp, 15);
    EXPECT_TRUE(hub->hpText && hub->aliveTimeText && hub->recordAliveTimeText && hub->LoseSound);
    EXPECT_TRUE(hub->tutorialPanel && hub->lastTutorialButton && hub->pauseMenuButton);
    // The hub holds the panels through general references, so the casts prove that the objects
    // assigned in the scene have the kinds needed for pausing and for the end of a round.
    EXPECT_NE(dynamic_cast<Game::Scenario::IPauseMenu*>(hub->pauseMenuPanel.Get()), nullptr);
    EXPECT_NE(dynamic_cast<Game::Display::AirDefenceEndPanel*>(hub->gameOverPanel.Get()), nullptr);
    auto* spawner = hub->GetComponent<AirplaneSpawner>();
    ASSERT_NE(spawner, nullptr);
    EXPECT_GT(spawner->timeSpawnCurve.length(), 0u);
    // The curve's values are the waits between bombers, so a key at zero or below would ask for no
    // pause at all.
    for (const auto& key : spawner->timeSpawnCurve.keys()) EXPECT_GT(key.value, 0.0f);
    EXPECT_EQ(spawner->loadAirplane._Object().path(), "Bots/AirDefenceBomber");

    EXPECT_NE(AirplaneIntersectTrigger::Instance(), nullptr);
    EXPECT_NE(Game::Scenario::TimeController::Instance(), nullptr);
    EXPECT_NE(runtime->FindObjectOfType<Game::Scenario::RuntimeResourcesController>(), nullptr);
    ASSERT_NE(AimPointer::Instance(), nullptr);
    // The slow-aim component has to sit on the same object as the aim pointer, since it is looked
    // up there and not across the scene.
    EXPECT_NE(AimPointer::Instance()->GetComponent<MoveAimSlow>(), nullptr);
    auto* swipes = Game::Controls::SwipeController::Instance();
    ASSERT_NE(swipes, nullptr);
    EXPECT_TRUE(swipes->TouchGrid.HasCells());
    EXPECT_NE(runtime->FindObjectOfType<Game::Controls::JoystickControl>(), nullptr);

    auto* fire = runtime->FindObjectOfType<FireEnableController>();
    ASSERT_NE(fire, nullptr);
    // Borders must rise along the bar, though equal neighbours pass this check.
    EXPECT_TRUE(std::is_sorted(fire->progressBoarders.begin(), fire->progressBoarders.end()));
    // There may be at most one border more than there are guns: three guns allow up to four.
    EXPECT_LE(fire->progressBoarders.size(), fire->guns.size() + 1);
    // Stops here on an empty list, because the loops over the guns would otherwise pass without
    // checking anything.
    ASSERT_FALSE(fire->guns.empty());
    for (const auto& ref : fire->guns) {
        auto* gun = ref.Get();
        ASSERT_NE(gun, nullptr);
        EXPECT_TRUE(gun->b_trackTarget());
        // A gun must not open fire by itself when the scene starts.
        EXPECT_FALSE(gun->shootOnStart);
        EXPECT_NE(gun->GetComponent<Game::Airplane::Weapons::TakeAim_AimPointer>(), nullptr);
        // The child is looked up by name, so renaming Pivot in the scene breaks this check.
        EXPECT_NE(gun->gameObject().transform().Find("Pivot"), nullptr);
    }

    // The guns receive their shell once the scene runs.
    Step(2);
    for (const auto& ref : fire->guns) EXPECT_TRUE(ref.Get()->IsReady()) << ref.Get()->Path();
    // Counts errors from loading as well as from the two steps, so a problem that leaves the
    // references intact is still caught.
    EXPECT_EQ(log->Count(engine::LogType::Error), 0u);
}

TEST_F(AirdefenceContentTest, ThePauseButtonOpensTheRealPauseMenuAndItsContinueButtonResumes) {
    std::string error;
    ASSERT_TRUE(engine::SceneManager::LoadSceneNow("Airdefence", &error)) << error;
    // Lets the scene run before the button is used, so the click meets objects that have been
    // through their first frames.
    Step(2);
    auto* hub = AirDefenceSceneController::Instance();
    ASSERT_NE(hub, nullptr);
    // The concrete type is needed here to reach continueButton, which the test presses like a
    // player would.
    auto* menu = dynamic_cast<Game::Display::PauseMenu*>(hub->pauseMenuPanel.Get());
    ASSERT_NE(menu, nullptr);
    // The menu must start closed, or its being open after the click would prove nothing.
    EXPECT_FALSE(menu->gameObject().activeInHierarchy());

    hub->pauseMenuButton.Get()->Click();
    EXPECT_TRUE(menu->gameObject().activeInHierarchy());
    // Game time stands still while the menu is open, so the test clicks Continue at once instead
    // of advancing time first.
    EXPECT_EQ(engine::Time::timeScale(), 0.0f);
    ASSERT_NE(menu->continueButton.Get(), nullptr);
    menu->continueButton.Get()->Click();
    EXPECT_FALSE(menu->gameObject().activeInHierarchy());
    EXPECT_EQ(engine::Time::timeScale(), 1.0f);
    // Resuming must leave the pause button switched on, so that the player can pause again.
    EXPECT_TRUE(hub->pauseMenuButton.Get()->gameObject().activeSelf());
    EXPECT_EQ(log->Count(engine::LogType::Error), 0u);
}

}  // namespace
