/*
 * Collects the keys of a slot and its linked slots, and passes level changes from the store
 * controls on to the screen's bars and signal.
 */
#include "menu/store/UpgradeComponentControl.h"

#include "engine/scene/FieldCodec.h"
#include "menu/store/UpgradeAirplaneControl.h"

namespace Menu::UI::Upgrades {

const std::vector<AirplaneComponentFullInfo>& UpgradeComponentControl::AllComponentInfos() {
    if (!_externalComponentInfos) {
        std::vector<AirplaneComponentFullInfo> infos;
        for (const auto& linked : externalComponents) {
            const AirplaneComponentFullInfo info{Uac().airplane, linked.Component, linked.AdditionalComponent};
            if (!info.IsNotValidated()) infos.push_back(info);
        }
        // The slot itself goes last and is added without the filter, so the list is never empty.
        infos.push_back(ComponentInfo());
        _externalComponentInfos = std::move(infos);
    }
    return *_externalComponentInfos;
}

void UpgradeComponentControl::OnControlItemsUpdate(std::int32_t setValue, std::int32_t activeValue) {
    Uac().Visual().DrawDifference(ComponentInfo(), setValue, activeValue);
    // Equal levels mean that the viewed level is the fitted one, as after ItemControl::Set; a mere
    // preview raises nothing.
    if (setValue == activeValue) Uac().OnSetComponent(ComponentInfo());
}

}  // namespace Menu::UI::Upgrades

WL_DEFINE_FIELDS(Menu::UI::Upgrades::UpgradeComponentControl, Menu::UI::Upgrades::UpgradeAirplaneExtensions,
                 externalComponents)
