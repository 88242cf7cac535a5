/*
 * Lists the two sorting fields for reading, writing and copying.
 */
#include "engine/render/Renderer.h"

#include "engine/scene/FieldCodec.h"

WL_DEFINE_FIELDS(engine::Renderer, engine::Behaviour, sortingLayerName, sortingOrder)
