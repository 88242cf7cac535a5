#pragma once
// What the ground guns share in their sources.
#include <cstdint>

#include <glm/vec2.hpp>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/render/LineRenderer.h"

namespace Game::Airplane::Weapons::detail {

/// The launch is the hard company.
bool IsHardmodeLaunch();
/// Sets the line's two points (world, depth 0).
void SetLine(const engine::Ref<engine::LineRenderer>& line, glm::vec2 start, glm::vec2 end);
/// Switches the line on or off.
void ShowLine(const engine::Ref<engine::LineRenderer>& line, bool on);

}  // namespace Game::Airplane::Weapons::detail
