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

void AirplaneNavigationPanel::Register(AirplaneNavigationPanel& panel) { instances.emplace_back(&panel); }

void AirplaneNavigationPanel::ClearInstances() { instances.clear(); }

AirplaneNavigationPanel& AirplaneNavigationPanel::Find(::Game::Airplane::Params::AirplaneType type) {
    for (auto* panel : Instances())
        if (panel->type == type) return *panel;
    throw std::out_of_range("AirplaneNavigationPanel: no panel for airplane " +
                            std::to_string(static_cast<int>(type)));
}

void AirplaneNavigationPanel::ActivateObjects(bool value) { gameObject().SetActive(value); }

void AirplaneNavigationPanel::SetInteractableUpgradeElements(bool value, std::uint32_t localSyncTick) {
    if (localSyncTick < syncTick) return;
    if (auto* group = upgradePanelCanvasGroupController.CanvasGroup.Get()) group->interactable = value;
    upgradeUiParamsCanvasGroupController.SetActive(value);
}

void AirplaneNavigationPanel::SetVisibleUpgradePanel(bool value) {
    upgradePanelCanvasGroupController.SetActive(value, !value, value);
}

}  // namespace Menu::UI::Hangar

WL_DEFINE_FIELDS(Menu::UI::Hangar::AirplaneNavigationPanel, engine::Behaviour, type,
                 navigationPanelCanvasGroupController, upgradePanelCanvasGroupController,
                 upgradeUiParamsCanvasGroupController, syncTick)
