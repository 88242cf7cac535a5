#pragma once
// One upgradable slot of an upgrade screen, with the slots that are bought and fitted together with it (its
// linked slots, scene data). Its store controls (`ItemControl`) find it among their parents.
#include <cstdint>
#include <optional>
#include <vector>

#include "engine/scene/Reflection.h"
#include "menu/store/UpgradeAirplaneExtensions.h"

namespace Menu::UI::Upgrades {

using ::Settings::Game::Models::Airplane::Components::AirplaneComponentInfo;

class UpgradeComponentControl : public UpgradeAirplaneExtensions {
public:
    /// The linked slots; entries with both keys `Null` are ignored.
    std::vector<AirplaneComponentInfo> externalComponents;

    /// The linked slots with the screen's airplane, then the slot itself (built on first use and kept).
    const std::vector<AirplaneComponentFullInfo>& AllComponentInfos();
    /// The bars preview the move from fitted level `setValue` to viewed level `activeValue`; when the two are
    /// equal the screen's `onSetComponent` is raised with this slot's key.
    void OnControlItemsUpdate(std::int32_t setValue, std::int32_t activeValue);

    WL_FIELDS(UpgradeComponentControl)

private:
    std::optional<std::vector<AirplaneComponentFullInfo>> _externalComponentInfos;
};

}  // namespace Menu::UI::Upgrades
