/*
 * Sets a renderer's sprite and a line's points, and lists the fields of both classes so that a
 * sprite or point list read from JSON goes through the same setter as a call from code.
 */
#include <algorithm>
#include <stdexcept>
#include <string>

#include "engine/render/LineRenderer.h"
#include "engine/render/SpriteCatalogue.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/FieldCodec.h"

namespace engine {

// A rejected name clears the previous sprite instead of keeping it; an empty name passes the check
// and clears it without an error.
void SpriteRenderer::set_sprite(const std::string& name) {
    sprite_ = SpriteCatalogue::Check(name, gameObject_ ? Path() : std::string("a sprite renderer")) ? name
                                                                                                   : std::string();
}

// A negative count such as -3 becomes 0 and empties the line.
void LineRenderer::set_positionCount(int count) { positions_.resize(static_cast<std::size_t>(std::max(0, count))); }

void LineRenderer::SetPosition(int index, const glm::vec3& position) {
    // Setting a point does not lengthen the line, so raise the count first: with a count of 3,
    // index 3 throws.
    if (index < 0 || index >= positionCount())
        throw std::out_of_range("Line point " + std::to_string(index) + " is outside 0.." +
                                std::to_string(positionCount() - 1));
    positions_[static_cast<std::size_t>(index)] = position;
}

glm::vec3 LineRenderer::GetPosition(int index) const {
    if (index < 0 || index >= positionCount())
        throw std::out_of_range("Line point " + std::to_string(index) + " is outside 0.." +
                                std::to_string(positionCount() - 1));
    return positions_[static_cast<std::size_t>(index)];
}

void LineRenderer::SetPositions(const std::vector<glm::vec3>& positions) { positions_ = positions; }

}  // namespace engine

WL_DEFINE_FIELDS(engine::LineRenderer, engine::Renderer, ("positions", GetPositions, SetPositions), startWidth, endWidth, widthMultiplier, startColor, endColor, useWorldSpace, loop)

WL_DEFINE_FIELDS(engine::SpriteRenderer, engine::Renderer, ("sprite", sprite, set_sprite), color, flipX, flipY)
