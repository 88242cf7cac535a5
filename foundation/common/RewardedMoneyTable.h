#pragma once
// Designer data asset: the money behind a rewarded advertisement, one list of amounts per progress level (the
// highest available airplane); only a list's first amount is used. Every list must hold at least one amount.
#include <cstdint>
#include <vector>

#include "engine/scene/Reflection.h"

namespace Data {

struct RewardedMoneyList {
    std::vector<std::int32_t> amounts;
    WL_FIELDS(RewardedMoneyList)
};

struct RewardedMoneyTable {
    static constexpr const char* kAssetName = "RewardedMoneyTable";

    /// Indexed by progress level from 0.
    std::vector<RewardedMoneyList> levels;

    /// The first amount of the level's list divided by 20 (integer division); the level is clamped to the table.
    /// An empty table or an empty list throws std::out_of_range naming the asset.
    std::int32_t GetRewardedMoney(int progressLevel) const;

    WL_FIELDS(RewardedMoneyTable)
};

}  // namespace Data
