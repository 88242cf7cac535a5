/*
 * Lists friction and bounciness as the record fields of PhysicsMaterial2D.
 */
#include "engine/physics/PhysicsMaterial2D.h"

#include "engine/scene/FieldCodec.h"

WL_DEFINE_RECORD(engine::PhysicsMaterial2D, friction, bounciness)
