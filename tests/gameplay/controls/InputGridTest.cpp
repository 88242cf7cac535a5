/*
 * Checks how InputGrid turns a screen point into a cell number. Cells are counted row by row from
 * the top left, while screen y grows upwards, so the bottom row has the highest numbers. The
 * screen size is static and shared by all grids, so each test sets it, or the device resolution,
 * before asking for a cell.
 */
#include "gameplay/controls/InputGrid.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

#include "engine/render/Screen.h"
#include "tests/support/EngineFixture.h"

namespace {

using Game::Controls::InputGrid;

class InputGridTest : public testing_support::EngineFixture {};

// An empty result means no runtime_error was thrown; an exception of another type would pass
// through and fail the test.
std::string ErrorOf(const InputGrid& grid, glm::vec2 position) {
    try {
        grid.Cell_ID(position);
    } catch (const std::runtime_error& error) {
        return error.what();
    }
    return "";
}

TEST_F(InputGridTest, CellsAreNumberedFromTheTopLeftAndEdgesAndOutsidePointsFallInTheNearestCell) {
    // Cells of 101 x 101 pixels, with 2 remainder pixels on the right and 1 at the top.
    InputGrid::SetScreeSize({305, 203, 0});
    InputGrid grid;
    grid.rows = 2;
    grid.cols = 3;
    // Point (150, 50) is in column 150 / 101 = 1 of the bottom row, so its cell is 1 * 3 + 1 = 4.
    // At x 303.5 the division gives column 3, which is held to the last column, 2.
    const struct {
        glm::vec2 position;
        std::uint32_t cell;
    } cases[] = {
        {{0, 0}, 3},          {{0, 202}, 0},         {{150, 50}, 4},       {{100.9f, 100.9f}, 3},
        {{101, 101}, 1},      {{301, 50}, 5},        {{303.5f, 50}, 5},    {{305, 50}, 5},
        {{0, 202.5f}, 0},     {{0, 203}, 0},         {{304, 202.9f}, 2},   {{305, 203}, 2},
        {{-0.5f, -0.5f}, 3},  {{-10, -10}, 3},       {{-10, 500}, 0},      {{1000, 1000}, 2},
        {{1000, -5}, 5},      {{150, 1e9f}, 1},
    };
    for (const auto& c : cases)
        EXPECT_EQ(grid.Cell_ID(c.position), c.cell) << c.position.x << ", " << c.position.y;
    // This overload takes a row and a column: 1 * 3 + 2 = 5.
    EXPECT_EQ(grid.Cell_ID(1u, 2u), 5u);
    EXPECT_EQ(grid.Cell_ID(0u, 1u), 1u);
    EXPECT_EQ(grid.Size(), (std::array<std::uint32_t, 2>{2, 3}));
}

TEST_F(InputGridTest, AGridWithoutRowsOrColumnsIsNotFilledAndCellsOfNoPixelsAreAnError) {
    InputGrid::SetScreeSize({300, 200, 0});
    InputGrid grid;
    grid.rows = 0;
    grid.cols = 3;
    EXPECT_EQ(ErrorOf(grid, {10, 10}), "Input Grid is not filled! [0;3]");
    grid.rows = 2;
    grid.cols = 0;
    EXPECT_EQ(ErrorOf(grid, {10, 10}), "Input Grid is not filled! [2;0]");

    // 200 pixels over 201 rows leaves 0 whole pixels per row, so the grid has no cells although
    // both counts are set.
    grid.rows = 201;
    grid.cols = 3;
    EXPECT_FALSE(grid.HasCells());
    EXPECT_NE(ErrorOf(grid, {10, 10}), "");
    InputGrid::SetScreeSize({2, 0, 0});
    grid.rows = 1;
    grid.cols = 1;
    EXPECT_FALSE(grid.HasCells());
    EXPECT_NE(ErrorOf(grid, {0, 0}), "");
}

TEST_F(InputGridTest, TheScreenSizeIsTakenFromTheDeviceWhenFirstReadWhileEmpty) {
    engine::Screen::SetResolution(800, 600);
    EXPECT_EQ(InputGrid::ScreeSize(), (InputGrid::Resolution{800, 600, 0}));
    engine::Screen::SetResolution(1024, 768);
    // The size read first is kept, so a later change of resolution goes unseen until the stored
    // size is emptied.
    EXPECT_EQ(InputGrid::ScreeSize().width, 800);
    InputGrid::SetScreeSize({});
    EXPECT_EQ(InputGrid::ScreeSize().width, 1024);
}

}  // namespace
