/*
 * Scans for the first bound strictly above the percentage: boards {0.3, 0.7} map 0.3 to 1.
 */
#include "foundation/common/Collections.h"

namespace Common::Extensions {

int IndexAtBoards(std::span<const float> boards, float percentage) {
    for (std::size_t i = 0; i < boards.size(); ++i)
        if (percentage < boards[i]) return static_cast<int>(i);
    return static_cast<int>(boards.size()) - 1;
}

}  // namespace Common::Extensions
