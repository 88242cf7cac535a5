#pragma once
// Designer data asset: the money multipliers of the company end panel, indexed by the caller's index.
#include <cstdint>
#include <vector>

#include "engine/scene/Reflection.h"

namespace Data {

struct CompanyMoneyMultiplier {
    static constexpr const char* kAssetName = "CompanyMoneyMultiplier";

    std::vector<float> DistanceMultipliers;
    std::vector<float> KillScoreMultipliers;

    /// floor(DistanceMultipliers[index] x distance) in 32-bit floating point. An index outside the array, or a
    /// result outside the 32-bit range, throws std::out_of_range naming the asset.
    std::int32_t GetDistanceMoney(int index, float distance) const;
    /// floor(KillScoreMultipliers[index] x killScore), likewise.
    std::int32_t GetKillMoney(int index, float killScore) const;

    WL_FIELDS(CompanyMoneyMultiplier)
};

}  // namespace Data
