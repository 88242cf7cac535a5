/*
 * Registers a behaviour that adds no fields or logic of its own.
 */
#include "gameplay/effects/Bonus.h"

#include "engine/scene/FieldCodec.h"

WL_DEFINE_FIELDS(Game::Effects::Bonus, engine::Behaviour)
