/*
 * A plain rectangle value that keeps its size signed as given. The edge accessors sort out
 * negative sizes, and Contains and Overlaps build on them, so both work for either sign.
 */
#pragma once
// An axis-aligned rectangle: position of its minimum corner and its size (a negative size is kept as given).
#include <glm/vec2.hpp>

#include "engine/scene/Reflection.h"

namespace engine {

struct Rect {
    float x = 0.0f;
    float y = 0.0f;
    float width = 0.0f;
    float height = 0.0f;

    constexpr Rect() = default;
    constexpr Rect(float left, float bottom, float w, float h) : x(left), y(bottom), width(w), height(h) {}
    static constexpr Rect MinMaxRect(float xmin, float ymin, float xmax, float ymax) {
        return {xmin, ymin, xmax - xmin, ymax - ymin};
    }

    // With x = 10 and width = -4 the rectangle runs from 6 to 10.
    constexpr float xMin() const { return width < 0.0f ? x + width : x; }
    constexpr float xMax() const { return width < 0.0f ? x : x + width; }
    constexpr float yMin() const { return height < 0.0f ? y + height : y; }
    constexpr float yMax() const { return height < 0.0f ? y : y + height; }
    constexpr glm::vec2 min() const { return {xMin(), yMin()}; }
    constexpr glm::vec2 max() const { return {xMax(), yMax()}; }
    constexpr glm::vec2 position() const { return {x, y}; }
    constexpr glm::vec2 size() const { return {width, height}; }
    constexpr glm::vec2 center() const { return {x + width * 0.5f, y + height * 0.5f}; }

    /// Edges included.
    constexpr bool Contains(const glm::vec2& p) const {
        return p.x >= xMin() && p.x <= xMax() && p.y >= yMin() && p.y <= yMax();
    }
    // Strict comparisons: rectangles that only share an edge, such as 0..1 and 1..2, do not
    // overlap.
    constexpr bool Overlaps(const Rect& o) const {
        return o.xMax() > xMin() && o.xMin() < xMax() && o.yMax() > yMin() && o.yMin() < yMax();
    }
    // Compares the stored fields, so x 10, width -4 differs from x 6, width 4 although both cover
    // the same span.
    friend constexpr bool operator==(const Rect&, const Rect&) = default;

    WL_FIELDS(Rect)
};

}  // namespace engine
