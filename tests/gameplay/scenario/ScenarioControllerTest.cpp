/*
 * Tests how a game scene starts from a launch record: which containers the mode asks for, when
 * they are found or created, and when they are switched on. The first fixture builds a small
 * controller by hand, with probes that record the moment of switching on. The second loads the
 * real game scene for each mode and checks its lists, scores and hub, then follows the order of
 * the start-up frame by frame. Records, money and services have to be ready before the containers
 * go on, so several tests leave them unloaded and let the controller do that work.
 */
#include "gameplay/scenario/ScenarioController.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/core/Runtime.h"
#include "engine/core/Transform.h"
#include "foundation/core/Initializer.h"
#include "foundation/money/MoneyUpdateSource.h"
#include "foundation/settings/DataManager.h"
#include "services/achievements/AchievementsManager.h"
#include "services/ads/CasAdvertisementManager.h"
#include "services/ads/LocalAdService.h"
#include "tests/gameplay/scenario/ScenarioFixture.h"

namespace {

using namespace scenario_test;
using Game::Scenario::ScenarioController;

/// Records, when its container is switched on, which containers exist under the scenario controller.
class ContainerProbe : public engine::Behaviour {
public:
    // One static list is shared by all probes and outlives a test, so the fixture clears it in
    // SetUp.
    static std::vector<std::string>& Events() {
        static std::vector<std::string> events;
        return events;
    }
    std::string seen;

protected:
    // Lists the parent's children in their order, the probe's own container included, joined by
    // commas: "Company on, children Company,TutorialB". Without a parent the list of children is
    // empty.
    void OnEnable() override {
        std::string children;
        auto* root = transform().parent();
        for (std::size_t i = 0; root && i < root->childCount(); ++i)
            children += (i ? "," : "") + root->GetChild(i)->gameObject().name();
        Events().push_back(gameObject().name() + " on, children " + children);
    }
};

// Keeps a hand-built controller and its containers. MakeController has to run first, because
// MakeContainer and ChildNames both work on the root it creates.
class ScenarioControllerTest : public ScenarioFixture {
public:
    void SetUp() override {
        ScenarioFixture::SetUp();
        ContainerProbe::Events().clear();
    }
    engine::GameObject* MakeController() {
        root = Make("ScenarioController");
        // The root is switched off before the controller is added, so its start waits until a test
        // has prepared the containers and the launch and switches the root on.
        root->SetActive(false);
        controller = root->AddComponent<ScenarioController>();
        return root;
    }
    engine::GameObject* MakeContainer(const std::string& name) {
        auto* container = Make(name, root);
        // Switched off before the probe is added, so that the probe's first event comes from the
        // controller switching the container on and not from the set-up.
        container->SetActive(false);
        container->AddComponent<ContainerProbe>();
        return container;
    }
    std::vector<std::string> ChildNames() const {
        std::vector<std::string> names;
        for (std::size_t i = 0; i < root->transform().childCount(); ++i)
            names.push_back(root->transform().GetChild(i)->gameObject().name());
        return names;
    }

    engine::GameObject* root = nullptr;
    ScenarioController* controller = nullptr;
};

TEST_F(ScenarioControllerTest, ContainersByLaunch) {
    MakeServices();
    struct Case {
        GameMode mode;
        CompanyMode company;
        std::optional<CompanyTutorialType> variant;
        std::vector<std::string> names;
    };
    // The mode's container comes first and a tutorial's own container second. The company modes
    // Base, Hardmode and LevelSelection share the single Company container.
    const std::vector<Case> cases = {
        {GameMode::Company, CompanyMode::Tutorial, CompanyTutorialType::TutorialB, {"Company", "TutorialB"}},
        {GameMode::Company, CompanyMode::Tutorial, CompanyTutorialType::TutorialA, {"Company", "TutorialA"}},
        {GameMode::Company, CompanyMode::Base, std::nullopt, {"Company"}},
        {GameMode::Company, CompanyMode::Hardmode, std::nullopt, {"Company"}},
        {GameMode::Company, CompanyMode::LevelSelection, std::nullopt, {"Company"}},
        {GameMode::Airfight, CompanyMode::Null, std::nullopt, {"Airfight"}},
        {GameMode::AntiAirCraft, CompanyMode::Null, std::nullopt, {"AntiAirCraft"}},
        {GameMode::Free, CompanyMode::Null, std::nullopt, {"Free"}},
        {GameMode::Constructor, CompanyMode::Null, std::nullopt, {"Constructor"}},
        {GameMode::PilotSchool, CompanyMode::Null, std::nullopt, {"PilotSchool"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(Settings::EnumName(c.mode) + "/" + Settings::EnumName(c.company));
        // The tutorial variant is not part of the launch: it is read from the saved record, so it
        // must be stored before the names are asked for.
        if (c.variant) SaveTutorialVariant(*c.variant);
        Launch(c.mode, c.company);
        EXPECT_EQ(ScenarioController::ContainerNames(Menu::Settings::GameLoadParams::Settings()), c.names);
    }
}

TEST_F(ScenarioControllerTest, RefusedLaunchesSwitchNothingOn) {
    MakeServices();
    MakeController();
    auto* company = MakeContainer("Company");
    struct Case {
        GameMode mode;
        CompanyMode company;
        std::string message;
    };
    // Save is refused as a mode, while the second case has a valid mode with the company mode
    // Null. The other modes carry that same Null without an error, as the cases above show.
    for (const auto& c : {Case{GameMode::Save, CompanyMode::Null, "Режим Save не настроен и не используется"},
                          Case{GameMode::Company, CompanyMode::Null, "Invalid company-mode 'Null'"}}) {
        Launch(c.mode, c.company);
        try {
            controller->LoadComponents();
            ADD_FAILURE() << "no error for " << c.message;
        } catch (const std::exception& error) {
            EXPECT_EQ(std::string(error.what()), c.message);
        }
        // In the second case the Company container exists and fits the mode, so it stays off only
        // because the launch is checked before anything is switched on.
        EXPECT_FALSE(company->activeSelf());
    }
    EXPECT_TRUE(ContainerProbe::Events().empty());
}

TEST_F(ScenarioControllerTest, AChildOfTheModesNameIsUsedInsteadOfTheTemplate) {
    MakeServices();
    MakeController();
    auto* free = MakeContainer("Free");
    Launch(GameMode::Free);
    // Called directly while the root is still inactive. The check below therefore uses activeSelf,
    // which tells the container's own switch whatever the state of its parents.
    controller->LoadComponents();
    EXPECT_TRUE(free->activeSelf());
    EXPECT_EQ(ChildNames(), std::vector<std::string>{"Free"}) << "no template instance beside it";
}

TEST_F(ScenarioControllerTest, EveryContainerIsObtainedBeforeTheFirstIsSwitchedOnAndTheyGoOnInOrder) {
    MakeServices();
    MakeController();
    MakeContainer("Company");
    SaveTutorialVariant(CompanyTutorialType::TutorialB);
    Launch(GameMode::Company, CompanyMode::Tutorial, -4);
    root->SetActive(true);  // no frame: its own start does not run
    // Only the Company container carries a probe, so one event is expected. TutorialB in its list
    // shows that the second container already existed when the first went on; if they were
    // obtained and switched on one by one, the list would read Company alone.
    controller->LoadComponents();
    // The tutorial's container is the packaged template, created beside the scene's company container.
    EXPECT_EQ(ContainerProbe::Events(), std::vector<std::string>{"Company on, children Company,TutorialB"});
    auto* tutorial = root->transform().Find("TutorialB");
    ASSERT_NE(tutorial, nullptr);
    EXPECT_TRUE(tutorial->gameObject().activeSelf());
    EXPECT_NE(tutorial->GetComponent<Core::Initializer>(), nullptr);
}

TEST_F(ScenarioControllerTest, AMissingContainerIsAnErrorNamingIt) {
    MakeServices();
    MakeController();
    try {
        ScenarioController::FindControllerContainerAtScene("Nowhere", *root);
        FAIL() << "no error";
    } catch (const std::runtime_error& error) {
        // Only the quoted name is looked for, so the rest of the message may change without
        // breaking the test.
        EXPECT_NE(std::string(error.what()).find("\"Nowhere\""), std::string::npos) << error.what();
    }
}

TEST_F(ScenarioControllerTest, AGameSceneOnItsOwnLoadsTheRecordsAndTheMoneyThenSwitchesOn) {
    // The broken text is stored before the manager exists, so it is what the first load finds.
    Store("GameSettings", "{ not a record");
    manager = MakeManager();
    params = Make("GameLoadParams")->AddComponent<Menu::Settings::GameLoadParams>();
    int servicesStarted = 0;
    // The check inside the callback proves the order: by the time the services start, the records
    // are loaded.
    ScenarioController::SetServicesStartUp([&] {
        EXPECT_TRUE(Settings::MainSettingsManager::IsInitialized());
        ++servicesStarted;
    });
    MakeController();
    auto* company = MakeContainer("Company");
    Launch(GameMode::Company, CompanyMode::Base);
    root->SetActive(true);
    Step();

    EXPECT_TRUE(Settings::MainSettingsManager::IsInitialized());
    // The unreadable progress is kept aside, never overwritten: the menu's recovery.
    EXPECT_EQ(Stored(Settings::DataManager::UnreadableKey("GameSettings")), "{ not a record");
    EXPECT_TRUE(log->Contains(engine::LogType::Error, "GameSettings"));
    // The amount shown must equal the one in the loaded record, so the money source was filled
    // during the start and does not keep an older value.
    EXPECT_EQ(Money::MoneyUpdateSource::CurrentAmount(), Money::MoneyUpdateSource::PlayerInfo().Money());
    EXPECT_EQ(servicesStarted, 1);
    EXPECT_TRUE(company->activeSelf());
}

TEST_F(ScenarioControllerTest, AFailedServiceStartUpIsLoggedAndSkipsTheRestButTheContainersStillGoOn) {
    // No settings manager at all: nothing can be loaded, so neither the money nor the services are touched.
    Make("GameLoadParams")->AddComponent<Menu::Settings::GameLoadParams>();
    int servicesStarted = 0;
    ScenarioController::SetServicesStartUp([&] { ++servicesStarted; });
    MakeController();
    auto* free = MakeContainer("Free");
    Launch(GameMode::Free);
    root->SetActive(true);
    Step();
    EXPECT_TRUE(log->Contains(engine::LogType::Error, "service start-up failed"));
    // The failure comes before the services are reached, so the callback is never run. The error
    // is logged inside the start, which then goes on to switch the container on.
    EXPECT_EQ(servicesStarted, 0);
    EXPECT_TRUE(free->activeSelf());
}

// Opened on its own, the game scene starts its persistent online services once the records are loaded: the
// achievements are reconciled with the new record and the advertisements' service starts.
TEST_F(ScenarioControllerTest, AGameSceneOnItsOwnStartsTheAchievementsAndTheAdvertisements) {
    auto designer = std::make_shared<Data::AchievementsData>();
    designer->flatAchievements = {{Settings::Game::Models::AchievementTypes::SafeLand, "safe"}};
    auto* achievements = Make("AchievementsManager")->AddComponent<Services::Achievements::AchievementsManager>();
    achievements->achievementsData = engine::AssetRef<Data::AchievementsData>("AchievementsData", designer);
    auto* adsObject = Make("CasAdvertisementManager");
    // The advertisement object stays off until its service reference is set. Switching it on
    // earlier would let the manager wake without the child it has to use.
    adsObject->SetActive(false);
    auto* ads = adsObject->AddComponent<Services::Ads::CasAdvertisementManager>();
    auto* adService = Make("AdService", adsObject);
    adService->AddComponent<Services::Ads::LocalAdService>();
    ads->managerAdObject = engine::Ref<engine::GameObject>(adService);
    adsObject->SetActive(true);
    manager = MakeManager();
    params = Make("GameLoadParams")->AddComponent<Menu::Settings::GameLoadParams>();
    // This test sets no start-up callback of its own: what it checks is the start-up that really
    // brings up the achievements and the advertisements.
    MakeController();
    MakeContainer("Free");
    Launch(GameMode::Free);
    root->SetActive(true);
    Step();
    EXPECT_TRUE(Services::Achievements::AchievementsManager::IsInitialized());
    // The designer's list has one entry, SafeLand, and the new record has not earned it, so
    // exactly one locked achievement is left.
    EXPECT_EQ(achievements->LockedFlatAchievements().size(), 1u);
    Step(2);
    EXPECT_NE(ads->RewardedQueue(), nullptr) << "the ad service started on a later frame";
}

TEST_F(ScenarioControllerTest, ServicesAlreadyUpAreNotStartedAgain) {
    MakeServices();
    int servicesStarted = 0;
    ScenarioController::SetServicesStartUp([&] { ++servicesStarted; });
    MakeController();
    MakeContainer("Free");
    Launch(GameMode::Free);
    root->SetActive(true);
    Step();
    EXPECT_EQ(servicesStarted, 0);
    // The single event shows that the container was still switched on, although the start of the
    // services was skipped.
    EXPECT_EQ(ContainerProbe::Events().size(), 1u);
}

}  // namespace

#include "aircraft/armor/ArmorSources.h"
#include "aircraft/armor/EnemyArmorController.h"
#include "aircraft/components/UpgradeSources.h"
#include "engine/scene/Instantiate.h"
#include "engine/scene/Resources.h"
#include "engine/scene/SceneManager.h"
#include "gameplay/scenario/DestroyScoreManager.h"
#include "gameplay/scenario/InGameTimeController.h"
#include "gameplay/scenario/SpecificModeSceneController.h"

namespace {

/// The game scene itself, started by a launch record that persists from an earlier scene.
class GameSceneStartTest : public ScenarioFixture {
public:
    // The launch record sits on an object that survives the scene change, so it must be created
    // and marked before the load. A failed load only leaves this helper and not the calling test,
    // so the caller checks the scene again. The three frames let the controller and its containers
    // start.
    void LoadGame(GameMode mode, CompanyMode company, int checkpoint = 1) {
        auto* holder = Make("LaunchFromMenu");
        params = holder->AddComponent<Menu::Settings::GameLoadParams>();
        runtime->DontDestroyOnLoad(*holder);
        Launch(mode, company, checkpoint);
        std::string error;
        ASSERT_TRUE(engine::SceneManager::LoadSceneNow("Game", &error)) << error;
        Step(3);
    }
    engine::GameObject* ScenarioRoot() const { return engine::GameObject::Find("ScenarioController"); }
};

TEST_F(GameSceneStartTest, EachModesContainerIsObtainedSwitchedOnAndStartsItsList) {
    struct Case {
        GameMode mode;
        CompanyMode company;
        std::optional<CompanyTutorialType> variant;
        std::vector<std::string> containers;
        // True where the scene's hub has to be the SpecificModeSceneController, which holds for
        // the five modes outside the company.
        bool specificHub;
        // The volume the hub reports through the upgrade sources. It is 0 for the company cases,
        // and for Free and AntiAirCraft as well.
        float fuelVolume;
    };
    const std::vector<Case> cases = {
        {GameMode::Company, CompanyMode::Base, std::nullopt, {"Company"}, false, 0.0f},
        {GameMode::Company, CompanyMode::Tutorial, CompanyTutorialType::TutorialA, {"Company", "TutorialA"}, false, 0.0f},
        {GameMode::Company, CompanyMode::Tutorial, CompanyTutorialType::TutorialB, {"Company", "TutorialB"}, false, 0.0f},
        {GameMode::Airfight, CompanyMode::Null, std::nullopt, {"Airfight"}, true, 3000.0f},
        {GameMode::Free, CompanyMode::Null, std::nullopt, {"Free"}, true, 0.0f},
        {GameMode::Constructor, CompanyMode::Null, std::nullopt, {"Constructor"}, true, 2500.0f},
        {GameMode::PilotSchool, CompanyMode::Null, std::nullopt, {"PilotSchool"}, true, 1200.0f},
        {GameMode::AntiAirCraft, CompanyMode::Null, std::nullopt, {"AntiAirCraft"}, true, 0.0f},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(Settings::EnumName(c.mode) + "/" + Settings::EnumName(c.company));
        // Each case gets a fresh runtime by running the fixture's pair by hand. The framework's
        // own SetUp comes before the first case and its TearDown after the last, so the calls stay
        // paired.
        TearDown();
        SetUp();
        // The scene's own settings manager loads the records (the scene was opened on its own); a tutorial needs
        // its saved variant first, so there the records come loaded from an earlier scene.
        int checkpoint = c.mode == GameMode::Company ? 1 : -4;  // the other modes start in the start area
        if (c.variant) {
            runtime->DontDestroyOnLoad(MakeLoadedManager()->gameObject());
            SaveTutorialVariant(*c.variant);
            checkpoint = *c.variant == CompanyTutorialType::TutorialA ? -1 : -4;
        }
        LoadGame(c.mode, c.company, checkpoint);
        ASSERT_TRUE(Settings::MainSettingsManager::IsInitialized());
        auto* root = ScenarioRoot();
        ASSERT_NE(root, nullptr);
        std::vector<std::string> names;
        for (std::size_t i = 0; i < root->transform().childCount(); ++i) {
            auto& child = root->transform().GetChild(i)->gameObject();
            names.push_back(child.name());
            EXPECT_TRUE(child.activeSelf()) << child.name();
        }
        // Compares the whole list in child order, so a surplus container fails as well as a
        // missing one.
        EXPECT_EQ(names, c.containers);

        // The start-up lists ran: a ground-target kill counts and the play time runs.
        EXPECT_NO_THROW(Game::Fight::Armor::ArmorSources::IncreaseDestroyScore(::Game::Params::EnemyTags::Device, 3));
        EXPECT_EQ(Game::Scenario::DestroyScoreManager::Instance()->LastScoreShown(), 3);
        const int playTime = Statistics().InGameTimeCount();
        // 5.1 seconds pass one step of the play-time counter, which adds 5 at a time.
        Advance(5.1f);
        EXPECT_EQ(Statistics().InGameTimeCount(), playTime + 5);

        // A ground target of the levels, destroyed by damage, counts through its own armor: the pop-up total shows
        // its score alone (the one before has cleared) and the end total weighs both kills of the kind.
        auto* radar = engine::Instantiate(engine::Resources::Load("Targets/Radar"), {600.0f, 5.0f, 0.0f},
                                          glm::quat(1.0f, 0.0f, 0.0f, 0.0f));
        ASSERT_NE(radar, nullptr);
        Step();
        auto* armor = radar->GetComponent<Game::Fight::Armor::EnemyArmorController>();
        ASSERT_NE(armor, nullptr);
        armor->DecreaseHp(1000);
        Advance(0.1f);
        EXPECT_TRUE(armor->IsDestroyed());
        auto* scores = Game::Scenario::DestroyScoreManager::Instance();
        EXPECT_EQ(scores->LastScoreShown(), 120);
        std::map<::Game::Params::EnemyTags, int> counts;
        // The kind's scores are summed and multiplied by its number of kills: (3 + 120) * 2 = 246.
        // The call also fills the map, where Device must show 2 kills.
        EXPECT_EQ(scores->GetDestroyScores(counts), (3 + 120) * 2);
        EXPECT_EQ(counts[::Game::Params::EnemyTags::Device], 2);

        auto* hub = Game::Scenario::SceneController::Instance();
        ASSERT_NE(hub, nullptr);
        EXPECT_EQ(dynamic_cast<Game::Scenario::SpecificModeSceneController*>(hub) != nullptr, c.specificHub);
        EXPECT_FLOAT_EQ(Game::Airplane::Upgrades::UpgradeSources::SceneHubFuelVolume(), c.fuelVolume);
        EXPECT_EQ(log->Count(engine::LogType::Exception), 0u);
        EXPECT_EQ(log->Count(engine::LogType::Error), 0u) << testing::PrintToString(log->Texts(engine::LogType::Error));
    }
}

}  // namespace

#include "aircraft/controllers/MainAirplaneControlHelper.h"
#include "engine/physics/Physics2D.h"
#include "engine/physics/Physics2DSettings.h"
#include "gameplay/control_points/ControlPointAggregator.h"
#include "gameplay/levels/AirplaneLoadController.h"
#include "gameplay/levels/LevelLoadController.h"
#include "gameplay/modes/GameEnd.h"
#include "gameplay/modes/GameOverChecker.h"
#include "gameplay/scenario/SceneController.h"
#include "gameplay/tutorials/TutorialAController.h"
#include "gameplay/tutorials/TutorialBController.h"
#include "engine/ui/Button.h"

namespace {

/// The steps of a game scene's start-up, each noted once, in the order they were seen. The hub's release and its
/// loaded signal are heard as they happen (they come in one call); the rest is read after each frame.
class StartUpTimeline {
public:
    explicit StartUpTimeline(std::vector<std::string> containers) : containers_(std::move(containers)) {}

    /// Reads the scene after a frame; true once the waiting routines resumed.
    bool Read() {
        using Game::Airplane::Controls::Controllers::MainAirplaneControlHelper;
        // Every fact is read anew each frame and handed to Note, which drops those not yet true
        // and those already listed. Facts that become true within the same frame are listed in the
        // order of the calls below, so moving a call can change the result.
        auto* root = engine::GameObject::Find("ScenarioController");
        // Both start true only if the root exists, and one missing container makes both false. A
        // container that is present but off spoils only the second.
        bool obtained = root != nullptr, on = root != nullptr;
        for (const auto& name : containers_) {
            auto* container = root ? root->transform().Find(name) : nullptr;
            obtained = obtained && container;
            on = on && container && container->gameObject().activeSelf();
        }
        Note("containers obtained", obtained);
        Note("containers on", on);
        auto* level = Game::Levels::LevelLoadController::Instance();
        Note("level chosen", level && level->LevelObject() != nullptr);
        Note("points registered",
             !Game::ControlPoints::ControlPointAggregator::GetControlPoints<Game::ControlPoints::ControlPoint>().empty());
        Note("initial point", level && level->InitialCheckPoint() != nullptr);
        auto* loader = Game::Levels::AirplaneLoadController::Instance();
        auto* airplane = loader ? loader->LoadedAirplane() : nullptr;
        Note("airplane and damage model created", airplane && loader->LoadedDamageModel() != nullptr);
        auto* hub = airplane ? airplane->GetComponent<MainAirplaneControlHelper>() : nullptr;
        // The reference doubles as a guard: the signals are connected once, in the first frame
        // that finds the hub, so no step is heard twice.
        if (hub && !listening_.Get()) {
            listening_ = engine::Ref<MainAirplaneControlHelper>(hub);
            // The callbacks hold the shared list and not the timeline, so a signal sent after the
            // timeline is gone still writes to a living list.
            auto heard = heard_;
            hub->onAirplanePaused.Connect([heard](bool paused) {
                if (!paused) heard->push_back("released");
            });
            hub->onAirplaneLoaded.Connect([heard] { heard->push_back("loaded"); });
        }
        // The whole list is replayed in each frame, which is harmless because Note keeps the first
        // mention only.
        for (const auto& step : *heard_) Note(step, true);
        // A tutorial holds the airplane at its first panel until the player closes it.
        if (auto* panel = OpenTutorialPanel(); panel && hub && hub->IsPaused()) {
            Note("held at the tutorial's panel", true);
            panel->transform().Find("Close")->gameObject().GetComponent<engine::Button>()->Click();
        }
        auto* checker = hub ? hub->GetComponent<Game::Modes::GameOverChecker>() : nullptr;
        // Being loaded is not enough: the checker's repeating AutoCheck must be scheduled too,
        // which shows that a routine waiting for the airplane has gone on.
        const bool resumed = MainAirplaneControlHelper::IsLoaded() && checker && checker->IsInvoking("AutoCheck");
        Note("waiting routines resumed", resumed);
        return resumed;
    }
    const std::vector<std::string>& Order() const { return order_; }

private:
    // Gathers the panels of whichever tutorial controllers exist and returns the first one visible
    // in the scene. Empty references are skipped, and null means that no panel is open.
    static engine::GameObject* OpenTutorialPanel() {
        std::vector<engine::GameObject*> panels;
        if (auto* a = Game::Tutorials::TutorialAController::Instance())
            for (const auto& panel : a->tutorialPanels) panels.push_back(panel.Get());
        if (auto* b = Game::Tutorials::TutorialBController::Instance())
            for (const auto& stage : b->stateInfo) panels.push_back(stage.tutorialUiPanel.Get());
        for (auto* panel : panels)
            if (panel && panel->activeInHierarchy()) return panel;
        return nullptr;
    }
    void Note(const std::string& step, bool happened) {
        if (happened && std::find(order_.begin(), order_.end(), step) == order_.end()) order_.push_back(step);
    }

    std::vector<std::string> containers_;
    std::vector<std::string> order_;
    std::shared_ptr<std::vector<std::string>> heard_ = std::make_shared<std::vector<std::string>>();
    engine::Ref<Game::Airplane::Controls::Controllers::MainAirplaneControlHelper> listening_;
};

TEST_F(GameSceneStartTest, EachModesFlightStartsInOrder) {
    using Game::Airplane::Controls::Controllers::MainAirplaneControlHelper;
    using Game::Levels::LevelLoadController;
    struct Case {
        GameMode mode;
        CompanyMode company;
        std::optional<CompanyTutorialType> variant;
        // The checkpoint given to the launch, and also the number that the level's initial point
        // must have at the end.
        int checkpoint;
        std::vector<std::string> containers;
        /// Tutorial B opens its first stage's panel on the loaded airplane and holds it there until it closes.
        bool heldAtPanel = false;
    };
    const std::vector<Case> cases = {
        {GameMode::Company, CompanyMode::Base, std::nullopt, 1, {"Company"}},
        {GameMode::Company, CompanyMode::Tutorial, CompanyTutorialType::TutorialA, -1, {"Company", "TutorialA"}},
        {GameMode::Company, CompanyMode::Tutorial, CompanyTutorialType::TutorialB, -4, {"Company", "TutorialB"}, true},
        {GameMode::Airfight, CompanyMode::Null, std::nullopt, -4, {"Airfight"}},
        {GameMode::Free, CompanyMode::Null, std::nullopt, -4, {"Free"}},
        {GameMode::Constructor, CompanyMode::Null, std::nullopt, -4, {"Constructor"}},
        {GameMode::PilotSchool, CompanyMode::Null, std::nullopt, -4, {"PilotSchool"}},
        {GameMode::AntiAirCraft, CompanyMode::Null, std::nullopt, -4, {"AntiAirCraft"}},
    };
    const std::vector<std::string> expected = {"containers obtained",
                                               "containers on",
                                               "level chosen",
                                               "points registered",
                                               "initial point",
                                               "airplane and damage model created",
                                               "released",
                                               "loaded",
                                               "waiting routines resumed"};
    const auto assets = std::filesystem::path(WINGLINE_SOURCE_DIR) / "assets";
    for (const auto& c : cases) {
        SCOPED_TRACE(Settings::EnumName(c.mode) + "/" + Settings::EnumName(c.company));
        TearDown();
        SetUp();
        // Done anew for each case, after SetUp and before the scene loads, so that the scene
        // starts with the game's own physics settings.
        engine::Physics2D::Setup(engine::Physics2DSettings::Load(assets / "settings" / "Physics2D.json"));
        if (c.variant) {
            runtime->DontDestroyOnLoad(MakeLoadedManager()->gameObject());
            SaveTutorialVariant(*c.variant);
        }
        auto* holder = Make("LaunchFromMenu");
        params = holder->AddComponent<Menu::Settings::GameLoadParams>();
        runtime->DontDestroyOnLoad(*holder);
        Launch(c.mode, c.company, c.checkpoint);
        // Set after Launch and the same for all cases, so they differ in mode and start point but
        // not in airplane.
        Menu::Settings::GameLoadParams::Settings().airplane = ::Game::Airplane::Params::AirplaneType::BF109;
        std::string error;
        ASSERT_TRUE(engine::SceneManager::LoadSceneNow("Game", &error)) << error;

        StartUpTimeline timeline(c.containers);
        // Reads once before the first step, to catch what the load itself has done. The loop ends
        // when the routines have resumed or after 60 frames; in the latter case the shorter list
        // fails the comparison and shows which step is missing.
        for (int frame = 0; frame < 60 && !timeline.Read(); ++frame) Step();
        auto order = expected;
        // Goes in just before the last entry: the hub has already been released and reported as
        // loaded when the tutorial pauses it again, and the waiting routines resume once the panel
        // closes.
        if (c.heldAtPanel) order.insert(order.end() - 1, "held at the tutorial's panel");
        EXPECT_EQ(timeline.Order(), order);

        auto* level = LevelLoadController::Instance();
        ASSERT_NE(level, nullptr);
        ASSERT_NE(level->InitialCheckPoint(), nullptr);
        EXPECT_EQ(level->InitialCheckPoint()->PointNum(), c.checkpoint);
        auto* hub = MainAirplaneControlHelper::Instance();
        ASSERT_NE(hub, nullptr);
        EXPECT_EQ(hub->gameObject().name(), "Airplane");
        EXPECT_FALSE(hub->IsPaused());
        // A few more frames give the start point time to register the airplane placed on it.
        Step(10);
        EXPECT_TRUE(level->InitialCheckPoint()->AlreadyEntered()) << "placed at its start point";
        EXPECT_EQ(log->Count(engine::LogType::Error), 0u) << testing::PrintToString(log->Texts(engine::LogType::Error));
        EXPECT_EQ(log->Count(engine::LogType::Exception), 0u);
    }
}

}  // namespace

namespace {

TEST_F(ScenarioControllerTest, ALaunchChoiceIsMadeOnceWithTheRecordsLoadedAndBeforeTheContainers) {
    manager = MakeManager();
    params = Make("GameLoadParams")->AddComponent<Menu::Settings::GameLoadParams>();
    Launch(GameMode::Company, CompanyMode::Base);
    int choices = 0;
    // The callback replaces the Company launch set above with Free. Only the Free container may
    // then appear, which proves that the choice was made before the containers were picked.
    ScenarioController::SetLaunchChoice([&] {
        EXPECT_TRUE(Settings::MainSettingsManager::IsInitialized());
        ++choices;
        Launch(GameMode::Free);
    });
    MakeController();
    auto* free = MakeContainer("Free");
    root->SetActive(true);
    Step();
    EXPECT_EQ(choices, 1);
    EXPECT_TRUE(free->activeSelf());
    EXPECT_EQ(ChildNames(), std::vector<std::string>{"Free"}) << "no company container";

    // The next game scene (a restart) keeps the launch this one left: the choice is used up.
    auto* next = Make("Next");
    next->SetActive(false);
    next->AddComponent<ScenarioController>();
    Make("Free", next)->SetActive(false);
    next->SetActive(true);
    Step();
    // The second controller has run its start as well, yet the callback was not called again.
    EXPECT_EQ(choices, 1);
}

}  // namespace
