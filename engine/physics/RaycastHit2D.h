#pragma once
// One result of a ray, line or circle cast. Holds a weak handle to the collider, so a buffer of hits may be kept
// between calls; `collider()` reads null once the collider is gone.
#include <glm/vec2.hpp>

#include "engine/core/Ref.h"

namespace engine {

class Collider2D;
class Rigidbody2D;
class Transform;

struct RaycastHit2D {
    /// Where the cast met the collider (world units). For a cast starting inside the collider: the origin.
    glm::vec2 point{0.0f};
    /// The surface normal there; for a cast starting inside the collider: the reverse of the cast direction.
    glm::vec2 normal{0.0f};
    /// Circle casts: the circle's centre at the hit; rays: the same as `point`.
    glm::vec2 centroid{0.0f};
    /// From the origin along the cast, in world units (0 when the origin lies inside).
    float distance = 0.0f;
    /// `distance` divided by the cast's length.
    float fraction = 0.0f;
    Ref<Collider2D> colliderRef;

    Collider2D* collider() const { return colliderRef.Get(); }
    /// The collider's body, or nullptr for a collider without one.
    Rigidbody2D* rigidbody() const;
    /// The body's transform when the collider has a body, else the collider's own.
    Transform* transform() const;
    /// True when something was hit.
    explicit operator bool() const { return colliderRef.Get() != nullptr; }
};

}  // namespace engine
