#pragma once
// The kind of a rewarded show request, carried with it to the reward's analytics event. The values 0 and 1 belong
// to kinds the game never asks for.
#include <cstdint>

#include "engine/scene/Reflection.h"

namespace Services::Ads {

enum class AdTypes : std::int32_t { RewardedMoney = 2, RewardedBooster = 3 };
WL_ENUM(AdTypes, RewardedMoney, RewardedBooster)

}  // namespace Services::Ads
