#pragma once
// The player's statistics, filled from the progress record each time the panel is enabled.
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/scene/Reflection.h"
#include "engine/ui/Text.h"
#include "gameplay/display/CompanyEndPanel.h"

namespace Menu {

class StatisticsPanel : public engine::Behaviour {
public:
    engine::Ref<engine::Text> flightsCountText;
    engine::Ref<engine::Text> deathsCountText;
    /// Kilometres, as a distance.
    engine::Ref<engine::Text> totalDistanceText;
    engine::Ref<engine::Text> successfulBoardingText;
    engine::Ref<engine::Text> bombsDroppedText;
    /// One text per target tag: its kill count.
    std::vector<::Game::Display::CompanyEndKillTextComponent> killComponents;

    WL_FIELDS(StatisticsPanel)

protected:
    void OnEnable() override;
};

}  // namespace Menu
