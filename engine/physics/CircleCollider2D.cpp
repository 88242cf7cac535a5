/*
 * Keeps a circle's radius and supplies the one circle built from it, centred on the inherited
 * offset.
 */
#include "engine/physics/CircleCollider2D.h"

#include <cmath>
#include <stdexcept>

#include "engine/core/GameObject.h"
#include "engine/physics/detail/Shapes2D.h"
#include "engine/scene/FieldCodec.h"

namespace engine {

const RecordInfo& CircleCollider2D::WlRecord() {
    static const RecordInfo info = MakeRecordInfo<CircleCollider2D, Collider2D>({
        FieldOf<CircleCollider2D, &CircleCollider2D::radius_>("radius"),
    });
    return info;
}

void CircleCollider2D::set_radius(float value) {
    if (!std::isfinite(value))
        throw std::invalid_argument("CircleCollider2D on " + gameObject().Path() + ": radius is not finite");
    // A negative radius becomes 0 rather than an error: -2 is stored as 0.
    value = std::max(0.0f, value);
    if (value == radius_) return;
    radius_ = value;
    ShapeChanged();
}

void CircleCollider2D::BuildShapes(const physics_detail::Affine2& toBody, physics_detail::ShapeList& out) const {
    // The record binds radius_ directly, without the clamp in set_radius, so the sign is removed
    // here as well.
    physics_detail::AddCircle(out, toBody, offset_, std::fabs(radius_));
}

}  // namespace engine
