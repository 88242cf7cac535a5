#pragma once
// A line through points (world space, or the object's local space when `useWorldSpace` is off), its width and
// colour interpolated from start to end.
#include <vector>

#include <glm/vec3.hpp>

#include "engine/math/Color.h"
#include "engine/render/Renderer.h"

namespace engine {

class LineRenderer : public Renderer {
public:
    float startWidth = 1.0f;
    float endWidth = 1.0f;
    float widthMultiplier = 1.0f;
    Color startColor = Color::white();
    Color endColor = Color::white();
    bool useWorldSpace = true;
    bool loop = false;

    int positionCount() const { return static_cast<int>(positions_.size()); }
    /// Grows with points at the origin or drops points from the end.
    void set_positionCount(int count);
    /// Throws std::out_of_range for an index outside 0..positionCount()-1.
    void SetPosition(int index, const glm::vec3& position);
    glm::vec3 GetPosition(int index) const;
    /// Replaces every point (and the count).
    void SetPositions(const std::vector<glm::vec3>& positions);
    const std::vector<glm::vec3>& GetPositions() const { return positions_; }

    WL_FIELDS(LineRenderer)

private:
    std::vector<glm::vec3> positions_;
};

}  // namespace engine
