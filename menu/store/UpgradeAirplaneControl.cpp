/*
 * Ties one airplane's upgrade screen to the saved levels, the prices and the bars. Slot objects
 * ask it for levels and costs, and it puts its own airplane into their keys before looking
 * anything up. On a hangar switch to its airplane it reloads the shared summary and redraws the
 * bars.
 */
#include "menu/store/UpgradeAirplaneControl.h"

#include <stdexcept>
#include <string>

#include "engine/scene/FieldCodec.h"
#include "menu/store/UpgradeSadwController.h"
#include "menu/store/UpgradesCostController.h"

namespace Menu::UI::Upgrades {

// The key is taken by value, so setting the airplane does not touch the caller's copy, and
// whatever airplane the caller put in is ignored.
std::int32_t UpgradeAirplaneControl::GetComponentLevel(AirplaneComponentFullInfo info, PurchasedStatus status) const {
    info.Airplane = airplane;
    if (info.IsNotValidated()) throw std::invalid_argument("Can't find settings for " + info.ToString());
    if (status == PurchasedStatus::Disabled)
        throw std::invalid_argument("Unavailable command for PurchaseStatus[" + ::Settings::EnumName(status) + "]");
    return ::Settings::Game::Models::Airplane::Components::Extensions::GetValue(info, status);
}

std::int32_t UpgradeAirplaneControl::GetCost(AirplaneComponentFullInfo info, std::int32_t num) const {
    return ::Menu::Settings::Upgrades::UpgradesCostController::GetCost(FillAirplaneInfo(info), num);
}

AirplaneComponentFullInfo UpgradeAirplaneControl::FillAirplaneInfo(AirplaneComponentFullInfo info) const {
    info.Airplane = airplane;
    return info;
}

UpgradeAirplaneVisual& UpgradeAirplaneControl::Visual() const {
    auto* visual = sadwVisual.Get();
    if (!visual) throw std::logic_error("UpgradeAirplaneControl on " + gameObject().name() + " has no sadwVisual");
    return *visual;
}

void UpgradeAirplaneControl::Awake() {
    subscribed_ = true;
    Core::EventManager::AddHandler(Core::EventType::HangarAirplaneSwitch,
                                   Core::EventHandler::Of<&UpgradeAirplaneControl::OnAirplaneSwitch>(this));
}

void UpgradeAirplaneControl::OnDestroy() {
    // An object destroyed before its Awake ran has no handler to remove. The removal names the
    // same method and object as the registration.
    if (subscribed_)
        Core::EventManager::RemoveHandler(Core::EventType::HangarAirplaneSwitch,
                                          Core::EventHandler::Of<&UpgradeAirplaneControl::OnAirplaneSwitch>(this));
}

void UpgradeAirplaneControl::OnAirplaneSwitch(const Core::EventArgs& args) {
    // Every screen that is subscribed gets the event, while Current is shared; without this test
    // another airplane's screen would load its own values over it.
    if (!IsThis(Core::EventManager::Arg<AirplaneType>(args, 0))) return;
    ::Menu::Settings::Upgrades::UpgradeSadwController::Current().Load(airplane);
    // SetUp draws from Current, so it has to follow the load.
    Visual().SetUp();
}

}  // namespace Menu::UI::Upgrades

WL_DEFINE_FIELDS(Menu::UI::Upgrades::UpgradeAirplaneControl, engine::Behaviour, sadwVisual, airplane)
