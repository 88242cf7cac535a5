#pragma once
// A one-step armor slot: its buy button buys and fits the next level at once.
#include <cstdint>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/scene/Reflection.h"
#include "menu/store/UpgradeAirplaneExtensions.h"

namespace Menu::UI::Upgrades {

class ArmorItemControl : public UpgradeAirplaneExtensions {
public:
    /// Objects carrying a click sound.
    engine::Ref<engine::GameObject> buySoundObj;
    engine::Ref<engine::GameObject> noMoneySoundObj;

    std::int32_t SetItem() const { return _setItem; }
    /// Raises the screen's `onSetComponent` with the slot's key, redraws the bars, then stores `value`.
    void SetSetItem(std::int32_t value);

    /// Buys and fits the level after the fitted one; nothing at the last level; not enough money opens the
    /// need-money panel.
    void Buy();

    WL_FIELDS(ArmorItemControl)
    WL_METHODS(ArmorItemControl, engine::Behaviour, WL_METHOD(ArmorItemControl, Buy))

protected:
    void OnEnable() override;

private:
    std::int32_t _setItem = 0;
};

}  // namespace Menu::UI::Upgrades
