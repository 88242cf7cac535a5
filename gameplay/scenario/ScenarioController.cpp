/*
 * Turns the launch settings into container names, finds or creates an object for each name and
 * activates them. Start drives it: service start-up if the settings manager is not initialized
 * yet, then a one-shot launch choice, then LoadComponents. The launch settings are read only in
 * that last step, so a choice can still affect which containers are picked. The start-up and
 * choice hooks are static, shared by all instances, and have to be set before Start runs to have
 * an effect.
 */
#include "gameplay/scenario/ScenarioController.h"

#include <exception>
#include <stdexcept>
#include <utility>

#include "engine/base/StaticState.h"
#include "engine/platform/Log.h"
#include "engine/scene/FieldCodec.h"
#include "engine/scene/Instantiate.h"
#include "engine/scene/Resources.h"
#include "foundation/launch/GameLoadParams.h"
#include "foundation/money/MoneyUpdateSource.h"
#include "foundation/settings/MainSettingsManager.h"
#include "foundation/settings/PlayerInfo.h"
#include "services/achievements/AchievementsManager.h"
#include "services/ads/CasAdvertisementManager.h"

namespace Game::Scenario {

namespace {

using ::Game::Params::CompanyMode;
using ::Game::Params::CompanyTutorialType;
using ::Game::Params::GameMode;

// Kept as a function-local static, so the function object is constructed on first use and a caller
// during static initialization never meets an unconstructed one. Empty means the default start-up
// runs.
std::function<void()>& ServicesStartUp() {
    static std::function<void()> startUp;
    return startUp;
}

std::function<void()>& LaunchChoice() {
    static std::function<void()> choice;
    return choice;
}

// Drops both hooks on a static reset, so a start-up or choice set for one run does not leak into
// the next.
engine::StaticReset resetServices{[] {
    ServicesStartUp() = nullptr;
    LaunchChoice() = nullptr;
}};

// The persistent online services of a game scene opened on its own, in the menu's order; each one present in the
// scene starts (a failure stops the rest, as the caller catches it).
void StartOnlineServices() {
    if (auto* achievements = Services::Achievements::AchievementsManager::Instance()) achievements->Initialize();
    // The leaderboard's manager starts here, between the achievements and the advertisements.
    if (auto* ads = Services::Ads::CasAdvertisementManager::Instance()) ads->Initialize();
}

}  // namespace

// Built once, on the first call. The container name is the enumerator's text from EnumName, so
// renaming an enumerator also changes which child or template is looked up. A new tutorial variant
// has to be added to this list, or ContainerNames throws for it.
const std::map<CompanyTutorialType, std::string>& ScenarioController::TutorialContainers() {
    static const std::map<CompanyTutorialType, std::string> names = [] {
        std::map<CompanyTutorialType, std::string> map;
        for (const auto type : {CompanyTutorialType::TutorialA, CompanyTutorialType::TutorialB})
            map.emplace(type, Settings::EnumName(type));
        return map;
    }();
    return names;
}

// The order of the result matters, as LoadComponents activates in it. A company tutorial of
// variant TutorialA gives "Company" and then that variant's name; Base, Hardmode and
// LevelSelection give "Company" alone; a mode such as Airfight gives its own enum name.
std::vector<std::string> ScenarioController::ContainerNames(const Menu::Settings::GameSettings& launch) {
    const GameMode mode = launch.GetGameMode();
    if (mode == GameMode::Save)
        throw std::runtime_error("Режим Save не настроен и не используется");
    if (mode != GameMode::Company) return {Settings::EnumName(mode)};

    const CompanyMode companyMode = launch.GetStoryMode().GetCompanyMode();
    switch (companyMode) {
        case CompanyMode::Tutorial: {
            const auto& names = TutorialContainers();
            const auto variant = names.find(launch.GetStoryMode().CompanyTutorialType());
            if (variant == names.end())
                throw std::invalid_argument("Invalid type of tutorial '" +
                                            Settings::EnumName(launch.GetStoryMode().CompanyTutorialType()) + "' ");
            return {"Company", variant->second};
        }
        case CompanyMode::Base:
        case CompanyMode::Hardmode:
        case CompanyMode::LevelSelection:
            return {"Company"};
        default:
            throw std::invalid_argument("Invalid company-mode '" + Settings::EnumName(companyMode) + "'");
    }
}

engine::GameObject& ScenarioController::FindControllerContainerAtScene(const std::string& name,
                                                                       engine::GameObject& container) {
    auto& parent = container.transform();
    // Looks at direct children only and compares names exactly; with duplicates the lowest index
    // wins. Inactive children must be findable here, since switching them on is the caller's job.
    for (std::size_t i = 0; i < parent.childCount(); ++i)
        if (auto& child = parent.GetChild(i)->gameObject(); child.name() == name) return child;
    const std::string path = std::string(ASSET_PATH) + name;
    auto original = engine::Resources::Load(path);
    auto* instance = original ? engine::Instantiate(original, &container) : nullptr;
    if (!instance) throw std::runtime_error("Scenario container \"" + name + "\" is neither a child nor a template");
    return *instance;
}

// If the second of two names cannot be resolved, the exception leaves before the activation loop,
// so the first container is not activated either.
void ScenarioController::LoadComponents() {
    const auto names = ContainerNames(Menu::Settings::GameLoadParams::Settings());
    std::vector<engine::Ref<engine::GameObject>> containers;
    for (const auto& name : names)
        containers.emplace_back(&FindControllerContainerAtScene(name, gameObject()));
    // Activating a container can run code that destroys a later one. The references are therefore
    // resolved again at this point, and a container that is gone is skipped.
    for (const auto& container : containers)
        if (auto* live = container.Get()) live->SetActive(true);
}

void ScenarioController::SetServicesStartUp(std::function<void()> startUp) {
    ServicesStartUp() = std::move(startUp);
}

void ScenarioController::SetLaunchChoice(std::function<void()> choice) { LaunchChoice() = std::move(choice); }

// Lets no exception out, so Start goes on to the launch choice and the containers whatever fails
// here. The steps depend on their order: settings first, then the money taken from them, then the
// services. A missing settings manager skips the other two.
void ScenarioController::StartServices() {
    try {
        auto* manager = Settings::MainSettingsManager::Instance();
        if (!manager) throw std::runtime_error("no settings manager in the scene");
        // The menu's recovery: an unreadable stored text is kept under a backup key and replaced by its default,
        // so the money below is read from a loaded record and the player's progress is never overwritten.
        manager->LoadOrRecover();
        Money::MoneyUpdateSource::SetCurrentAmount(Money::MoneyUpdateSource::PlayerInfo().Money());
        if (ServicesStartUp()) ServicesStartUp()();
        else StartOnlineServices();
    } catch (const std::exception& error) {
        engine::Log::Error(std::string("The game scene's service start-up failed: ") + error.what());
    } catch (...) {
        // Catches what does not derive from std::exception, which has no text to log.
        engine::Log::Error("The game scene's service start-up failed.");
    }
}

// An initialized settings manager means the services were brought up earlier, so they are not
// started twice. An exception from the choice or from LoadComponents is not caught here; a failed
// choice leaves the containers untouched.
void ScenarioController::Start() {
    if (!Settings::MainSettingsManager::IsInitialized()) StartServices();
    // Taken before it runs: a choice that fails is not made again by a reload of the scene.
    if (auto choice = std::exchange(LaunchChoice(), nullptr)) choice();
    LoadComponents();
}

}  // namespace Game::Scenario

WL_DEFINE_FIELDS(Game::Scenario::ScenarioController, engine::Behaviour)
