#pragma once
// The side of a shot. The values are the shooter's own physics layer.
#include <cstdint>

#include "engine/scene/Reflection.h"

namespace Game::Fight::Armor {

enum class HitOwner : std::int32_t { Enemy = 9, Friend = 10 };
WL_ENUM(HitOwner, Enemy, Friend)

}  // namespace Game::Fight::Armor
