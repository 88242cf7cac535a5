#pragma once
// A grid of rows x cols cells laid over the screen, numbered row by row from the top left (2 rows and 3 columns:
// the top row 0, 1, 2 and the bottom row 3, 4, 5), so swipes can name the cells they start and end in.
//
// Cell sizes are whole pixels of `ScreeSize` (integer division); the remainder pixels on the right and at the top,
// and any point off the screen, fall in the nearest edge cell. `ScreeSize` is shared by every grid: it takes the
// device screen's size when first read while empty, and can be written (tests, a front end). Main thread only.
#include <array>
#include <cstdint>

#include <glm/vec2.hpp>

#include "engine/scene/Reflection.h"

namespace Game::Controls {

class InputGrid {
public:
    /// A screen resolution, pixels; all 0 while empty.
    struct Resolution {
        std::int32_t width = 0;
        std::int32_t height = 0;
        std::int32_t refreshRate = 0;
        bool operator==(const Resolution&) const = default;
    };

    std::uint32_t rows = 0;
    std::uint32_t cols = 0;

    static Resolution ScreeSize();
    static void SetScreeSize(Resolution size);

    /// [rows, cols].
    std::array<std::uint32_t, 2> Size() const { return {rows, cols}; }

    /// col + row x cols.
    std::uint32_t Cell_ID(std::uint32_t row, std::uint32_t col) const { return col + row * cols; }
    /// The cell of a screen point (pixels from the bottom left). std::runtime_error "Input Grid is not filled!
    /// [rows;cols]" when rows or cols is 0, and a std::runtime_error naming the sizes when a cell would be 0
    /// pixels wide or high.
    std::uint32_t Cell_ID(glm::vec2 position) const;
    /// True when every cell of `ScreeSize` is at least one pixel wide and high (rows and cols not 0).
    bool HasCells() const;

    WL_FIELDS(InputGrid)
};

}  // namespace Game::Controls
