/*
 * Holds a capsule's size and axis and hands them to AddCapsule whenever its shapes are built. Both
 * setters store first and then call ShapeChanged, and skip the rebuild when nothing changes.
 */
#include "engine/physics/CapsuleCollider2D.h"

#include <cmath>
#include <stdexcept>

#include "engine/core/GameObject.h"
#include "engine/physics/detail/Shapes2D.h"
#include "engine/scene/FieldCodec.h"

namespace engine {

const RecordInfo& CapsuleCollider2D::WlRecord() {
    static const RecordInfo info = MakeRecordInfo<CapsuleCollider2D, Collider2D>({
        FieldOf<CapsuleCollider2D, &CapsuleCollider2D::size_>("size"),
        FieldOf<CapsuleCollider2D, &CapsuleCollider2D::direction_>("direction"),
    });
    return info;
}

void CapsuleCollider2D::set_size(glm::vec2 value) {
    // Checked before anything is stored, so a throw leaves the old size and fixtures in place.
    if (!std::isfinite(value.x) || !std::isfinite(value.y))
        throw std::invalid_argument("CapsuleCollider2D on " + gameObject().Path() + ": size is not finite");
    if (value == size_) return;
    size_ = value;
    ShapeChanged();
}

void CapsuleCollider2D::set_direction(CapsuleDirection2D value) {
    if (value == direction_) return;
    direction_ = value;
    ShapeChanged();
}

void CapsuleCollider2D::BuildShapes(const physics_detail::Affine2& toBody, physics_detail::ShapeList& out) const {
    // The last argument picks the axis: true for Vertical, false for Horizontal.
    physics_detail::AddCapsule(out, toBody, offset_, size_, direction_ == CapsuleDirection2D::Vertical);
}

}  // namespace engine
