/*
 * Connects the flight to the rest of the game through callbacks. Awake hands the hub's functions
 * to the part, upgrade, gun and control point sources, Start counts the flight and wires the pause
 * controls, and OnDestroy takes the callbacks back after resetting the flight's static state.
 * Callbacks that need the hub hold a reference that is checked at call time, so a late call after
 * its destruction does nothing or returns 0. Only the registered singleton instance installs or
 * clears the source callbacks.
 */
#include "gameplay/scenario/SceneController.h"

#include <stdexcept>

#include "aircraft/components/BaseComponent.h"
#include "aircraft/components/PartSources.h"
#include "aircraft/components/UpgradeSources.h"
#include "aircraft/controllers/MainAirplaneControlHelper.h"
#include "aircraft/weapons/GunSources.h"
#include "aircraft/weapons/TakeAim_OnComponentLinear.h"
#include "engine/core/Runtime.h"
#include "engine/platform/Application.h"
#include "engine/scene/FieldCodec.h"
#include "engine/ui/Button.h"
#include "foundation/launch/GameLoadParams.h"
#include "foundation/launch/SceneLoader.h"
#include "foundation/settings/MainSettingsManager.h"
#include "gameplay/control_points/ControlPointAggregator.h"
#include "gameplay/control_points/ControlPointSources.h"
#include "gameplay/display/TextManager.h"
#include "gameplay/modes/GameEnd.h"
#include "gameplay/modes/GameOverChecker.h"
#include "gameplay/scenario/IPauseMenu.h"
#include "gameplay/scenario/ITutorialController.h"
#include "gameplay/scenario/SpecificModeSceneController.h"
#include "gameplay/scenario/TimeController.h"

namespace Game::Scenario {

namespace {

using ::Game::Params::CompanyMode;
using ::Game::Params::CompanyTutorialType;
using ::Game::Params::GameMode;
using MenuLoadPoint = Menu::Settings::MenuLoadParams::MenuLoadPoint;

// A cached manager that was destroyed reads as missing and is searched again.
template <typename T>
Display::TextManager* FindCached(engine::Ref<Display::TextManager>& cache) {
    if (auto* live = cache.Get()) return live;
    // A failed search stores an empty reference, so the next call searches the scene again. A
    // manager that appears later is therefore still found, at the price of a search per call until
    // then.
    auto* found = engine::Runtime::Current().FindObjectOfType<T>();
    cache = engine::Ref<Display::TextManager>(found);
    return found;
}

}  // namespace

// Static and without arguments, so Awake can pass it to the gun source as a plain function with no
// hub to keep alive.
bool SceneController::GameSuccessfulOrFailed() {
    return ControlPoints::ControlPointAggregator::NewCheckPointAchieved() || Modes::GameOverChecker::GameIsOver();
}

MenuLoadPoint SceneController::ReturnPoint(GameMode mode) {
    switch (mode) {
        case GameMode::Company: return MenuLoadPoint::Hangar;
        case GameMode::Save: return MenuLoadPoint::StartMenu;
        case GameMode::Airfight: return MenuLoadPoint::Hangar;
        case GameMode::AntiAirCraft: return MenuLoadPoint::StartMenu;
        case GameMode::Free: return MenuLoadPoint::Hangar;
        case GameMode::Constructor: return MenuLoadPoint::Constructor;
        case GameMode::PilotSchool: return MenuLoadPoint::ModeSelect;
    }
    // Reached only by a value outside the listed enumerators, for example one cast from a stored
    // integer.
    return MenuLoadPoint::StartMenu;
}

// Both parts are optional. The panel field holds a general component, so the cast yields null for
// an empty field or a component that is not an IPauseMenu, and only the time scale changes then.
void SceneController::PauseGame(bool value) {
    if (auto* time = TimeController::Instance()) time->PauseGame(value);
    if (auto* menu = dynamic_cast<IPauseMenu*>(pauseMenuPanel.Get())) menu->SetActive(value);
}

// Separate from PauseGame: neither calls the other, so pausing the airplane leaves the time scale
// alone.
void SceneController::PauseAirplane(bool value) {
    if (auto* hub = Airplane::Controls::Controllers::MainAirplaneControlHelper::Instance()) hub->SetIsPaused(value);
}

void SceneController::SetPauseState(bool value) {
    PauseGame(value);
    if (auto* button = pauseMenuButton.Get()) button->gameObject().SetActive(!value);
}

// The return point is stored before the load, so it is in place when the menu scene comes up. The
// time scale is not touched here; a flight left while paused gets it back from the reset in
// OnDestroy.
void SceneController::BackToMenu() {
    Menu::Settings::MenuLoadParams::SetLoadPoint(ReturnPoint(Menu::Settings::GameLoadParams::Settings().GetGameMode()));
    Core::SceneLoader::LoadScene(Core::SceneLoader::SceneOrder::Menu);
}

Display::TextManager* SceneController::DamageTextManager() {
    return FindCached<Display::DamageTextManager>(_damageTextManager);
}

Display::TextManager* SceneController::BtnPressTextManager() {
    return FindCached<Display::BtnPressTextManager>(_btnPressTextManager);
}

// A live cached controller is returned before the launch is looked at, so the variant check runs
// only until the first success. A miss is not remembered and scans the scene again on the next
// call.
ITutorialController* SceneController::TutorialController() {
    if (auto* cached = dynamic_cast<ITutorialController*>(_tutorialController.Get())) return cached;
    const auto& launch = Menu::Settings::GameLoadParams::Settings();
    if (launch.GetStoryMode().GetCompanyMode() != CompanyMode::Tutorial) return nullptr;
    const CompanyTutorialType variant = launch.GetStoryMode().CompanyTutorialType();
    if (variant != CompanyTutorialType::TutorialA && variant != CompanyTutorialType::TutorialB)
        throw std::invalid_argument("Invalid type of tutorial '" + Settings::EnumName(variant) + "' ");
    // Goes through all components because the interface can be recognised only by a cast. The
    // variant has to match as well, so the other tutorial's controller in the same scene is passed
    // over.
    for (auto* component : engine::Runtime::Current().FindObjectsOfType<engine::Component>()) {
        auto* tutorial = dynamic_cast<ITutorialController*>(component);
        if (tutorial && tutorial->TutorialType() == variant) {
            _tutorialController = engine::Ref<engine::Component>(component);
            return tutorial;
        }
    }
    return nullptr;
}

// Can run more than once for one flight, on quitting and again on destruction, as it only sets
// fixed values and clears. If the time controller is already gone it is skipped, because its own
// OnDestroy has reset the time scale.
void SceneController::ResetFlightStatics() {
    Modes::GameOverChecker::SetGameIsOver(false);
    Airplane::Components::BaseComponent::Clear();
    Airplane::Weapons::TakeAim_OnComponentLinear::Clear();
    ControlPoints::ControlPointAggregator::SetNewCheckPointAchieved(false);
    if (auto* time = TimeController::Instance()) time->ResetState();
}

void SceneController::Awake() {
    Singleton<SceneController>::Awake();
    // A duplicate hub stops here, so it does not replace the callbacks of the registered one.
    if (!IsRegisteredInstance()) return;
    const engine::Ref<SceneController> self(this);
    // The text manager is looked up when a text arrives, not now, so it need not exist yet while
    // the scene's objects are waking.
    Airplane::Components::PartSources::SetDamageTexts([self](const std::string& id) {
        if (auto* hub = self.Get())
            if (auto* texts = hub->DamageTextManager()) texts->AddText(id);
    });
    Airplane::Components::PartSources::SetButtonTexts([self](const std::string& id) {
        if (auto* hub = self.Get())
            if (auto* texts = hub->BtnPressTextManager()) texts->AddText(id);
    });
    // Calls the virtual FuelTankVolume: the base hub answers 0, while a
    // SpecificModeSceneController with volume 300 answers 300. A destroyed hub also gives 0, which
    // stands for the fitted level.
    Airplane::Upgrades::UpgradeSources::SetSceneHubFuelVolume([self] {
        auto* hub = self.Get();
        return hub ? hub->FuelTankVolume() : 0.0f;
    });
    Airplane::Weapons::GunSources::SetGameSuccessfulOrFailed(&SceneController::GameSuccessfulOrFailed);
    // The launch settings are read at each call, so the end type follows the launch current at
    // that moment. The result travels as std::any, and a reader has to cast it to the exact type
    // that GetGameEndType returns.
    ControlPoints::ControlPointSources::SetEndType([](bool success, bool companyArgument) -> std::any {
        return Modes::GetGameEndType(Menu::Settings::GameLoadParams::Settings(), success, companyArgument);
    });
    // The id is kept because OnDestroy needs it to disconnect this handler.
    _quitHandler = engine::Application::Quitting().Connect([] { ResetFlightStatics(); });
}

// Adds one flight per start of the hub, so 41 becomes 42; a reloaded scene with a new hub counts
// again.
void SceneController::Start() {
    auto& statistics = Settings::MainSettingsManager::GameSettings().statistics;
    statistics.SetFlightsCount(statistics.FlightsCount() + 1);

    const engine::Ref<SceneController> self(this);
    if (auto* button = pauseMenuButton.Get())
        button->onClick.AddListener([self] {
            if (auto* hub = self.Get()) hub->SetPauseState(true);
        });
    if (auto* menu = dynamic_cast<IPauseMenu*>(pauseMenuPanel.Get()))
        menu->Initialize(
            [self] {
                if (auto* hub = self.Get()) hub->SetPauseState(false);
            },
            [self] {
                if (auto* hub = self.Get()) hub->BackToMenu();
            });
}

void SceneController::OnDestroy() {
    // A duplicate being destroyed must not clear the callbacks or the flight state that belong to
    // the registered hub.
    if (!IsRegisteredInstance()) return;
    engine::Application::Quitting().Disconnect(_quitHandler);
    ResetFlightStatics();
    Airplane::Components::PartSources::SetDamageTexts(nullptr);
    Airplane::Components::PartSources::SetButtonTexts(nullptr);
    Airplane::Upgrades::UpgradeSources::SetSceneHubFuelVolume(nullptr);
    Airplane::Weapons::GunSources::SetGameSuccessfulOrFailed(nullptr);
    ControlPoints::ControlPointSources::SetEndType(nullptr);
}

}  // namespace Game::Scenario

// The field definitions of SpecificModeSceneController and its volume record stand here too, as
// that class is otherwise written entirely in its header.
WL_DEFINE_FIELDS(Game::Scenario::SceneController, Core::Singleton<Game::Scenario::SceneController>, pauseMenuPanel,
                 pauseMenuButton)
WL_DEFINE_RECORD(Game::Scenario::FuelTankVolumeNewUpgradeData, volume)
WL_DEFINE_FIELDS(Game::Scenario::SpecificModeSceneController, Game::Scenario::SceneController, fuelTankVolumeNewData)
