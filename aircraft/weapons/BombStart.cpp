/*
 * Registers the type for serialization, adding no fields to BombBase's.
 */
#include "aircraft/weapons/BombStart.h"

#include "engine/scene/FieldCodec.h"

WL_DEFINE_FIELDS(Game::Airplane::Weapons::BombStart, Game::Airplane::Weapons::BombBase)
