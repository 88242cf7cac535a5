/*
 * Holds the list of registered panels and shows or hides a panel, either at once or as an animated
 * slide. The animated path uses a routine when the panel is active in the hierarchy and otherwise
 * applies the end state directly. Hiding ends in `SetInteractableUpgradeElements`, which compares
 * ticks so that a delayed step cannot undo a newer change. The jet fighter's panel reuses these
 * paths and overrides just the objects switched and the animator used.
 */
#include "menu/hangar/AirplaneNavigationPanel.h"

#include <stdexcept>
#include <string>

#include "engine/base/StaticState.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/scene/FieldCodec.h"

namespace Menu::UI::Hangar {
namespace {

std::vector<engine::Ref<AirplaneNavigationPanel>> instances;
engine::StaticReset resetInstances{[] { instances.clear(); }};

}  // namespace

std::vector<AirplaneNavigationPanel*> AirplaneNavigationPanel::Instances() {
    std::vector<AirplaneNavigationPanel*> live;
    for (const auto& panel : instances)
        if (auto* found = panel.Get()) live.push_back(found);
    return live;
}

// Adds without looking for duplicates; a panel registered twice is listed twice until
// `ClearInstances`.
void AirplaneNavigationPanel::Register(AirplaneNavigationPanel& panel) { instances.emplace_back(&panel); }

void AirplaneNavigationPanel::ClearInstances() { instances.clear(); }

AirplaneNavigationPanel& AirplaneNavigationPanel::Find(::Game::Airplane::Params::AirplaneType type) {
    for (auto* panel : Instances())
        if (panel->type == type) return *panel;
    throw std::out_of_range("AirplaneNavigationPanel: no panel for airplane " +
                            std::to_string(static_cast<int>(type)));
}

void AirplaneNavigationPanel::ActivateObjects(bool value) {
    if (auto* upgrade = upgradeAirplaneController.Get()) upgrade->gameObject().SetActive(value);
    gameObject().SetActive(value);
}

void AirplaneNavigationPanel::SetActive(bool value) {
    ActivateObjects(value);
    // A panel slid out earlier keeps its objects on with its navigation hidden; shown at once it must be seen.
    if (value) navigationPanelCanvasGroupController.SetActive(true);
}

void AirplaneNavigationPanel::SetActive(bool value, std::string_view trigger) {
    // The objects must be on before the hierarchy test below, or a panel that was off could not
    // slide in. For hiding they are left on, so the animator can still play the slide out.
    if (value) ActivateObjects(true);
    if (gameObject().activeInHierarchy()) {
        // The trigger is copied into a string because the routine may outlive the text behind the
        // view.
        StartCoroutine(SlideRoutine(value, std::string(trigger)));
        return;
    }
    // A panel under a closed hangar runs no routines: the slide's end state is applied at once.
    navigationPanelCanvasGroupController.SetActive(value);
    if (auto* animator = AirplaneAnimator()) animator->SetTrigger(trigger);
    if (!value) SetInteractableUpgradeElements(false, ++syncTick);
}

engine::Routine AirplaneNavigationPanel::SlideRoutine(bool value, std::string trigger) {
    navigationPanelCanvasGroupController.SetActive(value);
    auto* animator = AirplaneAnimator();
    if (value) {
        if (animator) animator->SetTrigger(trigger);
        co_return;
    }
    // Taken before the wait: if this slide gets tick 5 and the panel is shown again meanwhile,
    // `HangarController::OnAirplaneChanged` raises the tick to 6, and the late call below is
    // dropped as 5 < 6.
    const std::uint32_t localSyncTick = ++syncTick;
    float wait = 0.0f;
    if (animator) {
        animator->SetTrigger(trigger);
        wait = animator->GetCurrentAnimatorStateInfo(0).length;
    }
    if (wait > 0.0f) co_await engine::WaitForSeconds(wait);
    SetInteractableUpgradeElements(false, localSyncTick);
}

// Looked up on first use and kept; a kept reference that no longer resolves leads to a new lookup.
engine::Animator* AirplaneNavigationPanel::AirplaneAnimator() {
    if (auto* found = upgradeAirplaneAnimator_.Get()) return found;
    auto* upgrade = upgradeAirplaneController.Get();
    if (!upgrade) return nullptr;
    upgradeAirplaneAnimator_ = engine::Ref<engine::Animator>(upgrade->gameObject().GetComponent<engine::Animator>());
    return upgradeAirplaneAnimator_.Get();
}

// Both `SetActive` overloads of the base class reach this by the virtual call, so the plane object
// is switched where other panels switch their upgrade screen.
void JetFightNavigationPanel::ActivateObjects(bool value) {
    if (auto* plane = planeObject.Get()) plane->SetActive(value);
    gameObject().SetActive(value);
}

engine::Animator* JetFightNavigationPanel::AirplaneAnimator() {
    auto* plane = planeObject.Get();
    return plane ? plane->GetComponent<engine::Animator>() : nullptr;
}

void AirplaneNavigationPanel::SetInteractableUpgradeElements(bool value, std::uint32_t localSyncTick) {
    // An equal tick passes, so a caller that has just raised the tick and hands it over is always
    // heard.
    if (localSyncTick < syncTick) return;
    if (auto* group = upgradePanelCanvasGroupController.CanvasGroup.Get()) group->interactable = value;
    upgradeUiParamsCanvasGroupController.SetActive(value);
}

void AirplaneNavigationPanel::SetVisibleUpgradePanel(bool value) {
    upgradePanelCanvasGroupController.SetActive(value, !value, value);
}

}  // namespace Menu::UI::Hangar

WL_DEFINE_FIELDS(Menu::UI::Hangar::AirplaneNavigationPanel, engine::Behaviour, ("airplaneType", type), upgradeAirplaneController,
                 navigationPanelCanvasGroupController, upgradePanelCanvasGroupController,
                 upgradeUiParamsCanvasGroupController, syncTick)
WL_DEFINE_FIELDS(Menu::UI::Hangar::JetFightNavigationPanel, Menu::UI::Hangar::AirplaneNavigationPanel, planeObject)
