/*
 * Defines the reflected fields of RawImage on top of Graphic's; the texture is not listed.
 */
#include "engine/ui/RawImage.h"

#include "engine/scene/FieldCodec.h"

WL_DEFINE_FIELDS(engine::RawImage, engine::Graphic)
