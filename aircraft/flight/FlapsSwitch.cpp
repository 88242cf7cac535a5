/*
 * Shares one button subscription among the registered surfaces. Add connects it with the first
 * surface, Remove disconnects it with the last, and OnButton passes a press to them all. The list
 * and the subscription id live in one static Switch, where id 0 means not connected.
 */
#include "aircraft/flight/FlapsSwitch.h"

#include <algorithm>
#include <vector>

#include "aircraft/components/PartSources.h"
#include "aircraft/flight/WingController.h"
#include "engine/base/StaticState.h"

namespace Game::Airplane::Flight {

namespace {

using Components::PartSources;

struct Switch {
    std::vector<engine::Ref<WingController>> surfaces;
    engine::Signal<const std::string&, const std::function<void()>&>::Id handler = 0;
};

Switch& State() {
    static Switch state;
    return state;
}

// Disconnects first, because clearing the Switch also forgets the id needed to do so.
engine::StaticReset reset{[] {
    if (State().handler) PartSources::ButtonPressed().Disconnect(State().handler);
    State() = Switch{};
}};

void OnButton(const std::string& name, const std::function<void()>& confirm) {
    bool toggled = false;
    // A copy: a surface may go while another handles the press.
    const auto surfaces = State().surfaces;
    // The call stands left of the `||` so that it runs for every live surface; the other way
    // round, the first toggle would skip the rest.
    for (const auto& ref : surfaces)
        if (auto* surface = ref.Get()) toggled = surface->WingsTypeChange(name) || toggled;
    if (toggled && confirm) confirm();
}

}  // namespace

void FlapsSwitch::Add(WingController& surface) {
    auto& state = State();
    state.surfaces.emplace_back(&surface);
    if (!state.handler) state.handler = PartSources::ButtonPressed().Connect(OnButton);
}

// Also clears out references whose surface is gone, so they can't keep the button connected.
void FlapsSwitch::Remove(const WingController& surface) {
    auto& state = State();
    std::erase_if(state.surfaces, [&](const engine::Ref<WingController>& ref) {
        return !ref.Get() || ref.Get() == &surface;
    });
    if (state.surfaces.empty() && state.handler) {
        PartSources::ButtonPressed().Disconnect(state.handler);
        state.handler = 0;
    }
}

}  // namespace Game::Airplane::Flight
