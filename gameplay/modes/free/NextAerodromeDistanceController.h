#pragma once
// The free flight's read-out of the distances to the next two airdromes ahead; a missing airdrome shows "--".
// While enabled it follows the mode's distance updates (once a second).
#include <array>
#include <vector>

#include "engine/base/Signal.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/scene/Reflection.h"

namespace engine {
class Text;
}

namespace Game::Modes::Free {

class NextAerodromeDistanceController : public engine::Behaviour {
public:
    static constexpr int AERODROMES_COUNT = 2;

    /// The two texts, nearest first.
    std::vector<engine::Ref<engine::Text>> nextAerodromeTexts;

    /// The airdromes' distances from the start (km), in any order; kept ascending.
    void SetUp(std::vector<float> aerodromeDistances);
    /// Shows the next two airdromes for the distance flown `distance` (km).
    void UpdateDistance(float distance);
    const std::vector<float>& AerodromeDistances() const { return _aerodromeDistances; }

    WL_FIELDS(NextAerodromeDistanceController)

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    std::array<float, AERODROMES_COUNT> _bufferDistances{};
    std::vector<float> _aerodromeDistances;
    engine::Signal<float>::Id connection_ = 0;
};

}  // namespace Game::Modes::Free
