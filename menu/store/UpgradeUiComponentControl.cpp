/*
 * Shows one picture per fitted level by re-reading the saved level at start and on each signal for
 * its own slot, so the level must be stored before the signal is raised.
 */
#include "menu/store/UpgradeUiComponentControl.h"

#include "engine/scene/FieldCodec.h"
#include "menu/store/UpgradeAirplaneControl.h"

namespace Menu::UI::Upgrades {

void UpgradeUiComponentControl::ShowFitted() {
    const std::int32_t fitted = GetLevelComponent(PurchasedStatus::AlreadySet);
    // Level 2 shows index 1; level 0 gives -1 and matches nothing.
    for (std::size_t i = 0; i < uiObjects.size(); ++i)
        if (auto* object = uiObjects[i].Get()) object->SetActive(static_cast<std::int32_t>(i) == fitted - 1);
}

void UpgradeUiComponentControl::Start() {
    ShowFitted();
    subscribed_ = true;
    subscription_ =
        Uac().onSetComponent.Connect([self = engine::Ref<UpgradeUiComponentControl>(this)](const auto& info) {
            if (auto* control = self.Get(); control && info == control->ComponentInfo()) control->ShowFitted();
        });
}

void UpgradeUiComponentControl::OnDestroy() {
    // Destruction can come before `Start` or after the screen has gone.
    if (subscribed_ && HasUac()) Uac().onSetComponent.Disconnect(subscription_);
}

}  // namespace Menu::UI::Upgrades

WL_DEFINE_FIELDS(Menu::UI::Upgrades::UpgradeUiComponentControl, Menu::UI::Upgrades::UpgradeAirplaneExtensions,
                 uiObjects)
