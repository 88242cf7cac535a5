#pragma once
// A 2-D rigid body on Box2D. The colliders on its object and on child objects (down to the next body) are its
// fixtures (a compound body).
//
// Units: world units, seconds, kilograms; angles in degrees and angular velocities in degrees per second at this
// API (radians inside Box2D); torque in N*m.
//
// Pose: after each physics step the body's position (x, y) and rotation about z are written to its transform (z, the
// depth, is kept). Moving the transform (or a parent) from code teleports the body at the next step, keeping its
// velocity.
//
// Mass: `mass` is what code or designer data set (default 1) unless `useAutoMass` (then the colliders' density times
// area). It survives body-type switches and collider changes; inertia follows the colliders' shape, scaled to the
// mass. A centre of mass set by code is kept until `ResetCenterOfMass`. `centerOfMass` is in the object's local
// space, so a negative scale mirrors it with the fixtures.
//
// Body type: a static body does not move; velocity set while it is static is kept and applied when it becomes
// dynamic or kinematic again. Switching the type keeps trigger overlaps (no exit, no fresh enter); solid contacts
// of a static body end (Box2D has no static-static contacts).
#include <optional>
#include <vector>

#include <glm/mat2x2.hpp>
#include <glm/vec2.hpp>

#include "engine/core/Component.h"
#include "engine/physics/PhysicsMaterial2D.h"
#include "engine/scene/AssetRef.h"
#include "engine/scene/Reflection.h"

class b2Body;

namespace engine {

class Collider2D;
class PhysicsWorld2D;

enum class RigidbodyType2D { Dynamic = 0, Kinematic = 1, Static = 2 };
WL_ENUM(RigidbodyType2D, Dynamic, Kinematic, Static)

enum class ForceMode2D { Force = 0, Impulse = 1 };
WL_ENUM(ForceMode2D, Force, Impulse)

class Rigidbody2D : public Component {
public:
    Rigidbody2D() = default;
    ~Rigidbody2D() override;

    RigidbodyType2D bodyType() const { return bodyType_; }
    void set_bodyType(RigidbodyType2D type);
    /// False: the body and its colliders leave the simulation (contacts end) but keep their state.
    bool simulated() const { return simulated_; }
    void set_simulated(bool value);

    /// Kilograms.
    float mass() const;
    /// Throws std::invalid_argument naming the object when `value` is not above 0.
    void set_mass(float value);
    bool useAutoMass() const { return useAutoMass_; }
    void set_useAutoMass(bool value);
    /// Rotational inertia about the centre of mass (kg*m^2).
    float inertia() const { return inertia_; }
    /// Object-local space.
    glm::vec2 centerOfMass() const;
    void set_centerOfMass(glm::vec2 local);
    /// Back to the centre of the colliders' area.
    void ResetCenterOfMass();
    glm::vec2 worldCenterOfMass() const;

    /// Linear damping (1/s): v' = v / (1 + dt * drag) each step.
    float drag() const { return drag_; }
    void set_drag(float value);
    float angularDrag() const { return angularDrag_; }
    void set_angularDrag(float value);
    float gravityScale() const { return gravityScale_; }
    void set_gravityScale(float value);
    bool freezeRotation() const { return freezeRotation_; }
    void set_freezeRotation(bool value);
    /// The material of attached colliders that have none of their own (nullptr: the default, friction 0.4).
    const AssetRef<PhysicsMaterial2D>& sharedMaterial() const { return sharedMaterial_; }
    void set_sharedMaterial(AssetRef<PhysicsMaterial2D> material);

    /// World units per second; (0, 0) while static.
    glm::vec2 velocity() const;
    void set_velocity(glm::vec2 value);
    /// Degrees per second, counter-clockwise positive.
    float angularVelocity() const;
    void set_angularVelocity(float degreesPerSecond);

    /// World position of the body's origin (its object's position).
    glm::vec2 position() const;
    /// Moves the body and its transform at once.
    void set_position(glm::vec2 value);
    /// Degrees about z.
    float rotation() const;
    void set_rotation(float degrees);

    /// Applied at the centre of mass at the next step (ignored unless dynamic).
    void AddForce(glm::vec2 force, ForceMode2D mode = ForceMode2D::Force);
    /// `force` in the body's rotated frame.
    void AddRelativeForce(glm::vec2 force, ForceMode2D mode = ForceMode2D::Force);
    /// At a world point: also turns the body when the point is off the centre of mass.
    void AddForceAtPosition(glm::vec2 force, glm::vec2 position, ForceMode2D mode = ForceMode2D::Force);
    void AddTorque(float torque, ForceMode2D mode = ForceMode2D::Force);
    /// Velocity of the body at a world point.
    glm::vec2 GetPointVelocity(glm::vec2 point) const;

    bool IsAwake() const;
    void WakeUp();
    void Sleep();

    /// Colliders that are currently fixtures of this body.
    std::vector<Collider2D*> GetAttachedColliders() const;
    int attachedColliderCount() const { return static_cast<int>(colliders_.size()); }

    // Designer fields.
    WL_FIELDS(Rigidbody2D)

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    friend class PhysicsWorld2D;

    bool Live() const { return body_ != nullptr; }
    void CheckFinite(glm::vec2 value, const char* what) const;
    void ApplyPendingVelocity();

    // Designer data.
    RigidbodyType2D bodyType_ = RigidbodyType2D::Dynamic;
    bool simulated_ = true;
    bool useAutoMass_ = false;
    float mass_ = 1.0f;
    float drag_ = 0.0f;
    float angularDrag_ = 0.05f;
    float gravityScale_ = 1.0f;
    bool freezeRotation_ = false;
    AssetRef<PhysicsMaterial2D> sharedMaterial_;

    // Runtime state. `world_`, `body_` and `colliders_` are maintained by PhysicsWorld2D: set while this body is
    // enabled, cleared when it is disabled or the world goes (colliders detach themselves before they go).
    PhysicsWorld2D* world_ = nullptr;
    b2Body* body_ = nullptr;
    std::vector<Collider2D*> colliders_;
    std::optional<glm::vec2> customCenter_;
    float autoMass_ = 0.0f;
    float inertia_ = 0.0f;
    glm::vec2 keptVelocity_{0.0f};
    float keptAngularVelocity_ = 0.0f;  // radians per second
    bool pendingVelocity_ = false;
    std::uint64_t syncHash_ = 0;
    int depth_ = 0;
    glm::mat2 scale_{1.0f};  // the object's scale and shear in the body frame (object-local -> body space)
    std::size_t index_ = 0;   // in the world's body list
};

}  // namespace engine
