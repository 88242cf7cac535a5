#pragma once
// The base of the 2-D colliders. A collider belongs to the nearest Rigidbody2D on its object or above it; without
// one it is static (it has a Box2D static body of its own and follows its transform when moved).
//
// Geometry is given in the object's local space and follows the object's (lossy) scale, rotation and position:
// a negative scale mirrors it. Changing the shape, the trigger flag, the offset or the object's transform takes
// effect at once (outside a step) or at the next step (transforms).
//
// Triggers (`isTrigger`) do not collide: they report overlaps (ITrigger2DHandler) with every collider whose layer
// the matrix lets them meet, of any body type, as long as at least one of the two has a Rigidbody2D (so an airplane
// held static at its start point is still seen inside a static trigger area). Two colliders of one body never meet.
// Turning `isTrigger` on or off, or enabling the collider, ends what it touched and reports fresh enters at the next
// step. Disabling or destroying it reports the exits at once, while it still exists.
#include <memory>
#include <vector>

#include <glm/mat2x2.hpp>
#include <glm/vec2.hpp>

#include "engine/core/Component.h"
#include "engine/physics/PhysicsMaterial2D.h"
#include "engine/physics/detail/HandlerCache.h"
#include "engine/scene/AssetRef.h"
#include "engine/scene/Reflection.h"

class b2Body;
class b2Fixture;

namespace engine {

class PhysicsWorld2D;
class Rigidbody2D;
namespace physics_detail {
struct Affine2;
struct ShapeList;
}  // namespace physics_detail

class Collider2D : public Behaviour {
public:
    ~Collider2D() override;

    bool isTrigger() const { return isTrigger_; }
    void set_isTrigger(bool value);
    /// Object-local units.
    glm::vec2 offset() const { return offset_; }
    void set_offset(glm::vec2 value);
    /// kg per square unit; only used by a body with `useAutoMass`.
    float density() const { return density_; }
    void set_density(float value);
    /// nullptr: the body's material, else the physics settings' default (friction 0.4, bounciness 0).
    const AssetRef<PhysicsMaterial2D>& sharedMaterial() const { return sharedMaterial_; }
    /// Also updates the friction and bounciness of what the collider touches now.
    void set_sharedMaterial(AssetRef<PhysicsMaterial2D> material);
    /// The friction and bounciness in effect (own material, else the body's, else the default).
    float friction() const;
    float bounciness() const;
    /// True when neither the collider nor its body carries a material (the settings' default applies).
    bool usesDefaultMaterial() const;

    /// The body this collider is a fixture of, or nullptr.
    Rigidbody2D* attachedRigidbody() const { return body_.Get(); }
    /// True while the collider takes part in the simulation (enabled, on an active object, with a valid shape).
    bool isSimulated() const { return !fixtures_.empty(); }
    /// Number of Box2D shapes the outline became (concave polygons and capsules give several).
    int shapeCount() const { return static_cast<int>(fixtures_.size()); }

    /// True when the world point lies inside.
    bool OverlapPoint(glm::vec2 point) const;
    /// The point of the collider nearest to `point` (the point itself when it lies inside). Without a shape: `point`.
    glm::vec2 ClosestPoint(glm::vec2 point) const;

    // Designer fields.
    WL_FIELDS(Collider2D)

protected:
    Collider2D() = default;

    void OnEnable() override;
    void OnDisable() override;

    /// Appends this collider's shapes, mapped by `toBody` from object-local space into its body's frame.
    virtual void BuildShapes(const physics_detail::Affine2& toBody, physics_detail::ShapeList& out) const = 0;
    /// Rebuilds the fixtures after a change of the outline.
    void ShapeChanged();

    // Designer data.
    bool isTrigger_ = false;
    glm::vec2 offset_{0.0f};
    float density_ = 1.0f;
    AssetRef<PhysicsMaterial2D> sharedMaterial_;

private:
    friend class PhysicsWorld2D;
    friend class PhysicsQueries;
    friend class Rigidbody2D;

    // Runtime state, maintained by PhysicsWorld2D while the collider is enabled.
    PhysicsWorld2D* world_ = nullptr;
    std::uint32_t slot_ = 0;          // index + 1 in the world's collider table; 0 when not registered
    Ref<Rigidbody2D> body_;           // the body it is a fixture of
    b2Body* ownBody_ = nullptr;       // its static body when it has no Rigidbody2D
    std::vector<b2Fixture*> fixtures_;
    std::uint64_t syncHash_ = 0;      // of the transforms between this collider and its body
    glm::mat2 ownScale_{1.0f};        // without a Rigidbody2D: the scale and shear its static body's shapes have
    float depth_ = 0.0f;              // world z, for depth-limited queries
    bool warned_ = false;
    // Handlers on its object and on its body's object; shared so that a delivery keeps them while a handler
    // destroys this collider.
    std::shared_ptr<physics_detail::HandlerCache> handlers_[2];
};

}  // namespace engine
