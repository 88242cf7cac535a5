#pragma once
// Clips the hits (and, for a front end, the drawing) of its subtree to its own rectangle: `Mask` by its graphic,
// `RectMask2D` by the rectangle alone. Both clip to the rectangle headless.
#include "engine/core/Component.h"
#include "engine/scene/Reflection.h"

namespace engine {

class Mask : public Behaviour {
public:
    bool showMaskGraphic = true;
    WL_FIELDS(Mask)
};

class RectMask2D : public Behaviour {};

}  // namespace engine
