/*
 * Binds the lock record's two fields to the scene field codec.
 */
#include "gameplay/tutorials/ButtonLocker.h"

#include "engine/scene/FieldCodec.h"

WL_DEFINE_RECORD(Game::Tutorials::ButtonLocker, type, locked)
