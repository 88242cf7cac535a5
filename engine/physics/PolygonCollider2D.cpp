/*
 * Holds a collider's outline in object-local units and hands it to the shape builder on demand,
 * reporting every new outline through `ShapeChanged`.
 */
#include "engine/physics/PolygonCollider2D.h"

#include "engine/physics/detail/Shapes2D.h"
#include "engine/scene/FieldCodec.h"

namespace engine {

const RecordInfo& PolygonCollider2D::WlRecord() {
    static const RecordInfo info = MakeRecordInfo<PolygonCollider2D, Collider2D>({
        FieldOf<PolygonCollider2D, &PolygonCollider2D::points_>("points"),
    });
    return info;
}

void PolygonCollider2D::set_points(std::vector<glm::vec2> value) {
    points_ = std::move(value);
    ShapeChanged();
}

void PolygonCollider2D::BuildShapes(const physics_detail::Affine2& toBody, physics_detail::ShapeList& out) const {
    std::vector<glm::vec2> shifted(points_);
    // Shifted on a copy before `toBody` is applied, so the transform acts on the offset as well.
    for (auto& p : shifted) p += offset_;
    physics_detail::AddPolygon(out, toBody, shifted);
}

}  // namespace engine
