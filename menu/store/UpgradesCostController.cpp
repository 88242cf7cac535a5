/*
 * Finds a price by narrowing airplane, slot and level in turn, starting from the registered table
 * or, without one, from an empty table that takes the same error path. A level past the slot's
 * highest is an ordinary answer, -1, while gaps and repeated slots or levels raise
 * UpgradeTableError.
 */
#include "menu/store/UpgradesCostController.h"

#include <string>

#include "engine/scene/FieldCodec.h"
#include "menu/store/UpgradeTableError.h"

namespace Menu::Settings::Upgrades {

std::int32_t UpgradesCostController::GetCost(const AirplaneComponentFullInfo& info, std::int32_t number) {
    static const UpgradesCostController empty;
    const auto* table = Instance();
    return (table ? *table : empty).Cost(info, number);
}

std::int32_t UpgradesCostController::Cost(const AirplaneComponentFullInfo& info, std::int32_t number) const {
    // Validation comes first, so a bad `info` is reported as such even when the table is empty.
    if (info.IsNotValidated()) throw UpgradeTableError("Info " + info.ToString() + " is not validated");
    if (airplaneCosts.empty()) throw UpgradeTableError("UpgradesCostController is not filled!");

    const AirplaneCosts* airplaneRow = nullptr;
    for (const auto& row : airplaneCosts) {
        if (row._airplane == info.Airplane) {
            airplaneRow = &row;
            break;
        }
    }
    if (!airplaneRow)
        throw UpgradeTableError("Airplane [" + ::Settings::EnumName(info.Airplane) + "] not found. Can't get cost");

    const ComponentCosts* slot = nullptr;
    int slots = 0;
    // Counting goes on after the first match so that a repeated slot is an error and not a silent
    // choice of the first price.
    for (const auto& entry : airplaneRow->_componentCosts) {
        if (!entry.IncludeComponent(info.Component, info.AdditionalComponent)) continue;
        if (!slot) slot = &entry;
        ++slots;
    }
    if (!slot) throw UpgradeTableError("Component not found. Can't get cost for info [" + info.ToString() + "]");
    if (slots > 1)
        throw UpgradeTableError("Components by info [" + info.ToString() + "] are too much: [" +
                                std::to_string(slots) + "]");

    // With levels 1, 2 and 4, asking for 5 gives -1, while 3 and 0 raise the not-found error
    // below. A slot without levels has a highest of 0, so level 1 gives -1.
    std::int32_t highest = 0;
    for (const auto& level : slot->upgradeCost) highest = std::max(highest, level.num);
    if (number > highest) return -1;

    const UpgradeCosts* found = nullptr;
    int levels = 0;
    for (const auto& level : slot->upgradeCost) {
        if (!level.IsThis(number)) continue;
        if (!found) found = &level;
        ++levels;
    }
    if (!found)
        throw UpgradeTableError("Number of upgrade [" + std::to_string(number) + "] not found. Can't get cost for info [" +
                                info.ToString() + "]");
    if (levels > 1)
        throw UpgradeTableError("Numbers of upgrade for info [" + info.ToString() + "] are too much: [" +
                                std::to_string(levels) + "]");
    return found->costs;
}

}  // namespace Menu::Settings::Upgrades

WL_DEFINE_RECORD(Menu::Settings::Upgrades::UpgradeCosts, num, costs)
WL_DEFINE_RECORD(Menu::Settings::Upgrades::ComponentCosts, _component, _addComponent, upgradeCost)
WL_DEFINE_RECORD(Menu::Settings::Upgrades::AirplaneCosts, _airplane, _componentCosts)
WL_DEFINE_FIELDS(Menu::Settings::Upgrades::UpgradesCostController, Core::SingletonBase, airplaneCosts)
