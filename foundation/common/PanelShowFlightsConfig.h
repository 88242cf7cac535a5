#pragma once
// Designer data asset: the flight counts at which the hangar shows the sibling-game panel.
#include <cstdint>
#include <vector>

#include "engine/scene/Reflection.h"

namespace Data::Corvessa {

struct PanelShowFlightsConfig {
    static constexpr const char* kAssetName = "PanelShowFlightsConfig";

    std::vector<std::int32_t> flightsToShowPanel;

    /// True when `flightCount` is one of the configured counts.
    bool IsCorrectFlightToShow(std::int32_t flightCount) const;

    WL_FIELDS(PanelShowFlightsConfig)
};

}  // namespace Data::Corvessa
