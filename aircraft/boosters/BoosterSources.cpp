/*
 * Keeps three replaceable callbacks in one static record and forwards each call to the matching
 * one, or does nothing while that one is empty. A setter replaces the earlier callback, and the
 * static reset restores the empty record.
 */
#include "aircraft/boosters/BoosterSources.h"

#include <utility>

#include "engine/base/StaticState.h"

namespace Game::Boosters {

namespace {

struct Sources {
    BoosterSources::ButtonSink buttons;
    BoosterSources::Action rockets;
    BoosterSources::Action freeze;
};

// Built on first use, so it is ready whatever the order of static initialisation.
Sources& State() {
    static Sources sources;
    return sources;
}

engine::StaticReset reset{[] { State() = Sources{}; }};

}  // namespace

void BoosterSources::SetUpButton(Utils::BoosterTypes type, Action action) {
    if (State().buttons) State().buttons(type, std::move(action));
}

void BoosterSources::SetButtons(ButtonSink sink) { State().buttons = std::move(sink); }

void BoosterSources::LaunchRockets() {
    if (State().rockets) State().rockets();
}

void BoosterSources::SetRockets(Action launch) { State().rockets = std::move(launch); }

void BoosterSources::FreezeTime() {
    if (State().freeze) State().freeze();
}

void BoosterSources::SetTimeFreeze(Action freeze) { State().freeze = std::move(freeze); }

}  // namespace Game::Boosters
