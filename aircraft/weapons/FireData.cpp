/*
 * Registers the fields of both shot records so they can be serialized.
 */
#include "aircraft/weapons/FireData.h"

#include "engine/scene/FieldCodec.h"

WL_DEFINE_RECORD(Game::Airplane::Weapons::FireData, startPoint, Angle, Length, Layer)
WL_DEFINE_RECORD(Game::Airplane::Weapons::FireDataPlus, startPoint, Direction, Length, Layer)
