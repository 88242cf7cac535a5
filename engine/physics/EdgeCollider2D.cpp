/*
 * Holds a line's points and thickness and turns them into edge shapes. Either setter triggers a
 * rebuild through ShapeChanged.
 */
#include "engine/physics/EdgeCollider2D.h"

#include <cmath>
#include <stdexcept>

#include "engine/core/GameObject.h"
#include "engine/physics/detail/Shapes2D.h"
#include "engine/scene/FieldCodec.h"

namespace engine {

const RecordInfo& EdgeCollider2D::WlRecord() {
    static const RecordInfo info = MakeRecordInfo<EdgeCollider2D, Collider2D>({
        FieldOf<EdgeCollider2D, &EdgeCollider2D::points_>("points"),
        FieldOf<EdgeCollider2D, &EdgeCollider2D::edgeRadius_>("edgeRadius"),
    });
    return info;
}

void EdgeCollider2D::set_points(std::vector<glm::vec2> value) {
    // The points are not compared with the old ones, so every call rebuilds, even with an equal
    // list.
    points_ = std::move(value);
    ShapeChanged();
}

void EdgeCollider2D::set_edgeRadius(float value) {
    if (!std::isfinite(value))
        throw std::invalid_argument("EdgeCollider2D on " + gameObject().Path() + ": edge radius is not finite");
    value = std::max(0.0f, value);
    if (value == edgeRadius_) return;
    edgeRadius_ = value;
    ShapeChanged();
}

void EdgeCollider2D::BuildShapes(const physics_detail::Affine2& toBody, physics_detail::ShapeList& out) const {
    std::vector<glm::vec2> shifted(points_);
    // AddEdges takes no offset, so it is added to a copy; points_ must stay unshifted or each
    // rebuild would move the line further.
    for (auto& p : shifted) p += offset_;
    physics_detail::AddEdges(out, toBody, shifted, edgeRadius_);
}

}  // namespace engine
