#pragma once
// A rectangle collider (object-local units), optionally with rounded corners.
#include "engine/physics/Collider2D.h"

namespace engine {

class BoxCollider2D : public Collider2D {
public:
    glm::vec2 size() const { return size_; }
    void set_size(glm::vec2 value);
    /// Rounds the corners and grows the box by this much on every side.
    float edgeRadius() const { return edgeRadius_; }
    void set_edgeRadius(float value);

    WL_FIELDS(BoxCollider2D)

protected:
    void BuildShapes(const physics_detail::Affine2& toBody, physics_detail::ShapeList& out) const override;

private:
    glm::vec2 size_{1.0f, 1.0f};
    float edgeRadius_ = 0.0f;
};

}  // namespace engine
