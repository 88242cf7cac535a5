/*
 * Stands for one level of a slot: it writes that level's price once at start, and each time it is
 * enabled it makes its level the viewed one in the store controls above it.
 */
#include "menu/store/UpgradeNumComponentControl.h"

#include <stdexcept>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/scene/FieldCodec.h"
#include "menu/store/ItemControl.h"

namespace Menu::UI::Upgrades {

ItemControl& UpgradeNumComponentControl::Item() {
    if (auto* live = _itemController.Get()) return *live;
    auto* found = gameObject().GetComponentInParent<ItemControl>(true);
    if (!found) throw std::logic_error("No ItemControl above the level button " + gameObject().name());
    _itemController = engine::Ref<ItemControl>(found);
    return *found;
}

void UpgradeNumComponentControl::Start() {
    if (auto* text = cost.Get()) text->text = std::to_string(GetCost(num)) + "$";
}

void UpgradeNumComponentControl::OnEnable() {
    auto& item = Item();
    item.DrawBtnStatus(num);
    // This makes num the level that Buy and Set act on, and the bars preview the move to it from
    // the fitted level.
    item.SetEnabledItem(num);
}

}  // namespace Menu::UI::Upgrades

WL_DEFINE_FIELDS(Menu::UI::Upgrades::UpgradeNumComponentControl, Menu::UI::Upgrades::UpgradeAirplaneExtensions, num,
                 cost)
