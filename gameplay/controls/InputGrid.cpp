/*
 * Turns a screen point into a cell number by dividing each axis into whole-pixel cells and
 * clamping to the edge cells. The grids share one stored screen size, filled on first use and
 * emptied by the static reset. HasCells is the test that keeps the cell sizes used as divisors
 * above 0.
 */
#include "gameplay/controls/InputGrid.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>
#include <string>

#include "engine/base/StaticState.h"
#include "engine/render/Screen.h"
#include "engine/scene/FieldCodec.h"

namespace Game::Controls {

namespace {

InputGrid::Resolution& StoredScreeSize() {
    static InputGrid::Resolution size;
    return size;
}
const engine::StaticReset reset{[] { StoredScreeSize() = {}; }};

/// The index of the cell holding `coordinate`, cells of `cellSize` pixels, clamped to 0..count-1.
std::uint32_t CellIndex(float coordinate, std::int32_t cellSize, std::uint32_t count) {
    const double index = std::floor(static_cast<double>(coordinate) / cellSize);
    // Written as a negated comparison because any comparison with NaN is false; negative points
    // also land in cell 0. A count of 0 must be ruled out by the caller, as count - 1 would wrap.
    if (!(index > 0.0)) return 0;  // also NaN
    return static_cast<std::uint32_t>(std::min(index, static_cast<double>(count - 1)));
}

}  // namespace

InputGrid::Resolution InputGrid::ScreeSize() {
    auto& size = StoredScreeSize();
    if (size == Resolution{}) size = {engine::Screen::width(), engine::Screen::height(), 0};
    return size;
}

void InputGrid::SetScreeSize(Resolution size) { StoredScreeSize() = size; }

bool InputGrid::HasCells() const {
    if (rows == 0 || cols == 0) return false;
    const auto screen = ScreeSize();
    return screen.width > 0 && screen.height > 0 && static_cast<std::uint32_t>(screen.width) >= cols &&
           static_cast<std::uint32_t>(screen.height) >= rows;
}

std::uint32_t InputGrid::Cell_ID(glm::vec2 position) const {
    if (rows == 0 || cols == 0)
        throw std::runtime_error("Input Grid is not filled! [" + std::to_string(rows) + ";" + std::to_string(cols) +
                                 "]");
    const auto screen = ScreeSize();
    if (!HasCells())
        throw std::runtime_error("Input Grid of " + std::to_string(rows) + " x " + std::to_string(cols) +
                                 " cells has no whole-pixel cells on a screen of " + std::to_string(screen.width) +
                                 " x " + std::to_string(screen.height));
    const auto cellWidth = static_cast<std::int32_t>(static_cast<std::uint32_t>(screen.width) / cols);
    const auto cellHeight = static_cast<std::int32_t>(static_cast<std::uint32_t>(screen.height) / rows);
    const std::uint32_t column = CellIndex(position.x, cellWidth, cols);
    const std::uint32_t rowFromBottom = CellIndex(position.y, cellHeight, rows);
    // Points count from the bottom but rows from the top, so the row is flipped. On 300 x 200
    // pixels with 2 rows and 3 columns, (250, 150) gives column 2, row 1 from the bottom, and cell
    // 2 + 3 * 0 = 2.
    return column + cols * (rows - 1 - rowFromBottom);
}

}  // namespace Game::Controls

WL_DEFINE_RECORD(Game::Controls::InputGrid, rows, cols)
