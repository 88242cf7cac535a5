#pragma once
// What the bomb upgrade needs of the airplane's bomb controller: the record used with the nuclear-bombs launch
// modifier, and the flight's bomb stock to drop from.
#include <memory>

#include "aircraft/components/BombUpgradeData.h"

namespace Game::Airplane::Weapons {

class IBombController {
public:
    virtual ~IBombController() = default;
    /// The bombs the airplane carries when the launch switches nuclear bombs on.
    virtual Upgrades::BombUpgradeData NuclearUpgrade() const = 0;
    /// Equips the controller with the flight's stock.
    virtual void SetUp(std::shared_ptr<Upgrades::BombUpgradeDataClass> data) = 0;
};

}  // namespace Game::Airplane::Weapons
