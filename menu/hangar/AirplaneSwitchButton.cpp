/*
 * Moves the hangar from one airplane to the next and keeps both arrows in step. A click runs
 * `SwitchNew`, which works out the neighbour and leaves the switch to `SwitchOnDisable`: that
 * slides the two panels and raises `HangarAirplaneSwitch`. The arrows' own handler for that event
 * stores the new airplane in the shared `selectedAirplane` and shows or hides the arrow. The
 * panels must be registered before a switch, as they are looked up through
 * `AirplaneNavigationPanel::Find`.
 */
#include "menu/hangar/AirplaneSwitchButton.h"

#include <algorithm>
#include <stdexcept>
#include <string>

#include "engine/base/StaticState.h"
#include "engine/scene/FieldCodec.h"
#include "engine/ui/Button.h"
#include "foundation/launch/GameLoadParams.h"
#include "menu/hangar/AirplaneNavigationPanel.h"

namespace Menu::UI::Hangar {
namespace {

// One value shared by all arrows, and read by `HangarController` to learn which panel to switch
// off.
AirplaneType selectedAirplane = AirplaneType::SPAD_S7;
engine::StaticReset resetSelected{[] { selectedAirplane = AirplaneType::SPAD_S7; }};

// Without this check the trigger functions would take a value such as 0 or 2 for one of the two
// directions.
void CheckIncrement(int increment) {
    if (increment != -1 && increment != 1)
        throw std::invalid_argument("AirplaneSwitchButton: increment " + std::to_string(increment) +
                                    " is neither -1 nor 1");
}

}  // namespace

AirplaneType AirplaneSwitchButton::SelectedAirplaneType() { return selectedAirplane; }
void AirplaneSwitchButton::SetSelectedAirplaneType(AirplaneType type) { selectedAirplane = type; }

std::string_view AirplaneSwitchButton::AppearTrigger(int increment) {
    CheckIncrement(increment);
    return static_cast<AppearAnimationKeys>(increment) == AppearAnimationKeys::AppearLeft ? "AppearLeft"
                                                                                          : "AppearRight";
}

std::string_view AirplaneSwitchButton::DisappearTrigger(int increment) {
    CheckIncrement(increment);
    // The enumerators are mirrored against the appearing ones: increment 1 gives "AppearRight" for
    // the incoming airplane but "DisappearLeft" for the outgoing one.
    return static_cast<DisappearAnimationKeys>(increment) == DisappearAnimationKeys::DisappearLeft
               ? "DisappearLeft"
               : "DisappearRight";
}

void AirplaneSwitchButton::OnEnable() {
    if (!isInitialized_) Initialize();
    IsBorder();
}

void AirplaneSwitchButton::Initialize() {
    isInitialized_ = true;
    selectedAirplane = ::Menu::Settings::GameLoadParams::Settings().GetAvailableAirplane(false);
    borderValue_ = incrementValue < 0 ? 0 : AirplanesMaxIndex;
    if (auto* button = gameObject().GetComponent<engine::Button>()) {
        // The listener holds a reference, not a bare pointer, so a click after the arrow is gone
        // does nothing.
        button->onClick.AddListener([self = engine::Ref<AirplaneSwitchButton>(this)] {
            if (auto* arrow = self.Get()) arrow->SwitchNew();
        });
    }
    Core::EventManager::AddHandler(Core::EventType::HangarAirplaneSwitch,
                                   Core::EventHandler::Of<&AirplaneSwitchButton::OnAirplaneSwitch>(this));
}

void AirplaneSwitchButton::OnDestroy() {
    if (isInitialized_)
        Core::EventManager::RemoveHandler(Core::EventType::HangarAirplaneSwitch,
                                          Core::EventHandler::Of<&AirplaneSwitchButton::OnAirplaneSwitch>(this));
}

void AirplaneSwitchButton::OnAirplaneSwitch(const Core::EventArgs& args) {
    selectedAirplane = Core::EventManager::Arg<AirplaneType>(args, 0);
    IsBorder();
}

bool AirplaneSwitchButton::IsBorder() {
    const bool hidden =
        selectedAirplane == AirplaneType::JetFight || static_cast<int>(selectedAirplane) == borderValue_;
    if (auto* group = gameObject().GetComponent<engine::CanvasGroup>()) {
        group->alpha = hidden ? 0.0f : 1.0f;
        group->interactable = !hidden;
    }
    return hidden;
}

void AirplaneSwitchButton::SwitchNew() {
    if (IsBorder()) return;
    // With airplane 2 shown, increment -1 gives 1 and increment 1 gives 3; the clamp keeps the
    // result within the switchable range.
    const int next = std::clamp(static_cast<int>(selectedAirplane) + incrementValue, 0, AirplanesMaxIndex);
    SwitchOnDisable(static_cast<AirplaneType>(next), incrementValue);
}

bool AirplaneSwitchButton::SwitchOnDisable(AirplaneType newAirplane, int incrementValue) {
    if (newAirplane == selectedAirplane) return false;
    CheckIncrement(incrementValue);
    // Both slides come before the event, because `selectedAirplane` must still name the outgoing
    // airplane for the second lookup; the event's handler overwrites it.
    AirplaneNavigationPanel::Find(newAirplane).SetActive(true, AppearTrigger(incrementValue));
    AirplaneNavigationPanel::Find(selectedAirplane).SetActive(false, DisappearTrigger(incrementValue));
    Core::EventManager::RaiseEvent(Core::EventType::HangarAirplaneSwitch, {newAirplane});
    return true;
}

}  // namespace Menu::UI::Hangar

WL_DEFINE_FIELDS(Menu::UI::Hangar::AirplaneSwitchButton, engine::Behaviour, incrementValue)
