#pragma once
// The kinds of bomb; the value indexes the bomb controller's lists of bomb and burst objects.
#include <cstdint>

#include "engine/scene/Reflection.h"

namespace Game::Airplane::Weapons {

enum class BombTypes : std::int32_t { _25 = 0, _50 = 1, _100 = 2, _250 = 3, _500 = 4, Nuclear = 5 };
WL_ENUM(BombTypes, _25, _50, _100, _250, _500, Nuclear)

}  // namespace Game::Airplane::Weapons
