/*
 * Exposes a Box2D body as a component that checks its input, keeps its own settings and converts
 * between degrees and radians. Setters store the value first and then pass it to the Box2D body or
 * to the physics world, so the same calls work before a body exists. Enabling registers the
 * component with the current world, and disabling removes it and delivers the callbacks this
 * caused. Velocity set while there is no body, or while it is static, waits in the kept fields
 * until `ApplyPendingVelocity`. Pose setters write the transform first and then let the world move
 * the body to it.
 */
#include "engine/physics/Rigidbody2D.h"

#include <cmath>
#include <stdexcept>

#include <box2d/box2d.h>
#include <glm/gtc/matrix_inverse.hpp>
#include <glm/gtc/quaternion.hpp>

#include "engine/core/GameObject.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/PhysicsWorld2D.h"
#include "engine/physics/detail/Shapes2D.h"
#include "engine/platform/Log.h"
#include "engine/scene/FieldCodec.h"
#include "engine/scene/AssetRef.h"

namespace engine {
namespace {

constexpr float kDegToRad = 0.017453292519943295f;
constexpr float kRadToDeg = 57.29577951308232f;

bool Finite(glm::vec2 v) { return std::isfinite(v.x) && std::isfinite(v.y); }
b2Vec2 ToB2(glm::vec2 v) { return {v.x, v.y}; }
glm::vec2 ToGlm(const b2Vec2& v) { return {v.x, v.y}; }

}  // namespace

// Only designer data is listed; velocities, a centre of mass set by code and the computed masses
// are runtime state and stay out of the record.
const RecordInfo& Rigidbody2D::WlRecord() {
    static const RecordInfo info = MakeRecordInfo<Rigidbody2D, Component>({
        FieldOf<Rigidbody2D, &Rigidbody2D::bodyType_>("bodyType"),
        FieldOf<Rigidbody2D, &Rigidbody2D::simulated_>("simulated"),
        FieldOf<Rigidbody2D, &Rigidbody2D::useAutoMass_>("useAutoMass"),
        FieldOf<Rigidbody2D, &Rigidbody2D::mass_>("mass"),
        FieldOf<Rigidbody2D, &Rigidbody2D::drag_>("drag"),
        FieldOf<Rigidbody2D, &Rigidbody2D::angularDrag_>("angularDrag"),
        FieldOf<Rigidbody2D, &Rigidbody2D::gravityScale_>("gravityScale"),
        FieldOf<Rigidbody2D, &Rigidbody2D::freezeRotation_>("freezeRotation"),
        FieldOf<Rigidbody2D, &Rigidbody2D::sharedMaterial_>("sharedMaterial"),
    });
    return info;
}

Rigidbody2D::~Rigidbody2D() {
    // Normally the body left the world in OnDisable; a component freed without it (DestroyImmediate on a never
    // enabled one) has nothing to undo.
    if (world_ && body_) world_->RemoveBody(*this);
}

void Rigidbody2D::OnEnable() {
    // Designer data was written straight into the fields: check what Box2D cannot take.
    if (!(mass_ > 0.0f) || !std::isfinite(mass_)) {
        Log::Error("Rigidbody2D " + gameObject().Path() + ": mass " + std::to_string(mass_) +
                   " is not above 0; using 1");
        mass_ = 1.0f;
    }
    if (!(drag_ >= 0.0f)) drag_ = 0.0f;
    if (!(angularDrag_ >= 0.0f)) angularDrag_ = 0.0f;
    if (!std::isfinite(gravityScale_)) gravityScale_ = 1.0f;
    PhysicsWorld2D::Current().AddBody(*this);
}

void Rigidbody2D::OnDisable() {
    if (!world_) return;
    // The world is held in a local because removal clears `world_`. `Deliver` comes last, so that
    // exits queued by the removal go out now, or join a delivery that is already running.
    PhysicsWorld2D& world = *world_;
    world.RemoveBody(*this);
    world.Deliver();
}

// Callers run this before they change anything, so a throw leaves the body and its fields as they
// were.
void Rigidbody2D::CheckFinite(glm::vec2 value, const char* what) const {
    if (!Finite(value))
        throw std::invalid_argument(std::string("Rigidbody2D ") + gameObject().Path() + ": " + what +
                                    " is not a finite number");
}

// Call this only once the body is no longer static: Box2D ignores velocities set on static bodies,
// and the flag is cleared first, so the kept value would not be tried again. Without a body the
// flag stays set for a later call.
void Rigidbody2D::ApplyPendingVelocity() {
    if (!pendingVelocity_ || !body_) return;
    pendingVelocity_ = false;
    body_->SetLinearVelocity(ToB2(keptVelocity_));
    body_->SetAngularVelocity(keptAngularVelocity_);
    body_->SetAwake(true);
}

void Rigidbody2D::set_bodyType(RigidbodyType2D type) {
    if (type == bodyType_) return;
    if (body_ && bodyType_ != RigidbodyType2D::Static && type == RigidbodyType2D::Static) {
        // Static bodies do not move; what it had is not carried over (set a velocity to have one on release).
        keptVelocity_ = {0.0f, 0.0f};
        keptAngularVelocity_ = 0.0f;
    }
    // Stored before the world is told, since `SetBodyType` receives only the component and has no
    // other way to learn the new type.
    bodyType_ = type;
    if (world_) world_->SetBodyType(*this);
}

void Rigidbody2D::set_simulated(bool value) {
    if (value == simulated_) return;
    simulated_ = value;
    if (world_) world_->SetSimulated(*this);
}

// The automatic mass counts only when it is above 0. With `useAutoMass_` on, `mass_` 2 and
// `autoMass_` 0, the result is 2.
float Rigidbody2D::mass() const { return useAutoMass_ && autoMass_ > 0.0f ? autoMass_ : mass_; }

void Rigidbody2D::set_mass(float value) {
    // Box2D would silently use 1 for a mass of 0 or less.
    if (!(value > 0.0f) || !std::isfinite(value))
        throw std::invalid_argument("Rigidbody2D " + gameObject().Path() + ": mass " + std::to_string(value) +
                                    " must be above 0");
    // Kept even while the automatic mass is in use, so it is there again when `useAutoMass_` is
    // turned off.
    mass_ = value;
    if (world_) world_->ApplyMass(*this);
}

void Rigidbody2D::set_useAutoMass(bool value) {
    if (value == useAutoMass_) return;
    useAutoMass_ = value;
    if (world_) world_->ApplyMass(*this);
}

glm::vec2 Rigidbody2D::centerOfMass() const {
    if (customCenter_) return *customCenter_;
    // Box2D keeps a local centre only for dynamic bodies and resets it to the origin for others,
    // so those are worked out from the shapes.
    const glm::vec2 bodyLocal = body_ && body_->GetType() == b2_dynamicBody ? ToGlm(body_->GetLocalCenter())
                                                                            : PhysicsWorld2D::MassOfShapes(*this).center;
    const float det = glm::determinant(scale_);
    // A scale that flattens the object to a line or point has no inverse, so the body-space centre
    // is returned unchanged. Otherwise the inverse undoes the scale: with scale (2, -1),
    // body-space (1, 0.5) becomes (0.5, -0.5).
    if (std::fabs(det) < 1e-12f) return bodyLocal;
    return glm::inverse(scale_) * bodyLocal;
}

void Rigidbody2D::set_centerOfMass(glm::vec2 local) {
    CheckFinite(local, "centre of mass");
    customCenter_ = local;
    if (world_) world_->ApplyMass(*this);
}

void Rigidbody2D::ResetCenterOfMass() {
    customCenter_.reset();
    if (world_) world_->ApplyMass(*this);
}

glm::vec2 Rigidbody2D::worldCenterOfMass() const {
    if (body_ && body_->GetType() == b2_dynamicBody) return ToGlm(body_->GetWorldCenter());
    const glm::vec2 local = scale_ * centerOfMass();
    if (body_) return ToGlm(b2Mul(body_->GetTransform(), ToB2(local)));
    // With no body the rigid transform is done by hand, after the scale. At position (3, 1) and 90
    // degrees, a scaled centre of (2, 0) ends up at (3, 3).
    const auto pose = physics_detail::RigidPose(transform());
    const float c = std::cos(pose.angle), s = std::sin(pose.angle);
    return pose.position + glm::vec2(c * local.x - s * local.y, s * local.x + c * local.y);
}

void Rigidbody2D::set_drag(float value) {
    if (!std::isfinite(value)) throw std::invalid_argument("Rigidbody2D " + gameObject().Path() + ": drag is not finite");
    // Negative values become 0 instead of throwing; only NaN and infinities are rejected.
    drag_ = std::max(0.0f, value);
    if (body_) body_->SetLinearDamping(drag_);
}

void Rigidbody2D::set_angularDrag(float value) {
    if (!std::isfinite(value))
        throw std::invalid_argument("Rigidbody2D " + gameObject().Path() + ": angular drag is not finite");
    angularDrag_ = std::max(0.0f, value);
    if (body_) body_->SetAngularDamping(angularDrag_);
}

void Rigidbody2D::set_gravityScale(float value) {
    if (!std::isfinite(value))
        throw std::invalid_argument("Rigidbody2D " + gameObject().Path() + ": gravity scale is not finite");
    gravityScale_ = value;
    if (body_) {
        body_->SetGravityScale(value);
        // A sleeping body is not integrated, so without waking it the new gravity scale would show
        // no effect.
        body_->SetAwake(true);
    }
}

void Rigidbody2D::set_freezeRotation(bool value) {
    if (value == freezeRotation_) return;
    freezeRotation_ = value;
    if (body_) {
        body_->SetFixedRotation(value);  // resets Box2D's mass data
        // Must follow `SetFixedRotation`, which recomputes the mass from fixture densities and
        // would otherwise leave that in place of the mass set here.
        if (world_) world_->ApplyMass(*this);
    }
}

void Rigidbody2D::set_sharedMaterial(AssetRef<PhysicsMaterial2D> material) {
    sharedMaterial_ = std::move(material);
    if (!world_) return;
    // Colliders with a material of their own do not depend on the body's and are skipped.
    for (Collider2D* c : colliders_)
        if (!c->sharedMaterial_) world_->RefreshMaterial(*c);
}

// A velocity kept for a static body is not reported here: with or without a Box2D body, it reads
// as zero until the body can move.
glm::vec2 Rigidbody2D::velocity() const {
    if (!body_) return bodyType_ == RigidbodyType2D::Static ? glm::vec2(0.0f) : keptVelocity_;
    return ToGlm(body_->GetLinearVelocity());
}

void Rigidbody2D::set_velocity(glm::vec2 value) {
    CheckFinite(value, "velocity");
    if (!body_ || body_->GetType() == b2_staticBody) {
        // Kept for when the body is created or becomes dynamic again.
        keptVelocity_ = value;
        pendingVelocity_ = true;
        return;
    }
    // Box2D wakes a sleeping body here only when the new velocity is not zero.
    body_->SetLinearVelocity(ToB2(value));
}

float Rigidbody2D::angularVelocity() const {
    if (!body_) return bodyType_ == RigidbodyType2D::Static ? 0.0f : keptAngularVelocity_ * kRadToDeg;
    return body_->GetAngularVelocity() * kRadToDeg;
}

void Rigidbody2D::set_angularVelocity(float degreesPerSecond) {
    if (!std::isfinite(degreesPerSecond))
        throw std::invalid_argument("Rigidbody2D " + gameObject().Path() + ": angular velocity is not finite");
    if (!body_ || body_->GetType() == b2_staticBody) {
        // Kept in radians, as Box2D wants it, so `ApplyPendingVelocity` passes it on unconverted;
        // 180 degrees is stored as about 3.1416.
        keptAngularVelocity_ = degreesPerSecond * kDegToRad;
        pendingVelocity_ = true;
        return;
    }
    body_->SetAngularVelocity(degreesPerSecond * kDegToRad);
}

// The body's pose wins while there is one, so a transform moved by code shows up here only after
// the world has synced it.
glm::vec2 Rigidbody2D::position() const {
    if (body_) return ToGlm(body_->GetPosition());
    const glm::vec3 p = transform().position();
    return {p.x, p.y};
}

void Rigidbody2D::set_position(glm::vec2 value) {
    CheckFinite(value, "position");
    Transform& t = transform();
    t.set_position({value.x, value.y, t.position().z});
    if (world_ && body_) world_->MoveBodyNow(*this);
}

float Rigidbody2D::rotation() const {
    // Box2D does not wrap its angle, so a body that has spun round twice can read 720.
    if (body_) return body_->GetAngle() * kRadToDeg;
    return physics_detail::RigidPose(transform()).angle * kRadToDeg;
}

void Rigidbody2D::set_rotation(float degrees) {
    if (!std::isfinite(degrees))
        throw std::invalid_argument("Rigidbody2D " + gameObject().Path() + ": rotation is not finite");
    Transform& t = transform();
    const float current = physics_detail::RigidPose(t).angle;
    // Turns by the difference, about the world z axis, instead of overwriting the rotation, so a
    // tilt about x or y is kept. From 30 degrees to 90 it applies 60.
    t.set_rotation(glm::angleAxis(degrees * kDegToRad - current, glm::vec3(0.0f, 0.0f, 1.0f)) * t.rotation());
    if (world_ && body_) world_->MoveBodyNow(*this);
}

// Bad input throws even when the body would ignore the force. A force builds up until the next
// step, while an impulse changes the velocity at once: 6 on a 2 kg body adds 3 units per second.
// Both wake the body.
void Rigidbody2D::AddForce(glm::vec2 force, ForceMode2D mode) {
    CheckFinite(force, "force");
    if (!body_ || body_->GetType() != b2_dynamicBody) return;
    if (mode == ForceMode2D::Impulse) body_->ApplyLinearImpulseToCenter(ToB2(force), true);
    else body_->ApplyForceToCenter(ToB2(force), true);
}

void Rigidbody2D::AddRelativeForce(glm::vec2 force, ForceMode2D mode) {
    CheckFinite(force, "force");
    // Checked here as well as in `AddForce`, because `GetWorldVector` needs a body. It only
    // rotates: on a body turned 90 degrees, (1, 0) becomes (0, 1).
    if (!body_ || body_->GetType() != b2_dynamicBody) return;
    AddForce(ToGlm(body_->GetWorldVector(ToB2(force))), mode);
}

void Rigidbody2D::AddForceAtPosition(glm::vec2 force, glm::vec2 position, ForceMode2D mode) {
    CheckFinite(force, "force");
    CheckFinite(position, "force position");
    if (!body_ || body_->GetType() != b2_dynamicBody) return;
    // The lever arm runs from the centre of mass to `position`: a force of (0, 10) applied 2 units
    // to its right also gives a torque of 20.
    if (mode == ForceMode2D::Impulse) body_->ApplyLinearImpulse(ToB2(force), ToB2(position), true);
    else body_->ApplyForce(ToB2(force), ToB2(position), true);
}

void Rigidbody2D::AddTorque(float torque, ForceMode2D mode) {
    if (!std::isfinite(torque))
        throw std::invalid_argument("Rigidbody2D " + gameObject().Path() + ": torque is not finite");
    if (!body_ || body_->GetType() != b2_dynamicBody) return;
    if (mode == ForceMode2D::Impulse) body_->ApplyAngularImpulse(torque, true);
    else body_->ApplyTorque(torque, true);
}

// Adds the spin's share to the linear velocity: moving at (1, 0) and turning at 2 radians per
// second, a point 3 units right of the centre of mass moves at (1, 6). Without a body the point
// plays no part.
glm::vec2 Rigidbody2D::GetPointVelocity(glm::vec2 point) const {
    if (!body_) return velocity();
    return ToGlm(body_->GetLinearVelocityFromWorldPoint(ToB2(point)));
}

bool Rigidbody2D::IsAwake() const { return body_ && body_->IsAwake(); }
void Rigidbody2D::WakeUp() {
    if (body_) body_->SetAwake(true);
}
void Rigidbody2D::Sleep() {
    // Box2D also zeroes the velocities and pending forces of a body put to sleep, so waking it
    // does not resume its motion.
    if (body_) body_->SetAwake(false);
}

// Returns a copy, so the caller's list does not change when colliders attach or detach during a
// loop.
std::vector<Collider2D*> Rigidbody2D::GetAttachedColliders() const { return colliders_; }

}  // namespace engine
