/*
 * Gives a slot object its key and its screen, and forwards level and price questions to that
 * screen. Both are looked up on first use, the key through the screen, since it needs the screen's
 * airplane.
 */
#include "menu/store/UpgradeAirplaneExtensions.h"

#include <stdexcept>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/scene/FieldCodec.h"
#include "menu/store/UpgradeAirplaneControl.h"

namespace Menu::UI::Upgrades {

UpgradeAirplaneControl& UpgradeAirplaneExtensions::Uac() {
    if (auto* live = _uac.Get()) return *live;
    auto* found = gameObject().GetComponentInParent<UpgradeAirplaneControl>(true);
    if (!found) throw std::logic_error("No UpgradeAirplaneControl above the upgrade slot " + gameObject().name());
    _uac = engine::Ref<UpgradeAirplaneControl>(found);
    return *found;
}

const AirplaneComponentFullInfo& UpgradeAirplaneExtensions::ComponentInfo() {
    // The key is fixed at the first call; later changes to the airplane or to the two part values
    // do not reach it.
    if (!_componentInfo) _componentInfo = AirplaneComponentFullInfo{Uac().airplane, componentValue, addComponentValue};
    return *_componentInfo;
}

// Does not search: it stays false until Uac has found a screen.
bool UpgradeAirplaneExtensions::HasUac() const { return _uac.IsAlive(); }

std::int32_t UpgradeAirplaneExtensions::GetLevelComponent(PurchasedStatus status) {
    return Uac().GetComponentLevel(ComponentInfo(), status);
}

std::int32_t UpgradeAirplaneExtensions::GetCost(std::int32_t number) { return Uac().GetCost(ComponentInfo(), number); }

}  // namespace Menu::UI::Upgrades

WL_DEFINE_FIELDS(Menu::UI::Upgrades::UpgradeAirplaneExtensions, engine::Behaviour, componentValue, addComponentValue)
