/*
 * Keeps a local pose and works out the world pose on demand by climbing the parents. No world
 * value is cached, so a read costs more the deeper the object sits. The world setters convert into
 * the parent's space and finish in the local setters, which call `Touch` to raise the version and
 * flag the subtree. Parents and children are looked up through the game object.
 */
#include "engine/core/Transform.h"

#include <cmath>

#include <glm/gtc/matrix_transform.hpp>
#include <glm/gtx/quaternion.hpp>

#include "engine/core/GameObject.h"

namespace engine {
namespace {
// `fmod` keeps the sign, so -90 becomes 270. The last step catches a tiny negative such as
// -0.00001, which float addition rounds up to 360, and returns 0, keeping the result below 360.
float Wrap360(float degrees) {
    float d = std::fmod(degrees, 360.0f);
    if (d < 0.0f) d += 360.0f;
    if (d >= 360.0f - 1e-4f) d = 0.0f;
    return d;
}
// Descendants are flagged too because their world pose hangs on this one; their `version_` stays
// as it was.
void MarkChanged(GameObject& object) {
    object.transform().hasChanged = true;
    for (std::size_t i = 0; i < object.childCount(); ++i) MarkChanged(*object.child(i));
}
}  // namespace

// The rightmost factor acts first, so this turns about z, then x, then y. `ToEuler` depends on
// this order.
glm::quat Transform::FromEuler(const glm::vec3& degrees) {
    const glm::vec3 r = glm::radians(degrees);
    const glm::quat qx = glm::angleAxis(r.x, glm::vec3(1, 0, 0));
    const glm::quat qy = glm::angleAxis(r.y, glm::vec3(0, 1, 0));
    const glm::quat qz = glm::angleAxis(r.z, glm::vec3(0, 0, 1));
    return qy * qx * qz;
}

glm::vec3 Transform::ToEuler(const glm::quat& q) {
    // Inverse of the z-x-y composition above.
    const glm::mat3 m = glm::mat3_cast(glm::normalize(q));
    // glm indexes column first, so `m[2][1]` is row 1 of the z column, which holds -sin(x) for
    // this composition.
    const float sx = -m[2][1];
    float x, y, z;
    if (std::fabs(sx) < 0.99999f) {
        x = std::asin(sx);
        y = std::atan2(m[2][0], m[2][2]);
        z = std::atan2(m[0][1], m[1][1]);
    } else {
        // Near x = ±90 (within about 0.26 degrees) y and z turn about the same axis and cannot be
        // told apart. z is set to 0 and y takes the whole turn: 90, 30, 10 comes back as 90, 20,
        // 0.
        x = sx > 0 ? glm::half_pi<float>() : -glm::half_pi<float>();
        y = std::atan2(-m[0][2], m[0][0]);
        z = 0.0f;
    }
    return {Wrap360(glm::degrees(x)), Wrap360(glm::degrees(y)), Wrap360(glm::degrees(z))};
}

void Transform::Touch() {
    ++version_;
    if (gameObject_) MarkChanged(gameObject());
    else hasChanged = true;
}

void Transform::set_localPosition(const glm::vec3& value) {
    localPosition_ = value;
    Touch();
}
void Transform::set_localRotation(const glm::quat& value) {
    // Normalizing here keeps rounding errors from building up when `Rotate` multiplies onto the
    // stored value again and again.
    localRotation_ = glm::normalize(value);
    Touch();
}
void Transform::set_localScale(const glm::vec3& value) {
    localScale_ = value;
    Touch();
}
glm::vec3 Transform::localEulerAngles() const { return ToEuler(localRotation_); }
void Transform::set_localEulerAngles(const glm::vec3& degrees) { set_localRotation(FromEuler(degrees)); }

glm::mat4 Transform::localToWorldMatrix() const {
    // Scale acts first, then rotation, then translation; the parent's matrix is applied last.
    glm::mat4 local = glm::translate(glm::mat4(1.0f), localPosition_) * glm::mat4_cast(localRotation_) *
                      glm::scale(glm::mat4(1.0f), localScale_);
    if (auto* p = parent()) return p->localToWorldMatrix() * local;
    return local;
}
// Needs a nonzero scale on every axis, here and in the ancestors, as a flattened matrix has no
// inverse.
glm::mat4 Transform::worldToLocalMatrix() const { return glm::inverse(localToWorldMatrix()); }

glm::vec3 Transform::position() const {
    if (auto* p = parent()) return p->TransformPoint(localPosition_);
    return localPosition_;
}
void Transform::set_position(const glm::vec3& value) {
    // With an unrotated parent at (10, 0, 0) and scale 2, world (14, 0, 0) is stored as local (2,
    // 0, 0).
    if (auto* p = parent()) set_localPosition(p->InverseTransformPoint(value));
    else set_localPosition(value);
}
glm::quat Transform::rotation() const {
    if (auto* p = parent()) return p->rotation() * localRotation_;
    return localRotation_;
}
void Transform::set_rotation(const glm::quat& value) {
    if (auto* p = parent()) set_localRotation(glm::inverse(p->rotation()) * value);
    else set_localRotation(value);
}
glm::vec3 Transform::eulerAngles() const { return ToEuler(rotation()); }
void Transform::set_eulerAngles(const glm::vec3& degrees) { set_rotation(FromEuler(degrees)); }
glm::vec3 Transform::lossyScale() const {
    // Multiplies axis by axis: under a parent scaled (2, 1, 1), a child turned 90 degrees about z
    // still reports (2, 1, 1).
    if (auto* p = parent()) return p->lossyScale() * localScale_;
    return localScale_;
}

glm::vec3 Transform::right() const { return rotation() * glm::vec3(1, 0, 0); }
glm::vec3 Transform::up() const { return rotation() * glm::vec3(0, 1, 0); }
glm::vec3 Transform::forward() const { return rotation() * glm::vec3(0, 0, 1); }

glm::vec3 Transform::TransformPoint(const glm::vec3& local) const {
    return glm::vec3(localToWorldMatrix() * glm::vec4(local, 1.0f));
}
glm::vec3 Transform::InverseTransformPoint(const glm::vec3& world) const {
    return glm::vec3(worldToLocalMatrix() * glm::vec4(world, 1.0f));
}
glm::vec3 Transform::TransformDirection(const glm::vec3& local) const { return rotation() * local; }
glm::vec3 Transform::InverseTransformDirection(const glm::vec3& world) const {
    return glm::inverse(rotation()) * world;
}
glm::vec3 Transform::TransformVector(const glm::vec3& local) const {
    // w = 0 drops the translation, where `TransformPoint` keeps it with w = 1.
    return glm::vec3(localToWorldMatrix() * glm::vec4(local, 0.0f));
}

void Transform::Translate(const glm::vec3& delta, Space relativeTo) {
    // A `Self` delta is turned but not scaled, so its length is in world units either way.
    if (relativeTo == Space::World) set_position(position() + delta);
    else set_position(position() + TransformDirection(delta));
}

void Transform::Rotate(const glm::vec3& degrees, Space relativeTo) {
    const glm::quat q = FromEuler(degrees);
    // Multiplying on the right turns about the object's own axes, on the left about the world's.
    if (relativeTo == Space::Self) set_localRotation(localRotation_ * q);
    else set_rotation(q * rotation());
}

Transform* Transform::parent() const {
    if (!gameObject_ || !gameObject().parent()) return nullptr;
    return &gameObject().parent()->transform();
}
void Transform::SetParent(Transform* parent, bool worldPositionStays) {
    gameObject().SetParent(parent ? &parent->gameObject() : nullptr, worldPositionStays);
}
Transform* Transform::root() const {
    const Transform* t = this;
    while (t->parent()) t = t->parent();
    return const_cast<Transform*>(t);
}
std::size_t Transform::childCount() const { return gameObject().childCount(); }
Transform* Transform::GetChild(std::size_t index) const { return &gameObject().child(index)->transform(); }
Transform* Transform::Find(std::string_view path) const {
    auto* o = gameObject().FindChild(path);
    return o ? &o->transform() : nullptr;
}
int Transform::GetSiblingIndex() const { return gameObject().siblingIndex(); }
void Transform::SetSiblingIndex(int index) { gameObject().SetSiblingIndex(index); }
bool Transform::IsChildOf(const Transform& other) const {
    // Starts at this transform, so it counts as a child of itself.
    for (const Transform* t = this; t; t = t->parent())
        if (t == &other) return true;
    return false;
}

bool Transform::CopyLayoutFrom(const Transform&) { return false; }

}  // namespace engine
