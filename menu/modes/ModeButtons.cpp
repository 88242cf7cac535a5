/*
 * Writes a button's choice into the launch record and only then navigates, so the choice is
 * already in place when navigation begins. Company sub-mode buttons also read the saved progress
 * on enable to show themselves open or locked.
 */
#include "menu/modes/ModeButtons.h"

#include "engine/scene/FieldCodec.h"
#include "engine/ui/Button.h"
#include "foundation/launch/GameSettings.h"
#include "foundation/settings/CompanyModeInfo.h"
#include "menu/modes/MapNavigationButton.h"
#include "menu/modes/ModeLaunchWrites.h"

namespace Menu::UI::Modes {

void ChooseModeButton::Invoke() {
    WriteChosenMode(gameMode);
    NavigationButton::Invoke();
}

void BaseModeButton::OnEnable() {
    // Read once per enable; progress made while the button is showing appears at the next enable.
    const bool available = IsAvailable();
    if (auto* locked = lockedObject.Get()) locked->SetActive(!available);
    if (auto* unlocked = unlockedObject.Get()) unlocked->SetActive(available);
    // An assigned Button wins; otherwise the one on this object is used, and with neither only the
    // locked and unlocked objects change.
    auto* button = Button.Get() ? Button.Get() : gameObject().GetComponent<engine::Button>();
    if (button) button->interactable = available;
}

void BaseModeButton::Invoke() {
    // WriteSubMode already does the write of ChooseModeButton::Invoke, so the next call goes
    // straight to NavigationButton; calling the direct base would write the mode twice.
    WriteSubMode(CompanyMode(), gameMode);
    NavigationButton::Invoke();
}

bool HardModeButton::IsAvailable() const {
    return ::Menu::Settings::GameSettings::HardCompanyModeInfo().IsAvailable();
}

bool LevelSelectModeButton::IsAvailable() const {
    return ::Menu::Settings::GameSettings::CompanyModeInfo().IsLevelSelectionAvailable();
}

void CompanyModeNavigationButton::Invoke() {
    WriteCompanyEntry(isFirstLoadSettings);
    NavigationButton::Invoke();
}

}  // namespace Menu::UI::Modes

WL_DEFINE_FIELDS(Menu::UI::Modes::ChooseModeButton, Menu::NavigationButton, gameMode)
WL_DEFINE_FIELDS(Menu::UI::Modes::BaseModeButton, Menu::UI::Modes::ChooseModeButton, lockedObject, unlockedObject)
WL_DEFINE_FIELDS(Menu::UI::Modes::HardModeButton, Menu::UI::Modes::BaseModeButton)
WL_DEFINE_FIELDS(Menu::UI::Modes::LevelSelectModeButton, Menu::UI::Modes::BaseModeButton)
WL_DEFINE_FIELDS(Menu::UI::Modes::CompanyModeNavigationButton, Menu::NavigationButton, isFirstLoadSettings)
WL_DEFINE_FIELDS(Menu::UI::Modes::MapNavigationButton, Menu::NavigationButton, CompanyMode)
