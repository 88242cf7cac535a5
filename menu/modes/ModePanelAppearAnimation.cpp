/*
 * Runs the base animation's enable step, then asks the virtual ModeState for one answer and
 * switches the start object and the locker to opposite states from it. The overrides here each
 * return one availability flag of the progress record. Nothing is cached, so a mode that opens in
 * the meantime shows as open at the next enable.
 */
#include "menu/modes/ModePanelAppearAnimation.h"

#include "engine/scene/FieldCodec.h"
#include "foundation/settings/GameSettings.h"
#include "menu/modes/ModeLaunchWrites.h"

namespace Menu::UI::Modes {

void ModePanelAppearAnimation::OnEnable() {
    ObjectAppearAnimation::OnEnable();
    const bool open = ModeState();
    // Either reference may be unset in the scene; the other object is still switched.
    if (auto* start = startObject.Get()) start->SetActive(open);
    if (auto* closed = locker.Get()) closed->SetActive(!open);
}

bool FreePanelAppearAnimation::ModeState() const {
    return ProgressRecord().gameModeInfos.freeModeInfo.IsAvailable();
}

bool ConstructorPanelAppearAnimation::ModeState() const {
    return ProgressRecord().gameModeInfos.constructorModeInfo.IsAvailable();
}

bool AntiAirCraftPanelAppearAnimation::ModeState() const {
    return ProgressRecord().gameModeInfos.antiAircraftModeInfo.IsAvailable();
}

bool AirFightPanelAppearAnimation::ModeState() const {
    return ProgressRecord().gameModeInfos.airFightModeInfo.IsAvailable();
}

}  // namespace Menu::UI::Modes

// The subclasses add no fields of their own, so their entries name just their base.
WL_DEFINE_FIELDS(Menu::UI::Modes::ModePanelAppearAnimation, Menu::ObjectAppearAnimation, locker, startObject)
WL_DEFINE_FIELDS(Menu::UI::Modes::PilotSchoolPanelAppearAnimation, Menu::UI::Modes::ModePanelAppearAnimation)
WL_DEFINE_FIELDS(Menu::UI::Modes::FreePanelAppearAnimation, Menu::UI::Modes::ModePanelAppearAnimation)
WL_DEFINE_FIELDS(Menu::UI::Modes::ConstructorPanelAppearAnimation, Menu::UI::Modes::ModePanelAppearAnimation)
WL_DEFINE_FIELDS(Menu::UI::Modes::AntiAirCraftPanelAppearAnimation, Menu::UI::Modes::ModePanelAppearAnimation)
WL_DEFINE_FIELDS(Menu::UI::Modes::AirFightPanelAppearAnimation, Menu::UI::Modes::ModePanelAppearAnimation)
