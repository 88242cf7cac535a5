#pragma once
// A scene-wide marker of the armor area; it has no behaviour of its own.
#include "foundation/core/Singleton.h"

namespace Game::Fight::Armor {

class ArmorComplexController : public Core::Singleton<ArmorComplexController> {};

}  // namespace Game::Fight::Armor
