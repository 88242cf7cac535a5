#pragma once
// The rule of a named special swipe: an optional minimum length and an optional start-cell to finish-cell table of
// the swipe grid. Setting the length or the table leaves the two switches as they are.
#include <cstdint>
#include <map>
#include <vector>

#include "gameplay/controls/SwipeData.h"

namespace Game::Controls {

class Condition {
public:
    bool checkLength = false;
    /// Pixels.
    float minLentgh = 0.0f;
    bool checkGrid = false;
    /// Start cell id -> the finish cell ids accepted from it.
    std::map<std::uint32_t, std::vector<std::uint32_t>> cell_dependece;

    void SetLength(float length) { minLentgh = length; }
    void SetCellDependences(std::map<std::uint32_t, std::vector<std::uint32_t>> dependences) {
        cell_dependece = std::move(dependences);
    }

    /// Length first (the swipe's `Length`, or the start-finish distance while it is 0, must reach `minLentgh`),
    /// then the grid (the finish cell among those listed for the start cell; an unlisted start fails).
    bool Achieved(const sendSwipeData& swipeData) const;
};

}  // namespace Game::Controls
