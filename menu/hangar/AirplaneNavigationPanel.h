#pragma once
// One airplane's panel in the hangar: its navigation, upgrade and upgrade-parameter canvas groups. The sync tick
// lets a late step of an older change be dropped: a step carries the tick it was started with and is ignored once
// a newer change raised the tick.
#include <cstdint>
#include <vector>

#include "engine/core/Component.h"
#include "engine/scene/Reflection.h"
#include "foundation/common/CanvasGroupControl.h"
#include "foundation/settings/GameEnums.h"

namespace Menu::UI::Hangar {

class AirplaneNavigationPanel : public engine::Behaviour {
public:
    ::Game::Airplane::Params::AirplaneType type = ::Game::Airplane::Params::AirplaneType::SPAD_S7;
    Common::CanvasGroupControl navigationPanelCanvasGroupController;
    Common::CanvasGroupControl upgradePanelCanvasGroupController;
    Common::CanvasGroupControl upgradeUiParamsCanvasGroupController;
    /// Raised by every change that makes older late steps stale.
    std::uint32_t syncTick = 0;

    WL_FIELDS(AirplaneNavigationPanel)

public:
    ::Game::Airplane::Params::AirplaneType Type() const { return type; }

    /// The panels initialised in this menu load.
    static std::vector<AirplaneNavigationPanel*> Instances();
    static void Register(AirplaneNavigationPanel& panel);
    static void ClearInstances();
    /// The first registered panel of `type`; std::out_of_range naming it when there is none.
    static AirplaneNavigationPanel& Find(::Game::Airplane::Params::AirplaneType type);

    /// Switches the panel's objects on or off at once.
    virtual void ActivateObjects(bool value);
    /// Ignored when `localSyncTick` is older than `syncTick`; else the upgrade panel interactable or not and the
    /// upgrade parameters shown or hidden.
    void SetInteractableUpgradeElements(bool value, std::uint32_t localSyncTick);
    /// Hiding remembers the upgrade panel's look first; showing brings the remembered look back, and does nothing
    /// when nothing was remembered.
    void SetVisibleUpgradePanel(bool value);
};

}  // namespace Menu::UI::Hangar
