#pragma once
// The 25-kg bomb: a falling bomb with no behaviour of its own.
#include "aircraft/weapons/BombBase.h"

namespace Game::Airplane::Weapons {

class Bomb25 : public BombBase {
public:
    WL_FIELDS(Bomb25)
};

}  // namespace Game::Airplane::Weapons
