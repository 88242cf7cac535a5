#pragma once
// The bomb of the start scenes: a falling bomb with no behaviour of its own.
#include "aircraft/weapons/BombBase.h"

namespace Game::Airplane::Weapons {

class BombStart : public BombBase {
public:
    WL_FIELDS(BombStart)
};

}  // namespace Game::Airplane::Weapons
