#pragma once
// A circle collider. The radius is in object-local units and grows with the larger of the x and y scales.
#include "engine/physics/Collider2D.h"

namespace engine {

class CircleCollider2D : public Collider2D {
public:
    /// Object-local units (unscaled).
    float radius() const { return radius_; }
    void set_radius(float value);

    WL_FIELDS(CircleCollider2D)

protected:
    void BuildShapes(const physics_detail::Affine2& toBody, physics_detail::ShapeList& out) const override;

private:
    float radius_ = 0.5f;
};

}  // namespace engine
