/*
 * Hands Rect's four stored floats to the field record macro.
 */
#include "engine/render/Rect.h"

#include "engine/scene/FieldCodec.h"

WL_DEFINE_RECORD(engine::Rect, x, y, width, height)
