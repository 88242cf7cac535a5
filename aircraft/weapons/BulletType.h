#pragma once
// The kind of a gun's bullets. Tracing bullets always draw their tracers; the others draw them when their shooter's
// own flag says so, and otherwise behave alike.
#include <cstdint>

#include "engine/scene/Reflection.h"

namespace Game::Airplane::Weapons {

enum class BulletType : std::int32_t { Basic = 0, Tracing = 1, AntiArmor = 2 };
WL_ENUM(BulletType, Basic, Tracing, AntiArmor)

}  // namespace Game::Airplane::Weapons
