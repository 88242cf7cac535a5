#pragma once
// Something drawn in the world. Headless nothing is drawn; the state is what a front end would draw, in order of
// `sortingLayerName`, then `sortingOrder` (higher on top).
#include <string>

#include "engine/core/Component.h"
#include "engine/scene/Reflection.h"

namespace engine {

class Renderer : public Behaviour {
public:
    std::string sortingLayerName = "Default";
    int sortingOrder = 0;

    /// Drawn this frame: enabled on an active object.
    bool isVisible() const { return isActiveAndEnabled(); }

    WL_FIELDS(Renderer)
};

}  // namespace engine
