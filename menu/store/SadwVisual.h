#pragma once
// The four bars of the upgrade screen (speed, armor, damage, weight). Each bar is a white front image filled to
// its value against `maxSadw`, and a back image that previews a change: a green extension beyond the white bar
// for a gain, a red remainder behind a shortened white bar for a loss.
#include <cstdint>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/math/Color.h"
#include "engine/scene/Reflection.h"
#include "engine/ui/Image.h"
#include "foundation/settings/ComponentsInfo.h"

namespace Menu::UI::Upgrades {

using ::Settings::Game::Models::Airplane::Components::AirplaneComponentFullInfo;

/// One bar.
class SadwVisual : public engine::Behaviour {
public:
    static constexpr engine::Color PlusColor{0.0f, 1.0f, 0.0f, 1.0f};
    static constexpr engine::Color CurrentColor{1.0f, 1.0f, 1.0f, 1.0f};
    static constexpr engine::Color MinusColor{1.0f, 0.0f, 0.0f, 1.0f};

    /// The preview of a change.
    engine::Ref<engine::Image> img_b;
    /// The current value.
    engine::Ref<engine::Image> img_f;

    /// Both images white and empty, then the front filled to `value` / `max`. A `max` of 0 raises
    /// std::invalid_argument.
    void SetUp(std::int32_t value, std::int32_t max);
    /// The preview of a change `diff` from `value`: 0 leaves the back empty, a gain paints it green to
    /// (value + diff) / max, a loss red to value / max with the front shortened to (value + diff) / max.
    void DrawDifference(std::int32_t value, std::int32_t diff, std::int32_t max);

    WL_FIELDS(SadwVisual)
};

/// The four bars of one screen, drawn for the hangar's `Current` summary.
class UpgradeAirplaneVisual : public engine::Behaviour {
public:
    /// Speed, armor, damage, weight.
    std::vector<engine::Ref<SadwVisual>> sliders;

    /// Draws each bar for `Current` against `maxSadw`.
    void SetUp();
    /// Draws `Current` with the preview of moving slot `info` from level `setValue` to level `activeValue`.
    void DrawDifference(const AirplaneComponentFullInfo& info, std::int32_t setValue, std::int32_t activeValue);

    WL_FIELDS(UpgradeAirplaneVisual)
};

}  // namespace Menu::UI::Upgrades
