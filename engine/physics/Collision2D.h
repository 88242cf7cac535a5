#pragma once
// What a collision callback receives, seen from the receiving side: `otherCollider` is the receiver's own collider,
// `collider` the one it touched. `gameObject()` is the other body's object (the other collider's object when it has
// no body), so "the other object's tag" is the tag of the other body's object.
//
// Valid for the call only; the handles inside read null once their targets are gone.
#include <array>

#include <glm/vec2.hpp>

#include "engine/core/Ref.h"

namespace engine {

class Collider2D;
class GameObject;
class Rigidbody2D;
class Transform;

struct ContactPoint2D {
    /// World position of the contact.
    glm::vec2 point{0.0f};
    /// Unit normal pointing from the other collider towards the receiver's.
    glm::vec2 normal{0.0f};
    /// Negative when the shapes overlap (world units).
    float separation = 0.0f;
    /// Velocity of the other body at the point minus the receiver's there.
    glm::vec2 relativeVelocity{0.0f};
};

class Collision2D {
public:
    /// The collider that was touched.
    Collider2D* collider() const { return collider_.Get(); }
    /// The receiver's own collider.
    Collider2D* otherCollider() const { return otherCollider_.Get(); }
    Rigidbody2D* rigidbody() const { return rigidbody_.Get(); }
    Rigidbody2D* otherRigidbody() const { return otherRigidbody_.Get(); }
    /// The other body's object, or the other collider's object when it has no body.
    GameObject* gameObject() const;
    Transform* transform() const;

    /// Linear velocity of the other body minus the receiver's, taken before the solver resolved the contact
    /// (enter); for stay and exit the current one.
    glm::vec2 relativeVelocity{0.0f};
    /// Up to two contact points (none in an exit).
    std::array<ContactPoint2D, 2> contacts{};
    int contactCount = 0;

    const ContactPoint2D& GetContact(int index) const { return contacts.at(static_cast<std::size_t>(index)); }

private:
    friend class PhysicsWorld2D;
    Ref<Collider2D> collider_, otherCollider_;
    Ref<Rigidbody2D> rigidbody_, otherRigidbody_;
};

}  // namespace engine
