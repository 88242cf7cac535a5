#pragma once
// The tabs of the shop window, in the order the scene and the hangar's shop advert number them.
#include <cstdint>

#include "engine/scene/Reflection.h"

namespace Menu::UI {

enum class ShopSection : std::int32_t { Best = 0, Money = 1, Modes = 2, Boosters = 3, Fun = 4 };
WL_ENUM(ShopSection, Best, Money, Modes, Boosters, Fun)

}  // namespace Menu::UI
