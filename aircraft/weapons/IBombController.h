#pragma once
// What the bomb upgrade and the flight controls need of the airplane's bomb controller: the record used with the
// nuclear-bombs launch modifier, the flight's bomb stock to drop from, and the bomb button's drop.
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
    /// The bomb button: drops one bomb when the controller allows it (it refuses while bombs are locked or the
    /// pilot is dead).
    virtual void CreateBomb() = 0;
};

}  // namespace Game::Airplane::Weapons
