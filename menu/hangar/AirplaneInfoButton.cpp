/*
 * Switches an airplane's information view and tells the hangar about it by `HangarAirplaneInfo`. A
 * Forward button takes its airplane from the launch settings and then from each
 * `HangarAirplaneSwitch`, and `Invoke` uses that airplane to pick the view. A button of another
 * type subscribes to nothing and keeps the `airplaneType` of its fields.
 */
#include "menu/hangar/AirplaneInfoButton.h"

#include <stdexcept>
#include <string>

#include "engine/scene/FieldCodec.h"
#include "foundation/launch/GameLoadParams.h"
#include "menu/hangar/HangarController.h"

namespace Menu::UI::Hangar {

using AirplaneType = ::Game::Airplane::Params::AirplaneType;

void AirplaneInfoButton::Initialize() {
    NavigationButton::Initialize();
    // The `subscribed_` check keeps a repeated call from adding the handler a second time.
    if (Type != NavigationType::Forward || subscribed_) return;
    airplaneType = ::Menu::Settings::GameLoadParams::Settings().GetAirplane();
    Core::EventManager::AddHandler(Core::EventType::HangarAirplaneSwitch,
                                   Core::EventHandler::Of<&AirplaneInfoButton::OnAirplaneSwitch>(this));
    subscribed_ = true;
}

void AirplaneInfoButton::OnDestroy() {
    if (subscribed_)
        Core::EventManager::RemoveHandler(Core::EventType::HangarAirplaneSwitch,
                                          Core::EventHandler::Of<&AirplaneInfoButton::OnAirplaneSwitch>(this));
    subscribed_ = false;
}

void AirplaneInfoButton::OnAirplaneSwitch(const Core::EventArgs& args) {
    airplaneType = Core::EventManager::Arg<AirplaneType>(args, 0);
    if (auto* button = Button.Get() ? Button.Get() : gameObject().GetComponent<engine::Button>())
        button->interactable = HangarController::AirplaneIsAvailable(airplaneType);
}

void AirplaneInfoButton::Invoke() {
    const bool back = Type == NavigationType::Back;
    if (back) {
        for (const auto& object : DisableObjects)
            if (auto* target = object.Get()) target->SetActive(false);
    } else {
        // The enum value is the index, so `EnableObjects` must follow the enum's order; a short
        // list or an empty entry ends in the exception below, before any event is raised.
        const auto index = static_cast<std::size_t>(airplaneType);
        auto* view = index < EnableObjects.size() ? EnableObjects[index].Get() : nullptr;
        if (!view)
            throw std::out_of_range("AirplaneInfoButton '" + gameObject().name() +
                                    "': no information view for airplane " + ::Settings::EnumName(airplaneType));
        view->SetActive(true);
    }
    // `HangarController::OnAirplaneInfo` reads the first argument as "show": true from Back brings
    // its controls back, false from Forward hides them.
    Core::EventManager::RaiseEvent(Core::EventType::HangarAirplaneInfo, {back, airplaneType});
}

}  // namespace Menu::UI::Hangar

WL_DEFINE_FIELDS(Menu::UI::Hangar::AirplaneInfoButton, Menu::NavigationButton, airplaneType)
