/*
 * Lists a stage's designer fields for the codec, without its two run-time flags.
 */
#include "aircraft/components/AE_HitOnHP.h"

#include "engine/scene/FieldCodec.h"

WL_DEFINE_RECORD(Game::Airplane::Components::AE_HitOnHP, procedurename, critical_value, prefubinfo, damageTextID,
                 fx_effects)
