#pragma once
// The picture of a slot's fitted level: one object per level 1, 2, ..., only the fitted one shown (none at
// level 0), following the slot through the screen's `onSetComponent`.
#include <vector>

#include "engine/base/Signal.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/scene/Reflection.h"
#include "menu/store/UpgradeAirplaneExtensions.h"

namespace Menu::UI::Upgrades {

class UpgradeUiComponentControl : public UpgradeAirplaneExtensions {
public:
    std::vector<engine::Ref<engine::GameObject>> uiObjects;

    /// Shows the picture of the slot's fitted level only.
    void ShowFitted();

    WL_FIELDS(UpgradeUiComponentControl)

protected:
    void Start() override;
    void OnDestroy() override;

private:
    engine::Signal<const AirplaneComponentFullInfo&>::Id subscription_ = 0;
    bool subscribed_ = false;
};

}  // namespace Menu::UI::Upgrades
