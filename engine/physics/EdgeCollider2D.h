#pragma once
// An open line of segments between consecutive points (object-local units), solid from both sides. It has no area,
// so it adds no mass to a body.
#include <vector>

#include "engine/physics/Collider2D.h"

namespace engine {

class EdgeCollider2D : public Collider2D {
public:
    const std::vector<glm::vec2>& points() const { return points_; }
    void set_points(std::vector<glm::vec2> value);
    /// Thickness added around the line.
    float edgeRadius() const { return edgeRadius_; }
    void set_edgeRadius(float value);

    WL_FIELDS(EdgeCollider2D)

protected:
    void BuildShapes(const physics_detail::Affine2& toBody, physics_detail::ShapeList& out) const override;

private:
    std::vector<glm::vec2> points_{{-0.5f, 0.0f}, {0.5f, 0.0f}};
    float edgeRadius_ = 0.0f;
};

}  // namespace engine
