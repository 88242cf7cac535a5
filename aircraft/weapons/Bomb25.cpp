/*
 * Registers Bomb25 under BombBase and adds no fields to it.
 */
#include "aircraft/weapons/Bomb25.h"

#include "engine/scene/FieldCodec.h"

WL_DEFINE_FIELDS(Game::Airplane::Weapons::Bomb25, Game::Airplane::Weapons::BombBase)
