#pragma once
// A capsule collider: a box of `size` whose two ends along `direction` are half circles (object-local units).
#include "engine/physics/Collider2D.h"

namespace engine {

enum class CapsuleDirection2D { Vertical = 0, Horizontal = 1 };
WL_ENUM(CapsuleDirection2D, Vertical, Horizontal)

class CapsuleCollider2D : public Collider2D {
public:
    glm::vec2 size() const { return size_; }
    void set_size(glm::vec2 value);
    CapsuleDirection2D direction() const { return direction_; }
    void set_direction(CapsuleDirection2D value);

    WL_FIELDS(CapsuleCollider2D)

protected:
    void BuildShapes(const physics_detail::Affine2& toBody, physics_detail::ShapeList& out) const override;

private:
    glm::vec2 size_{0.5f, 1.0f};
    CapsuleDirection2D direction_ = CapsuleDirection2D::Vertical;
};

}  // namespace engine
