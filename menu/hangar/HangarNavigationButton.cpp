/*
 * Keeps a candidate airplane for the forward press and runs the back press as a coroutine that
 * returns the hangar to the launch airplane before navigating. Initialize seeds the candidate from
 * the launch settings and subscribes to airplane switches; OnDisable drops the subscription, so
 * Initialize has to run again after a re-enable. Forward writes the candidate into the launch
 * settings, while back only reads them. A flag shared by the buttons lets one back slide run at a
 * time.
 */
#include "menu/hangar/HangarNavigationButton.h"

#include "engine/base/StaticState.h"
#include "engine/scene/FieldCodec.h"
#include "foundation/launch/GameLoadParams.h"
#include "foundation/settings/AirplaneInfo.h"
#include "menu/hangar/AirplaneSwitchButton.h"

namespace Menu::UI::Hangar {
namespace {

using ::Game::Params::GameMode;
using AirplaneInfo = ::Settings::Game::Models::Airplane::AirplaneInfo;

bool backButtonLocked = false;
engine::StaticReset resetLock{[] { backButtonLocked = false; }};

bool FollowsTheShownAirplane(GameMode mode) {
    return mode == GameMode::Company || mode == GameMode::Airfight || mode == GameMode::Free;
}

}  // namespace

bool HangarNavigationButton::BackButtonLocked() { return backButtonLocked; }

void HangarNavigationButton::Initialize() {
    NavigationButton::Initialize();
    // A repeated call still runs the base wiring but stops here while subscribed, which prevents a
    // second handler and keeps the airplane already followed.
    if (Type != NavigationType::Forward || !FollowsTheShownAirplane(gameMode) || subscribed_) return;
    airplaneType_ = ::Menu::Settings::GameLoadParams::Settings().GetAirplane();
    Core::EventManager::AddHandler(Core::EventType::HangarAirplaneSwitch,
                                   Core::EventHandler::Of<&HangarNavigationButton::OnAirplaneSwitch>(this));
    subscribed_ = true;
}

void HangarNavigationButton::OnAirplaneSwitch(const Core::EventArgs& args) {
    const auto shown = Core::EventManager::Arg<AirplaneType>(args, 0);
    // The substitution happens when the switch arrives, so a forward press stores an airplane that
    // is already resolved.
    airplaneType_ = shown == AirplaneType::JetFight ? AirplaneInfo::MaxAvailable() : shown;
}

void HangarNavigationButton::OnDisable() {
    if (subscribed_) {
        Core::EventManager::RemoveHandler(Core::EventType::HangarAirplaneSwitch,
                                          Core::EventHandler::Of<&HangarNavigationButton::OnAirplaneSwitch>(this));
        subscribed_ = false;
    }
    // Switching off stops the back routine; its lock must not outlive it, or every later back press is ignored.
    if (holdsLock_) {
        // The flag is shared, so only the button that set it may clear it; another button's slide
        // keeps its lock.
        holdsLock_ = false;
        backButtonLocked = false;
    }
}

void HangarNavigationButton::Invoke() {
    if (Type == NavigationType::Forward) {
        ForwardInvoke();
        return;
    }
    StartCoroutine(BackRoutine());
}

void HangarNavigationButton::ForwardInvoke() {
    ::Menu::Settings::GameLoadParams::Settings().SetAirplane(airplaneType_);
    NavigationButton::Invoke();
}

engine::Routine HangarNavigationButton::BackRoutine() {
    if (backButtonLocked) co_return;
    const auto shown = AirplaneSwitchButton::SelectedAirplaneType();
    if (shown == AirplaneType::JetFight) {
        NavigationButton::Invoke();
        co_return;
    }
    backButtonLocked = true;
    holdsLock_ = true;
    const auto launch = ::Menu::Settings::GameLoadParams::Settings().GetAirplane();
    // Only the sign matters for the slide: launch value 2 with 5 shown gives -3 and direction -1,
    // equal values give 0.
    const int difference = static_cast<int>(launch) - static_cast<int>(shown);
    const int direction = (difference > 0) - (difference < 0);
    if (AirplaneSwitchButton::SwitchOnDisable(launch, direction))
        co_await engine::WaitForSeconds(Utils::TIME_CLOSE_HANGAR);
    // Released before navigating, so later back presses work even if navigation leaves this button
    // switched on.
    holdsLock_ = false;
    backButtonLocked = false;
    NavigationButton::Invoke();
}

}  // namespace Menu::UI::Hangar

WL_DEFINE_FIELDS(Menu::UI::Hangar::HangarNavigationButton, Menu::NavigationButton, gameMode)
