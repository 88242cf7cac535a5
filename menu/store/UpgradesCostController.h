#pragma once
// The designer table of upgrade prices in game money: per airplane, per slot, per level. Scene data; it never
// changes at run time.
#include <cstdint>
#include <vector>

#include "engine/scene/Reflection.h"
#include "foundation/core/Singleton.h"
#include "foundation/settings/ComponentsInfo.h"

namespace Menu::Settings::Upgrades {

using ::Game::Airplane::Params::AdditionalComponents;
using ::Game::Airplane::Params::AirplaneTagName;
using ::Game::Airplane::Params::AirplaneType;
using ::Settings::Game::Models::Airplane::Components::AirplaneComponentFullInfo;

struct UpgradeCosts {
    /// Level number (1, 2, ...).
    std::int32_t num = 0;
    /// Price in game money.
    std::int32_t costs = 0;

    bool IsThis(std::int32_t value) const { return num == value; }

    WL_FIELDS(UpgradeCosts)
};

struct ComponentCosts {
    AirplaneTagName _component = AirplaneTagName::Null;
    AdditionalComponents _addComponent = AdditionalComponents::Null;
    std::vector<UpgradeCosts> upgradeCost;

    bool IncludeComponent(AirplaneTagName comp, AdditionalComponents addComp) const {
        return _component == comp && _addComponent == addComp;
    }

    WL_FIELDS(ComponentCosts)
};

struct AirplaneCosts {
    AirplaneType _airplane = AirplaneType::SPAD_S7;
    std::vector<ComponentCosts> _componentCosts;

    WL_FIELDS(AirplaneCosts)
};

class UpgradesCostController : public Core::Singleton<UpgradesCostController> {
public:
    std::vector<AirplaneCosts> airplaneCosts;

    /// The price of level `number` of slot `info` of the registered table; -1 when `number` is above the slot's
    /// highest level. Every misfilled or missing entry raises UpgradeTableError with its own text; no registered
    /// table reads as an empty one.
    static std::int32_t GetCost(const AirplaneComponentFullInfo& info, std::int32_t number);
    /// The same lookup in this table.
    std::int32_t Cost(const AirplaneComponentFullInfo& info, std::int32_t number) const;

    WL_FIELDS(UpgradesCostController)
};

}  // namespace Menu::Settings::Upgrades
