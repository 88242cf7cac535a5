#pragma once
// Surface properties of a collider. A data asset (`assets/data/<Name>.json`: {"friction": 0.8, "bounciness": 0})
// that colliders and bodies reference and share. Where two colliders touch, Box2D mixes the frictions as
// sqrt(a * b) and takes the larger bounciness.
//
// Values are read when a collider is given the material: to change a live collider's surface, assign a material
// again (the touching contacts take the new values at once).
#include "engine/scene/Reflection.h"

namespace engine {

struct PhysicsMaterial2D {
    /// Coulomb friction coefficient, 0 or more.
    float friction = 0.4f;
    /// Restitution, 0 (no bounce) to 1 (elastic).
    float bounciness = 0.0f;

    WL_FIELDS(PhysicsMaterial2D)
};

}  // namespace engine
