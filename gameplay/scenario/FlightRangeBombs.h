#pragma once
// The development range's bomb controller: the bomb button has something to drop from, and a press only counts.
#include <cstdint>

#include "aircraft/weapons/IBombController.h"
#include "engine/core/Component.h"
#include "engine/scene/Reflection.h"

namespace Game::Scenario {

class FlightRangeBombs : public engine::Behaviour, public Airplane::Weapons::IBombController {
public:
    /// Presses of the bomb button so far.
    std::int32_t drops = 0;

    Airplane::Upgrades::BombUpgradeData NuclearUpgrade() const override { return {}; }
    void SetUp(std::shared_ptr<Airplane::Upgrades::BombUpgradeDataClass>) override {}
    void CreateBomb() override;

    WL_FIELDS(FlightRangeBombs)
};

}  // namespace Game::Scenario
