/*
 * Names the fields of a crash stage for the field codec.
 */
#include "aircraft/armor/DestroyCollisionsData.h"

#include "engine/scene/FieldCodec.h"

WL_DEFINE_RECORD(Game::Fight::Armor::DestroyCollisionsData, delta, destroyPref, callDestroyComponents, damageTextID,
                 fx_effects)
