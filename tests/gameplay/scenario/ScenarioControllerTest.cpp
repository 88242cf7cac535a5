#include "gameplay/scenario/ScenarioController.h"

#include <gtest/gtest.h>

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
    static std::vector<std::string>& Events() {
        static std::vector<std::string> events;
        return events;
    }
    std::string seen;

protected:
    void OnEnable() override {
        std::string children;
        auto* root = transform().parent();
        for (std::size_t i = 0; root && i < root->childCount(); ++i)
            children += (i ? "," : "") + root->GetChild(i)->gameObject().name();
        Events().push_back(gameObject().name() + " on, children " + children);
    }
};

class ScenarioControllerTest : public ScenarioFixture {
public:
    void SetUp() override {
        ScenarioFixture::SetUp();
        ContainerProbe::Events().clear();
    }
    engine::GameObject* MakeController() {
        root = Make("ScenarioController");
        root->SetActive(false);
        controller = root->AddComponent<ScenarioController>();
        return root;
    }
    engine::GameObject* MakeContainer(const std::string& name) {
        auto* container = Make(name, root);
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
    for (const auto& c : {Case{GameMode::Save, CompanyMode::Null, "Режим Save не настроен и не используется"},
                          Case{GameMode::Company, CompanyMode::Null, "Invalid company-mode 'Null'"}}) {
        Launch(c.mode, c.company);
        try {
            controller->LoadComponents();
            ADD_FAILURE() << "no error for " << c.message;
        } catch (const std::exception& error) {
            EXPECT_EQ(std::string(error.what()), c.message);
        }
        EXPECT_FALSE(company->activeSelf());
    }
    EXPECT_TRUE(ContainerProbe::Events().empty());
}

TEST_F(ScenarioControllerTest, AChildOfTheModesNameIsUsedInsteadOfTheTemplate) {
    MakeServices();
    MakeController();
    auto* free = MakeContainer("Free");
    Launch(GameMode::Free);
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
        EXPECT_NE(std::string(error.what()).find("\"Nowhere\""), std::string::npos) << error.what();
    }
}

TEST_F(ScenarioControllerTest, AGameSceneOnItsOwnLoadsTheRecordsAndTheMoneyThenSwitchesOn) {
    Store("GameSettings", "{ not a record");
    manager = MakeManager();
    params = Make("GameLoadParams")->AddComponent<Menu::Settings::GameLoadParams>();
    int servicesStarted = 0;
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
    adsObject->SetActive(false);
    auto* ads = adsObject->AddComponent<Services::Ads::CasAdvertisementManager>();
    auto* adService = Make("AdService", adsObject);
    adService->AddComponent<Services::Ads::LocalAdService>();
    ads->managerAdObject = engine::Ref<engine::GameObject>(adService);
    adsObject->SetActive(true);
    manager = MakeManager();
    params = Make("GameLoadParams")->AddComponent<Menu::Settings::GameLoadParams>();
    MakeController();
    MakeContainer("Free");
    Launch(GameMode::Free);
    root->SetActive(true);
    Step();
    EXPECT_TRUE(Services::Achievements::AchievementsManager::IsInitialized());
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
    EXPECT_EQ(ContainerProbe::Events().size(), 1u);
}

}  // namespace

#include "aircraft/armor/ArmorSources.h"
#include "aircraft/components/UpgradeSources.h"
#include "engine/scene/SceneManager.h"
#include "gameplay/scenario/DestroyScoreManager.h"
#include "gameplay/scenario/InGameTimeController.h"
#include "gameplay/scenario/SpecificModeSceneController.h"

namespace {

/// The game scene itself, started by a launch record that persists from an earlier scene.
class GameSceneStartTest : public ScenarioFixture {
public:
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
        bool specificHub;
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
        EXPECT_EQ(names, c.containers);

        // The start-up lists ran: a ground-target kill counts and the play time runs.
        EXPECT_NO_THROW(Game::Fight::Armor::ArmorSources::IncreaseDestroyScore(::Game::Params::EnemyTags::Device, 3));
        EXPECT_EQ(Game::Scenario::DestroyScoreManager::Instance()->LastScoreShown(), 3);
        const int playTime = Statistics().InGameTimeCount();
        Advance(5.1f);
        EXPECT_EQ(Statistics().InGameTimeCount(), playTime + 5);

        auto* hub = Game::Scenario::SceneController::Instance();
        ASSERT_NE(hub, nullptr);
        EXPECT_EQ(dynamic_cast<Game::Scenario::SpecificModeSceneController*>(hub) != nullptr, c.specificHub);
        EXPECT_FLOAT_EQ(Game::Airplane::Upgrades::UpgradeSources::SceneHubFuelVolume(), c.fuelVolume);
        EXPECT_EQ(log->Count(engine::LogType::Exception), 0u);
        EXPECT_EQ(log->Count(engine::LogType::Error), 0u);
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

namespace {

TEST_F(GameSceneStartTest, ACompanyFlightAtCheckpointOneStartsInOrder) {
    using Game::Airplane::Controls::Controllers::MainAirplaneControlHelper;
    using Game::ControlPoints::ControlPointAggregator;
    using Game::Levels::AirplaneLoadController;
    using Game::Levels::LevelLoadController;
    const auto assets = std::filesystem::path(WINGLINE_SOURCE_DIR) / "assets";
    engine::Physics2D::Setup(engine::Physics2DSettings::Load(assets / "settings" / "Physics2D.json"));

    auto* holder = Make("LaunchFromMenu");
    params = holder->AddComponent<Menu::Settings::GameLoadParams>();
    runtime->DontDestroyOnLoad(*holder);
    Launch(GameMode::Company, CompanyMode::Base, 1);
    Menu::Settings::GameLoadParams::Settings().airplane = ::Game::Airplane::Params::AirplaneType::BF109;
    std::string error;
    ASSERT_TRUE(engine::SceneManager::LoadSceneNow("Game", &error)) << error;

    // Each step of the start-up, with the first frame it was seen in.
    std::vector<std::pair<std::string, int>> seen;
    auto note = [&](const std::string& step, bool happened, int frame) {
        const bool known = std::any_of(seen.begin(), seen.end(), [&](const auto& s) { return s.first == step; });
        if (happened && !known) seen.emplace_back(step, frame);
    };
    for (int frame = 0; frame < 60; ++frame) {
        auto* root = ScenarioRoot();
        auto* company = root ? root->transform().Find("Company") : nullptr;
        note("container obtained", company != nullptr, frame);
        note("container on", company && company->gameObject().activeSelf(), frame);
        auto* level = LevelLoadController::Instance();
        note("level chosen", level && level->LevelObject() != nullptr, frame);
        note("points registered",
             !ControlPointAggregator::GetControlPoints<Game::ControlPoints::ControlPoint>().empty(), frame);
        note("initial point", level && level->InitialCheckPoint() != nullptr, frame);
        auto* loader = AirplaneLoadController::Instance();
        note("airplane and damage model created",
             loader && loader->LoadedAirplane() != nullptr && loader->LoadedDamageModel() != nullptr, frame);
        auto* hub = MainAirplaneControlHelper::Instance();
        note("loaded", MainAirplaneControlHelper::IsLoaded(), frame);
        auto* checker = hub ? hub->GetComponent<Game::Modes::GameOverChecker>() : nullptr;
        note("waiting routines resumed", checker && checker->IsInvoking("AutoCheck"), frame);
        if (checker && checker->IsInvoking("AutoCheck")) break;
        Step();
    }
    std::vector<std::string> order;
    for (std::size_t i = 0; i < seen.size(); ++i) {
        order.push_back(seen[i].first);
        if (i) {
            EXPECT_LE(seen[i - 1].second, seen[i].second) << seen[i].first;
        }
    }
    EXPECT_EQ(order, (std::vector<std::string>{"container obtained", "container on", "level chosen",
                                               "points registered", "initial point",
                                               "airplane and damage model created", "loaded",
                                               "waiting routines resumed"}));

    auto* level = LevelLoadController::Instance();
    ASSERT_NE(level, nullptr);
    EXPECT_EQ(level->LvlNumber(), 1);
    ASSERT_NE(level->InitialCheckPoint(), nullptr);
    EXPECT_EQ(level->InitialCheckPoint()->PointNum(), 1);
    auto* hub = MainAirplaneControlHelper::Instance();
    ASSERT_NE(hub, nullptr);
    EXPECT_EQ(hub->gameObject().name(), "Airplane");
    EXPECT_FALSE(hub->IsPaused()) << "released";
    Step(10);
    EXPECT_TRUE(level->InitialCheckPoint()->AlreadyEntered()) << "placed at its start point";
    EXPECT_EQ(log->Count(engine::LogType::Error), 0u);
    EXPECT_EQ(log->Count(engine::LogType::Exception), 0u);

    // The game-over check on this airplane (the airplane templates do not carry it yet): standing on its start
    // airdrome, fuelled and whole, it goes on; sunk below the lose height it is lost, and the end comes 2 s later
    // with one death.
    std::vector<Core::EventArgs> ends;
    Core::EventManager::AddHandler(Core::EventType::GameEnd,
                                   Core::EventHandler::Keyed(&ends, [&](const Core::EventArgs& args) {
                                       ends.push_back(args);
                                   }));
    hub->gameObject().AddComponent<Game::Modes::GameOverChecker>();
    Advance(3.0f);
    EXPECT_FALSE(Game::Modes::GameOverChecker::GameIsOver());
    const int deaths = Statistics().DeathsCount();
    hub->SetUpTransform({hub->Transform().position().x, -40.0f}, 0.0f);
    for (int i = 0; i < 60 && !Game::Modes::GameOverChecker::GameIsOver(); ++i) Step();
    ASSERT_TRUE(Game::Modes::GameOverChecker::GameIsOver()) << "the next check decides";
    EXPECT_TRUE(Game::Scenario::SceneController::GameSuccessfulOrFailed());
    Advance(1.9f);
    EXPECT_TRUE(ends.empty());
    Advance(0.2f);
    ASSERT_EQ(ends.size(), 1u);
    EXPECT_EQ(std::any_cast<Game::Modes::GameEndType>(ends[0][0]), Game::Modes::GameEndType::Company);
    EXPECT_FALSE(std::any_cast<bool>(ends[0][1]));
    EXPECT_EQ(Statistics().DeathsCount(), deaths + 1);
    Core::EventManager::RemoveHandler(Core::EventType::GameEnd, Core::EventHandler::Keyed(&ends, {}));
}

}  // namespace
