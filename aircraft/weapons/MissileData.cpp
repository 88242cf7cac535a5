/*
 * Registers the four fields of a shell order for reflection by name.
 */
#include "aircraft/weapons/MissileData.h"

#include "engine/scene/FieldCodec.h"

WL_DEFINE_RECORD(Game::Airplane::Weapons::MissileData, showTrack, startPoint, Angle, Length)
