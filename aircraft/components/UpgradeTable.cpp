/*
 * Looks up fitted levels by packing airplane, part and extra upgrade into one slot key, and
 * reports levels that a designer table doesn't cover.
 */
#include "aircraft/components/UpgradeTable.h"

#include <string>

#include "engine/platform/Log.h"

namespace Game::Airplane::Upgrades {

namespace Components = ::Settings::Game::Models::Airplane::Components;

std::int32_t FittedLevel(Params::AirplaneType airplane, Params::AirplaneTagName component,
                         Params::AdditionalComponents additional) {
    return Components::Extensions::GetValue(Components::AirplaneComponentFullInfo{airplane, component, additional},
                                            Components::PurchasedStatus::AlreadySet);
}

// `entries` is a count while `level` starts at 0: a table of 5 entries covers levels 0 to 4, so
// level 5 is beyond it.
void LogLevelBeyondTable(Params::AirplaneType airplane, const char* table, std::int32_t level, std::size_t entries) {
    engine::Log::Error("Upgrade level " + std::to_string(level) + " of " + ::Settings::EnumName(airplane) +
                       " is beyond " + table + " (" + std::to_string(entries) +
                       " levels): the template's value is kept");
}

}  // namespace Game::Airplane::Upgrades
