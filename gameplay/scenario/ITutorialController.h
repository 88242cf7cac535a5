#pragma once
// A company tutorial's controller as the scene hub finds it: the variant it runs, the fixed values the airplane's
// upgrades take instead of the fitted levels, the repair landing's panel and the locks on the controls.
#include "aircraft/components/UpgradeSources.h"
#include "foundation/settings/GameEnums.h"
#include "gameplay/tutorials/ButtonLocker.h"

namespace Game::Scenario {

class ITutorialController : public Airplane::Upgrades::ITutorialUpgrades {
public:
    virtual ::Game::Params::CompanyTutorialType TutorialType() const = 0;
    /// After a landing at the tutorial's repair point.
    virtual void RepairPanelActivate() = 0;
    /// True while the tutorial locks that control.
    virtual bool GetButtonLockerState(Tutorials::ButtonLockerType type) const = 0;
};

}  // namespace Game::Scenario
