#pragma once
// The button of one level of a slot: it shows the level's price and, each time it is enabled, draws its status
// and becomes the viewed level of the slot's store controls.
#include <cstdint>

#include "engine/core/Ref.h"
#include "engine/scene/Reflection.h"
#include "engine/ui/Text.h"
#include "menu/store/UpgradeAirplaneExtensions.h"

namespace Menu::UI::Upgrades {

class ItemControl;

class UpgradeNumComponentControl : public UpgradeAirplaneExtensions {
public:
    /// The level (from 1).
    std::int32_t num = 1;
    engine::Ref<engine::Text> cost;

    /// The nearest store controls among the parents; std::logic_error when there are none.
    ItemControl& Item();

    WL_FIELDS(UpgradeNumComponentControl)

protected:
    void Start() override;
    void OnEnable() override;

private:
    engine::Ref<ItemControl> _itemController;
};

}  // namespace Menu::UI::Upgrades
