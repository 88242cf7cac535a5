#pragma once
// The designer tables of the upgrade components, indexed by the fitted level of an upgrade slot.
//
// A table a designer left out (or wrote as null) is missing, which is not the same as an empty one: a look-up in a
// missing table raises the index check's argument error, while a level outside a present table gives the kind's
// empty value. Records read from JSON with the codec of UpgradeTableCodec.h, which every source that lists such a
// field includes.
#include <cstdint>
#include <optional>
#include <vector>

#include "foundation/common/Collections.h"
#include "foundation/settings/ComponentsInfo.h"
#include "foundation/settings/GameEnums.h"

namespace Game::Airplane::Upgrades {

template <typename T>
using UpgradeTable = std::optional<std::vector<T>>;

/// The fitted level (status `AlreadySet`) of the slot (airplane, part, extra upgrade) in the player's record.
std::int32_t FittedLevel(Params::AirplaneType airplane, Params::AirplaneTagName component,
                         Params::AdditionalComponents additional = Params::AdditionalComponents::Null);

/// Whether `level` indexes `table`; Common::ArgumentNullError when the table is missing.
template <typename T>
bool LevelInTable(const UpgradeTable<T>& table, std::int32_t level) {
    return Common::Extensions::IndexInBounds(table ? &*table : static_cast<const std::vector<T>*>(nullptr), level);
}

/// The entry at `level`, or `T::Empty()` outside the table; Common::ArgumentNullError when the table is missing.
template <typename T>
T LevelEntry(const UpgradeTable<T>& table, std::int32_t level) {
    if (!LevelInTable(table, level)) return T::Empty();
    return (*table)[static_cast<std::size_t>(level)];
}

/// Logs the error of a level beyond its table whose empty value the parts cannot fly with (a mass or hit points of
/// 0): the caller keeps the template's value. Names the airplane, the table ("Class.field") and the level.
void LogLevelBeyondTable(Params::AirplaneType airplane, const char* table, std::int32_t level, std::size_t entries);

}  // namespace Game::Airplane::Upgrades
