/*
 * Names the fields of the placement record and its nested rotation.
 */
#include "foundation/common/LoadTransform.h"

#include "engine/scene/FieldCodec.h"

WL_DEFINE_RECORD(Common::LoadTransform::LoadQueaternion, quaternion, euler)
WL_DEFINE_RECORD(Common::LoadTransform, transform, position, queaternion)
