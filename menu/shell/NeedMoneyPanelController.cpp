/*
 * Gives static callers a way to open the panel through one shared reference, which `OnEnable` sets
 * and `OnDisable` clears.
 */
#include "menu/shell/NeedMoneyPanelController.h"

#include "engine/base/StaticState.h"
#include "engine/scene/FieldCodec.h"

namespace Menu {
namespace {

engine::Ref<NeedMoneyPanelController>& Instance() {
    static engine::Ref<NeedMoneyPanelController> instance;
    return instance;
}

engine::StaticReset reset{[] { Instance() = {}; }};

}  // namespace

void NeedMoneyPanelController::Show() {
    auto* live = Instance().Get();
    if (!live) return;
    if (auto* panel = live->needMoneyPanel.Get()) panel->SetActive(true);
}

void NeedMoneyPanelController::OnEnable() { Instance() = engine::Ref<NeedMoneyPanelController>(this); }

void NeedMoneyPanelController::OnDisable() {
    // Clears only its own registration: if B was enabled after A, disabling A leaves B as the live
    // controller.
    if (Instance().Get() == this) Instance() = {};
}

}  // namespace Menu

WL_DEFINE_FIELDS(Menu::NeedMoneyPanelController, engine::Behaviour, needMoneyPanel)
