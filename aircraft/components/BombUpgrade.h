#pragma once
// The bombs' upgrade: the kind and number of bombs per level of the extra upgrade `BombType`. When it starts it
// makes the flight's bomb stock, equips the bomb controller with it and shows it on the flight display.
#include <memory>

#include "aircraft/components/BombUpgradeData.h"
#include "aircraft/components/UpgradeTable.h"
#include "engine/core/Component.h"
#include "engine/scene/Reflection.h"

namespace Game::Airplane::Upgrades {

class BombUpgrade : public engine::Behaviour {
public:
    /// By level.
    UpgradeTable<BombUpgradeData> m_data;

    /// The flight's bomb stock (null until the component started).
    const std::shared_ptr<BombUpgradeDataClass>& CurrentData() const { return currentData_; }

    /// The record the flight carries: with the nuclear-bombs modifier the bomb controller's nuclear record; else
    /// in the company tutorial the tutorial's record when it is not empty; else the fitted `BombType` level of the
    /// launched airplane (empty outside the table).
    BombUpgradeData ChooseData() const;

    WL_FIELDS(BombUpgrade)

protected:
    void Start() override;

private:
    std::shared_ptr<BombUpgradeDataClass> currentData_;
};

}  // namespace Game::Airplane::Upgrades
