/*
 * Checks the air-defence mode on a scene assembled in code: airplanes reaching the loss line cost
 * hit points, a clock counts the time survived, and at zero points the run ends with the record
 * stored and the end panel open. `SetUp` wires the scene while its root is off; `Open` must write
 * the tutorial flag and the record before it switches the root on, since the controller's start
 * depends on both. The tests then call the trigger directly, click buttons and advance time, and
 * read back the shown texts, the stored mode settings and the scene indices asked for.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <vector>

#include "aircraft/armor/ISimpleArmor.h"
#include "aircraft/controllers/SimpleAirplaneController.h"
#include "aircraft/flight/FlightParams.h"
#include "engine/core/Runtime.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/Physics2D.h"
#include "engine/physics/Physics2DSettings.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "foundation/launch/MenuLoadParams.h"
#include "foundation/launch/SceneLoader.h"
#include "foundation/settings/MainSettingsManager.h"
#include "gameplay/display/ResultEndPanels.h"
#include "gameplay/modes/AirDefenceSceneController.h"
#include "gameplay/modes/AirplaneIntersectTrigger.h"
#include "gameplay/modes/AirplaneSpawner.h"
#include "gameplay/scenario/PauseMenuStandIn.h"
#include "gameplay/scenario/TimeController.h"
#include "tests/gameplay/scenario/ScenarioFixture.h"

namespace {

using Game::Airplane::Controls::Controllers::SimpleAirplaneController;
using Game::Display::AirDefenceEndPanel;
using Game::Modes::AirDefenceSceneController;
using Game::Modes::AirplaneIntersectTrigger;
using Game::Modes::AirplaneSpawner;
using MenuLoadPoint = Menu::Settings::MenuLoadParams::MenuLoadPoint;

// Returns a reference into the shared settings, so what a test sets here is what the controller
// reads, and the record the controller stores can be read back the same way.
Settings::Game::Models::AntiAircraftModeInfo& ModeInfo() {
    return Settings::MainSettingsManager::GameSettings().gameModeInfos.antiAircraftModeInfo;
}

/// The air-defence scene built in code: the hub with its texts, spawner, pause button and menu, end panel, tutorial
/// and loss sound; the loss line; the time controller. `Open` switches it on.
class AirDefenceSceneControllerTest : public scenario_test::ScenarioFixture {
public:
    void SetUp() override {
        ScenarioFixture::SetUp();
        const auto assets = std::filesystem::path(WINGLINE_SOURCE_DIR) / "assets";
        engine::Physics2D::Setup(engine::Physics2DSettings::Load(assets / "settings" / "Physics2D.json"));
        // Records the requested scene index instead of loading anything. The function captures
        // this fixture, so `TearDown` has to clear it.
        Core::SceneLoader::SetLoadFunction([this](int index) { loadedScenes.push_back(index); });
        MakeServices();
        // The time controller and the loss line stand outside the root, so they are already active
        // when `Open` switches the scene on.
        Make("Time")->AddComponent<Game::Scenario::TimeController>();
        trigger = Make("LossLine")->AddComponent<AirplaneIntersectTrigger>();

        root = Make("AirDefence");
        root->SetActive(false);
        scene = root->AddComponent<AirDefenceSceneController>();
        spawner = root->AddComponent<AirplaneSpawner>();
        spawner->loadAirplane.obj = engine::TemplateRef("Bots/AirDefenceBomber");
        spawner->loadAirplane.TransformInfo.position = {-50.0f, 200.0f, 0.0f};
        // A curve with one key has the same value at every time, so the spawn time stays at 100
        // throughout a test.
        spawner->timeSpawnCurve = engine::AnimationCurve({{0.0f, 100.0f}});
        scene->hpText = TextRef("Hp");
        scene->aliveTimeText = TextRef("Alive");
        scene->recordAliveTimeText = TextRef("Record");
        pauseButton = engine::RectTransform::CreateObject("Pause", root)->AddComponent<engine::Button>();
        scene->pauseMenuButton = engine::Ref<engine::Button>(pauseButton);
        pauseMenu = Make("PauseMenu", root)->AddComponent<Game::Scenario::PauseMenuStandIn>();
        scene->pauseMenuPanel = engine::Ref<engine::Component>(pauseMenu);
        tutorial = Make("Tutorial", root);
        // Starts hidden, so a visible tutorial in a test is the controller's doing.
        tutorial->SetActive(false);
        tutorialButton = engine::RectTransform::CreateObject("Close", tutorial)->AddComponent<engine::Button>();
        scene->tutorialPanel = engine::Ref<engine::GameObject>(tutorial);
        scene->lastTutorialButton = engine::Ref<engine::Button>(tutorialButton);
        loseSound = Make("LoseSound", root);
        scene->LoseSound = engine::Ref<engine::GameObject>(loseSound);

        // Kept outside the root and switched off, so that opening the scene does not show it; the
        // controller switches it on when the hit points run out.
        auto* panelObject = Make("EndPanel");
        panelObject->SetActive(false);
        panel = panelObject->AddComponent<AirDefenceEndPanel>();
        panel->type = Game::Modes::GameEndType::AntiAirCraft;
        panel->currentAlive = TextRef("CurrentAlive");
        panel->recordAlive = TextRef("RecordAlive");
        returnButton = engine::RectTransform::CreateObject("ReturnButton", panelObject)->AddComponent<engine::Button>();
        panel->returnButton.button = engine::Ref<engine::Button>(returnButton);
        scene->gameOverPanel = engine::Ref<engine::Component>(panel);
    }
    // The load function goes first because it points at this fixture; the runtime with the scene's
    // objects is then destroyed ahead of the base class's own tear-down.
    void TearDown() override {
        Core::SceneLoader::SetLoadFunction({});
        runtime.reset();
        ScenarioFixture::TearDown();
    }

    // Needs `root` to exist, as each text becomes its child and so stays inactive until `Open`.
    engine::Ref<engine::Text> TextRef(const std::string& name) {
        return engine::Ref<engine::Text>(engine::RectTransform::CreateObject(name, root)->AddComponent<engine::Text>());
    }
    static std::string Shown(const engine::Ref<engine::Text>& text) { return text.Get()->text; }

    /// Switches the scene on with the tutorial completed (or not) and a stored record of `record` seconds.
    void Open(bool tutorialCompleted = true, std::int32_t record = 0) {
        ModeInfo().SetIsTutorialCompleted(tutorialCompleted);
        ModeInfo().SetRecord(record);
        root->SetActive(true);
        // One step lets the controller start. With the tutorial completed, the clock then already
        // shows 00:01 and the first airplane is there.
        Step();
    }
    std::vector<SimpleAirplaneController*> Airplanes() {
        return runtime->FindObjectsOfType<SimpleAirplaneController>();
    }
    /// Every collider of a spawned airplane enters the loss line in one step.
    void Intersect(SimpleAirplaneController* airplane) {
        // Collects colliders on child objects and inactive ones too, and calls the trigger once
        // for each, with no physics contact needed.
        for (auto* collider : airplane->gameObject().GetComponentsInChildren<engine::Collider2D>(true))
            trigger->OnTriggerEnter2D(*collider);
    }
    /// A spawned airplane with a second collider, as the bombers' hull armor gives them.
    SimpleAirplaneController* SpawnWithTwoColliders() {
        spawner->InstantiateAirplane();
        // Relies on the newest airplane standing last in the list, since the scene's first
        // airplane may still be there.
        auto* airplane = Airplanes().back();
        auto* hull = Make("Hull", &airplane->gameObject())->AddComponent<engine::BoxCollider2D>();
        hull->set_isTrigger(true);
        return airplane;
    }

    std::vector<int> loadedScenes;
    AirplaneIntersectTrigger* trigger = nullptr;
    engine::GameObject* root = nullptr;
    AirDefenceSceneController* scene = nullptr;
    AirplaneSpawner* spawner = nullptr;
    engine::Button* pauseButton = nullptr;
    Game::Scenario::PauseMenuStandIn* pauseMenu = nullptr;
    engine::GameObject* tutorial = nullptr;
    engine::Button* tutorialButton = nullptr;
    engine::GameObject* loseSound = nullptr;
    AirDefenceEndPanel* panel = nullptr;
    engine::Button* returnButton = nullptr;
};

// The text shows only the minutes and seconds within the hour, while the record also counts hours
// but drops whole days. So 3725 s, or 1 h 2 min 5 s, reads 02:05 and records 3725, and 86405 s, a
// day and 5 s, reads 00:05 and records 5.
TEST_F(AirDefenceSceneControllerTest, TimesShowAsMinutesAndSecondsAndTheRecordCountsHoursMinutesAndSeconds) {
    const auto zero = Common::Extensions::EarliestDateTime();
    const struct {
        std::int64_t seconds;
        const char* text;
        std::int32_t record;
    } cases[] = {{0, "00:00", 0},       {1, "00:01", 1},         {75, "01:15", 75},  {3599, "59:59", 3599},
                 {3725, "02:05", 3725}, {86399, "59:59", 86399}, {86405, "00:05", 5}};
    for (const auto& c : cases) {
        const auto time = zero + std::chrono::seconds(c.seconds);
        EXPECT_EQ(AirDefenceSceneController::TimeText(time), c.text) << c.seconds;
        EXPECT_EQ(AirDefenceSceneController::RecordSeconds(time), c.record) << c.seconds;
    }
}

TEST_F(AirDefenceSceneControllerTest, TheClockShowsOneSecondAtTheStartAndTheRecordFollowsOncePassed) {
    // A value other than zero beforehand, so the check below proves that opening the scene resets
    // the ratio.
    Game::Airplane::Params::Air::SetAttenuateRatio(0.7f);
    Open(true, 2);
    EXPECT_EQ(Game::Airplane::Params::Air::AttenuateRatio(), 0.0f);
    EXPECT_EQ(Shown(scene->hpText), "15");
    EXPECT_EQ(Shown(scene->aliveTimeText), "00:01");
    EXPECT_EQ(Shown(scene->recordAliveTimeText), "00:02");
    EXPECT_EQ(Airplanes().size(), 1u);
    // The clock starts at 1 and gains one per full second, so 1.5 s bring it to 2, level with the
    // record. One more second takes it to 3, and the shown record moves along.
    Advance(1.5f);
    EXPECT_EQ(Shown(scene->aliveTimeText), "00:02");
    EXPECT_EQ(Shown(scene->recordAliveTimeText), "00:02");
    Advance(1.0f);
    EXPECT_EQ(Shown(scene->aliveTimeText), "00:03");
    EXPECT_EQ(Shown(scene->recordAliveTimeText), "00:03");
    EXPECT_FALSE(tutorial->activeSelf());
}

TEST_F(AirDefenceSceneControllerTest, AnAirplaneCostsOneHitPointHoweverManyOfItsCollidersEnter) {
    Open();
    auto* airplane = SpawnWithTwoColliders();
    ASSERT_GE(airplane->gameObject().GetComponentsInChildren<engine::Collider2D>(true).size(), 2u);
    // The reference reads as null once the object is destroyed, so it can be checked later where
    // the raw pointer could not.
    const engine::Ref<engine::GameObject> gone(&airplane->gameObject());
    // Switched off first, so finding it on afterwards shows that the loss played it.
    loseSound->SetActive(false);
    Intersect(airplane);
    // With two or more colliders, the two calls make at least four entries in the same step, yet
    // the points drop only from 15 to 14. The airplane itself is gone by the next step.
    Intersect(airplane);
    EXPECT_EQ(scene->Hp(), 14);
    EXPECT_EQ(Shown(scene->hpText), "14");
    EXPECT_TRUE(loseSound->activeSelf());
    Step();
    EXPECT_EQ(gone.Get(), nullptr);

    // An airplane whose armor is destroyed, or anything without the airplane tag, passes for free.
    auto* shotDown = SpawnWithTwoColliders();
    auto* armor = shotDown->gameObject().GetComponentInChildren<Game::Fight::Armor::ISimpleArmor>(true);
    // One more than the points left, so the armor is used up whatever value the template gives it.
    armor->DecreaseHp(armor->Hp() + 1);
    Advance(0.1f);
    ASSERT_TRUE(armor->IsDestroyed());
    Intersect(shotDown);
    auto* other = SpawnWithTwoColliders();
    // The loss line looks for the exact tag of a spawned airplane, and this one differs from it,
    // so the entry costs nothing.
    other->gameObject().set_tag("airplane");
    Intersect(other);
    EXPECT_EQ(scene->Hp(), 14);
}

TEST_F(AirDefenceSceneControllerTest, AtZeroTheClockAndSpawnerStopAndTheEndPanelOpensWithTheStoredRecord) {
    // Set before the start so that two airplanes are enough to end the run: the first leaves 1 and
    // the panel stays closed, the second reaches 0.
    scene->hp = 2;
    Open(true, 1);
    // Four full seconds on top of the starting 1 give 00:05, which beats the stored record of 1
    // and replaces it.
    Advance(4.5f);
    int gameOvers = 0;
    scene->onGameOver.Connect([&gameOvers] { ++gameOvers; });
    Intersect(SpawnWithTwoColliders());
    EXPECT_FALSE(panel->gameObject().activeSelf());
    Intersect(SpawnWithTwoColliders());
    EXPECT_EQ(scene->Hp(), 0);
    EXPECT_EQ(gameOvers, 1);
    ASSERT_TRUE(panel->gameObject().activeSelf());
    EXPECT_EQ(Shown(panel->currentAlive), "00:05");
    EXPECT_EQ(Shown(panel->recordAlive), "00:05");
    EXPECT_EQ(ModeInfo().Record(), 5);
    // The menu's load point is already set when the run ends; the return button further down only
    // has to load scene 0.
    EXPECT_EQ(Menu::Settings::MenuLoadParams::LoadPoint(), MenuLoadPoint::ModeSelect);
    EXPECT_TRUE(spawner->DisableSpawn);
    EXPECT_FALSE(spawner->IsSpawning());

    // Later airplanes are still removed but cost nothing; the clock stays.
    auto* late = SpawnWithTwoColliders();
    const engine::Ref<engine::GameObject> lateRef(&late->gameObject());
    Intersect(late);
    // A running clock would reach 00:08 in this time, so the unchanged 00:05 shows that it has
    // stopped.
    Advance(3.0f);
    EXPECT_EQ(scene->Hp(), 0);
    EXPECT_EQ(Shown(scene->hpText), "0");
    EXPECT_EQ(gameOvers, 1);
    EXPECT_EQ(lateRef.Get(), nullptr);
    EXPECT_EQ(Shown(scene->aliveTimeText), "00:05");

    returnButton->Click();
    EXPECT_EQ(loadedScenes, std::vector<int>{0});
}

TEST_F(AirDefenceSceneControllerTest, TheFirstTimeTheTutorialsLastButtonStartsTheLevelAndMarksItCompleted) {
    Open(false);
    EXPECT_TRUE(tutorial->activeSelf());
    EXPECT_FALSE(scene->IsLevelStarted());
    EXPECT_TRUE(Airplanes().empty());
    // Time spent in the tutorial does not count: the clock stays at 00:00 and no airplane is
    // spawned until the last button is clicked.
    Advance(2.0f);
    EXPECT_EQ(Shown(scene->aliveTimeText), "00:00");
    tutorialButton->Click();
    EXPECT_TRUE(scene->IsLevelStarted());
    EXPECT_TRUE(ModeInfo().IsTutorialCompleted());
    EXPECT_FALSE(tutorial->activeSelf());
    // The click sets the started and completed flags at once, while the first clock second and the
    // first airplane are checked after a step.
    Step();
    EXPECT_EQ(Shown(scene->aliveTimeText), "00:01");
    EXPECT_EQ(Airplanes().size(), 1u);
}

TEST_F(AirDefenceSceneControllerTest, ThePauseButtonPausesAndTheMenuResumesOrLeavesForTheModeSelection) {
    Open();
    pauseButton->Click();
    EXPECT_EQ(runtime->TimeScale(), 0.0f);
    EXPECT_TRUE(pauseMenu->IsShown());
    EXPECT_FALSE(pauseButton->gameObject().activeSelf());
    // At a time scale of 0 these three seconds do not reach the clock, which keeps its starting
    // 00:01.
    Advance(3.0f);
    EXPECT_EQ(Shown(scene->aliveTimeText), "00:01");
    pauseMenu->Continue();
    EXPECT_EQ(runtime->TimeScale(), 1.0f);
    EXPECT_FALSE(pauseMenu->IsShown());
    EXPECT_TRUE(pauseButton->gameObject().activeSelf());
    pauseMenu->BackToMenu();
    EXPECT_EQ(Menu::Settings::MenuLoadParams::LoadPoint(), MenuLoadPoint::ModeSelect);
    EXPECT_EQ(loadedScenes, std::vector<int>{0});
    // Leaving through the menu stores no record, although the clock had already shown 1 second.
    EXPECT_EQ(ModeInfo().Record(), 0);
}

TEST_F(AirDefenceSceneControllerTest, SwitchedOffItDropsItsGameOverHandlersAndRestoresTheTimeScale) {
    Open();
    // Paused first, so the time scale is 0 when the scene is switched off; without the restore,
    // whatever runs next would stand still.
    pauseButton->Click();
    root->SetActive(false);
    EXPECT_EQ(runtime->TimeScale(), 1.0f);
    EXPECT_TRUE(scene->onGameOver.Empty());
}

}  // namespace
