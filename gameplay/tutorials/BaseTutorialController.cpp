/*
 * Routes a running tutorial's upgrades, button locks and repair panel to the systems that ask for
 * them. ConnectSources installs callbacks that hold a reference to the tutorial, and
 * DisconnectSources removes them. One static reference records the last tutorial connected, which
 * decides who may disconnect.
 */
#include "gameplay/tutorials/BaseTutorialController.h"

#include "aircraft/weapons/GunSources.h"
#include "aircraft/weapons/WeaponSources.h"
#include "engine/base/StaticState.h"
#include "foundation/launch/GameLoadParams.h"
#include "gameplay/control_points/ControlPointSources.h"
#include "gameplay/controls/RadialSlider.h"

namespace Game::Tutorials::detail {

namespace {

// Gives null for an empty or dead reference and for a component without the interface, so callers
// test a single result.
Scenario::ITutorialController* As(const engine::Ref<engine::Component>& tutorial) {
    return dynamic_cast<Scenario::ITutorialController*>(tutorial.Get());
}

engine::Ref<engine::Component>& Connected() {
    static engine::Ref<engine::Component> connected;
    return connected;
}

engine::StaticReset reset{[] { Connected() = {}; }};

}  // namespace

// Both tests are needed: the variant alone says nothing about whether the company mode is
// Tutorial.
bool LaunchRuns(::Game::Params::CompanyTutorialType variant) {
    const auto& story = Menu::Settings::GameLoadParams::Settings().GetStoryMode();
    return story.GetCompanyMode() == ::Game::Params::CompanyMode::Tutorial && story.CompanyTutorialType() == variant;
}

// A later call replaces the earlier tutorial in all the sources. The locks are queried at each
// call, so a changed lock state needs no reconnecting. Once the tutorial is destroyed they read as
// unlocked, the upgrades as null, and the repair call does nothing.
void ConnectSources(const engine::Ref<engine::Component>& tutorial) {
    Connected() = tutorial;
    Airplane::Upgrades::UpgradeSources::SetTutorial(
        [tutorial]() -> const Airplane::Upgrades::ITutorialUpgrades* { return As(tutorial); });
    Airplane::Weapons::WeaponSources::SetBombLock([tutorial] {
        const auto* running = As(tutorial);
        return running && running->GetButtonLockerState(ButtonLockerType::Bomb);
    });
    Airplane::Weapons::GunSources::SetFireLocked([tutorial] {
        const auto* running = As(tutorial);
        return running && running->GetButtonLockerState(ButtonLockerType::Fire);
    });
    Controls::RadialSlider::SetDragLock([tutorial] {
        const auto* running = As(tutorial);
        return running && running->GetButtonLockerState(ButtonLockerType::Force);
    });
    ControlPoints::ControlPointSources::SetTutorialRepairPanelActivate([tutorial] {
        if (auto* running = As(tutorial)) running->RepairPanelActivate();
    });
}

void DisconnectSources(const engine::Component& tutorial) {
    // Tutorial A connects, then B, then A is disabled: the reference names B, so A's call leaves
    // B's callbacks in place. A controller that switched itself off without connecting also stops
    // here.
    if (Connected().Get() != &tutorial) return;
    Connected() = {};
    Airplane::Upgrades::UpgradeSources::SetTutorial(nullptr);
    Airplane::Weapons::WeaponSources::SetBombLock(nullptr);
    Airplane::Weapons::GunSources::SetFireLocked(nullptr);
    Controls::RadialSlider::SetDragLock(nullptr);
    ControlPoints::ControlPointSources::SetTutorialRepairPanelActivate(nullptr);
}

}  // namespace Game::Tutorials::detail
