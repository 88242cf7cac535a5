#pragma once
// One airplane's panel in the hangar: its navigation, upgrade and upgrade-parameter canvas groups. The sync tick
// lets a late step of an older change be dropped: a step carries the tick it was started with and is ignored once
// a newer change raised the tick.
//
// A switch slides panels by animator triggers: the incoming panel's objects go on first and its navigation group
// shows; the outgoing panel's group hides, its animator plays the trigger, and once the animator's state has run
// its length the panel's store is made non-interactable (a hidden panel's objects stay on).
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/animation/Animator.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/scene/Reflection.h"
#include "foundation/common/CanvasGroupControl.h"
#include "foundation/settings/GameEnums.h"
#include "menu/store/UpgradeAirplaneControl.h"

namespace Menu::UI::Hangar {

class AirplaneNavigationPanel : public engine::Behaviour {
public:
    ::Game::Airplane::Params::AirplaneType type = ::Game::Airplane::Params::AirplaneType::SPAD_S7;
    /// The airplane's upgrade screen; its object carries the animator of the airplane picture.
    engine::Ref<::Menu::UI::Upgrades::UpgradeAirplaneControl> upgradeAirplaneController;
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
    /// At once: the objects on or off; switched on, the navigation group shows too.
    void SetActive(bool value);
    /// Animated, by the animator trigger `trigger` (see the header comment).
    void SetActive(bool value, std::string_view trigger);
    /// Ignored when `localSyncTick` is older than `syncTick`; else the upgrade panel interactable or not and the
    /// upgrade parameters shown or hidden.
    void SetInteractableUpgradeElements(bool value, std::uint32_t localSyncTick);
    /// Hiding remembers the upgrade panel's look first; showing brings the remembered look back, and does nothing
    /// when nothing was remembered.
    void SetVisibleUpgradePanel(bool value);

protected:
    /// The animator of the airplane picture; nullptr when the panel has none.
    virtual engine::Animator* AirplaneAnimator();

private:
    engine::Routine SlideRoutine(bool value, std::string trigger);

    engine::Ref<engine::Animator> upgradeAirplaneAnimator_;
};

/// The jet fighter's panel: the airplane picture instead of an upgrade screen.
class JetFightNavigationPanel : public AirplaneNavigationPanel {
public:
    engine::Ref<engine::GameObject> planeObject;

    WL_FIELDS(JetFightNavigationPanel)

public:
    void ActivateObjects(bool value) override;

protected:
    engine::Animator* AirplaneAnimator() override;
};

}  // namespace Menu::UI::Hangar
