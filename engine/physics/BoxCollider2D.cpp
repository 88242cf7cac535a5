/*
 * Holds a box's size and corner radius and turns them into shapes when asked. A setter checks its
 * value, stores it and calls ShapeChanged, so the stored fields must be final before that call.
 */
#include "engine/physics/BoxCollider2D.h"

#include <cmath>
#include <stdexcept>

#include "engine/core/GameObject.h"
#include "engine/physics/detail/Shapes2D.h"
#include "engine/scene/FieldCodec.h"

namespace engine {

const RecordInfo& BoxCollider2D::WlRecord() {
    static const RecordInfo info = MakeRecordInfo<BoxCollider2D, Collider2D>({
        FieldOf<BoxCollider2D, &BoxCollider2D::size_>("size"),
        FieldOf<BoxCollider2D, &BoxCollider2D::edgeRadius_>("edgeRadius"),
    });
    return info;
}

void BoxCollider2D::set_size(glm::vec2 value) {
    if (!std::isfinite(value.x) || !std::isfinite(value.y))
        throw std::invalid_argument("BoxCollider2D on " + gameObject().Path() + ": size is not finite");
    if (value == size_) return;
    size_ = value;
    ShapeChanged();
}

void BoxCollider2D::set_edgeRadius(float value) {
    // This test has to precede the max below, which would quietly turn NaN into 0.
    if (!std::isfinite(value))
        throw std::invalid_argument("BoxCollider2D on " + gameObject().Path() + ": edge radius is not finite");
    value = std::max(0.0f, value);
    if (value == edgeRadius_) return;
    edgeRadius_ = value;
    ShapeChanged();
}

void BoxCollider2D::BuildShapes(const physics_detail::Affine2& toBody, physics_detail::ShapeList& out) const {
    // set_size accepts negative components, so the sign is dropped here: (-2, 1) builds a 2 by 1
    // box.
    physics_detail::AddBox(out, toBody, offset_, glm::abs(size_), edgeRadius_);
}

}  // namespace engine
