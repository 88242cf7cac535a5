/*
 * Ties a collider's designer data to its place in the physics world. Enabling registers it with
 * the current world, and disabling or destruction takes it out again. While it is registered,
 * setters pass their change on by the narrowest route: new fixtures, restarted contacts, new mass
 * or refreshed material. Before that they only store the value. The queries at the end read the
 * fixtures directly, in world space.
 */
#include "engine/physics/Collider2D.h"

#include <cmath>
#include <limits>
#include <stdexcept>

#include <box2d/b2_distance.h>
#include <box2d/box2d.h>

#include "engine/core/GameObject.h"
#include "engine/physics/PhysicsWorld2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/physics/detail/Shapes2D.h"
#include "engine/scene/FieldCodec.h"
#include "engine/scene/AssetRef.h"

namespace engine {

const RecordInfo& Collider2D::WlRecord() {
    static const RecordInfo info = MakeRecordInfo<Collider2D, Behaviour>({
        FieldOf<Collider2D, &Collider2D::isTrigger_>("isTrigger"),
        FieldOf<Collider2D, &Collider2D::offset_>("offset"),
        FieldOf<Collider2D, &Collider2D::density_>("density"),
        FieldOf<Collider2D, &Collider2D::sharedMaterial_>("sharedMaterial"),
    });
    return info;
}

Collider2D::~Collider2D() {
    // Covers a collider destroyed while still registered. Unlike OnDisable, this does not call
    // Deliver; the derived part is already gone here.
    if (world_ && slot_) world_->RemoveCollider(*this);
}

void Collider2D::OnEnable() {
    // The record can fill density_ without set_density, so negative, NaN and infinite values are
    // zeroed before the world sees them.
    if (!(density_ >= 0.0f) || !std::isfinite(density_)) density_ = 0.0f;
    PhysicsWorld2D::Current().AddCollider(*this);
}

void Collider2D::OnDisable() {
    if (!world_) return;
    // Taken before the removal, so that Deliver does not depend on world_ afterwards. Handlers may
    // destroy this collider during Deliver, so touch no member after it.
    PhysicsWorld2D& world = *world_;
    world.RemoveCollider(*this);
    // While this collider still exists, the other sides hear that it left.
    world.Deliver();
}

void Collider2D::ShapeChanged() {
    if (!world_ || !slot_) return;
    world_->BuildFixtures(*this);
    // Mass comes second so that it is applied with the new fixtures in place.
    if (Rigidbody2D* rb = body_.Get()) world_->ApplyMass(*rb);
}

void Collider2D::set_isTrigger(bool value) {
    if (value == isTrigger_) return;
    isTrigger_ = value;
    if (world_ && slot_) world_->RestartContacts(*this);
}

void Collider2D::set_offset(glm::vec2 value) {
    if (!std::isfinite(value.x) || !std::isfinite(value.y))
        throw std::invalid_argument(TypeName() + " on " + gameObject().Path() + ": offset is not finite");
    if (value == offset_) return;
    offset_ = value;
    ShapeChanged();
}

void Collider2D::set_density(float value) {
    if (!std::isfinite(value))
        throw std::invalid_argument(TypeName() + " on " + gameObject().Path() + ": density is not finite");
    density_ = std::max(0.0f, value);
    Rigidbody2D* rb = body_.Get();
    // Density does not alter the outline, so the fixtures stay and only a body with automatic mass
    // is updated.
    if (rb && rb->useAutoMass() && world_) world_->ApplyMass(*rb);
}

void Collider2D::set_sharedMaterial(AssetRef<PhysicsMaterial2D> material) {
    sharedMaterial_ = std::move(material);
    if (world_) world_->RefreshMaterial(*this);
}

float Collider2D::friction() const {
    // An own material ends the search even when its value is negative: -0.2 gives 0, not the
    // body's friction.
    if (sharedMaterial_) return std::max(0.0f, sharedMaterial_->friction);
    if (const Rigidbody2D* rb = body_.Get(); rb && rb->sharedMaterial()) return std::max(0.0f, rb->sharedMaterial()->friction);
    return (world_ ? *world_ : PhysicsWorld2D::Current()).settings().defaultMaterial.friction;
}

float Collider2D::bounciness() const {
    if (sharedMaterial_) return std::max(0.0f, sharedMaterial_->bounciness);
    if (const Rigidbody2D* rb = body_.Get(); rb && rb->sharedMaterial())
        return std::max(0.0f, rb->sharedMaterial()->bounciness);
    return (world_ ? *world_ : PhysicsWorld2D::Current()).settings().defaultMaterial.bounciness;
}

bool Collider2D::usesDefaultMaterial() const {
    if (sharedMaterial_) return false;
    const Rigidbody2D* rb = body_.Get();
    // Must follow the same lookup order as friction() and bounciness().
    return !(rb && rb->sharedMaterial());
}

bool Collider2D::OverlapPoint(glm::vec2 point) const {
    // Box2D's TestPoint is false for edge shapes, so a bare line contains no point.
    for (const b2Fixture* f : fixtures_)
        if (f->TestPoint(b2Vec2(point.x, point.y))) return true;
    return false;
}

glm::vec2 Collider2D::ClosestPoint(glm::vec2 point) const {
    if (fixtures_.empty() || !std::isfinite(point.x) || !std::isfinite(point.y)) return point;
    const b2Vec2 p(point.x, point.y);
    float best = std::numeric_limits<float>::max();
    glm::vec2 closest = point;
    for (const b2Fixture* f : fixtures_) {
        b2DistanceInput input;
        // The query point is a shape of one vertex and no radius, already in world space, hence
        // the identity transform below.
        input.proxyA.Set(&p, 1, 0.0f);
        input.proxyB.Set(f->GetShape(), 0);
        // The outline as given: polygons and edges carry Box2D's contact skin on top of their own rounding.
        if (f->GetType() != b2Shape::e_circle)
            input.proxyB.m_radius = std::max(0.0f, input.proxyB.m_radius - b2_polygonRadius);
        input.transformA.SetIdentity();
        input.transformB = f->GetBody()->GetTransform();
        input.useRadii = true;
        b2SimplexCache cache;
        // An empty cache makes b2Distance start afresh; the count must be set because it is read
        // as input.
        cache.count = 0;
        b2DistanceOutput output;
        b2Distance(&output, &cache, &input);
        // One fixture containing the point settles the answer, whatever the others would give.
        if (output.distance <= 0.0f) return point;  // inside
        if (output.distance < best) {
            best = output.distance;
            closest = {output.pointB.x, output.pointB.y};
        }
    }
    return closest;
}

}  // namespace engine
