#pragma once
// A polygon collider: one closed outline in object-local units, either winding, convex or not. Box2D takes convex
// pieces of at most 8 vertices, so a larger or concave outline becomes several shapes of the same collider (one
// collider for callbacks and queries). An outline that crosses itself keeps the pieces found before the crossing
// and logs a warning.
#include <span>
#include <vector>

#include "engine/physics/Collider2D.h"

namespace engine {

class PolygonCollider2D : public Collider2D {
public:
    const std::vector<glm::vec2>& points() const { return points_; }
    void set_points(std::vector<glm::vec2> value);

    WL_FIELDS(PolygonCollider2D)

protected:
    void BuildShapes(const physics_detail::Affine2& toBody, physics_detail::ShapeList& out) const override;

private:
    std::vector<glm::vec2> points_;
};

}  // namespace engine
