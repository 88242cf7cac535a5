/*
 * Forwards each call from the guns to a callback held in one shared record, which the setters
 * fill. Installing a callback replaces the earlier one. Bindings made while no callback is
 * installed are dropped, not queued, so the sinks must be in place before the guns bind.
 */
#include "aircraft/weapons/GunSources.h"

#include <utility>

#include "engine/base/StaticState.h"

namespace Game::Airplane::Weapons {

namespace {

struct Sources {
    std::function<void(GunSources::Action)> emptySoundSubscribe;
    std::function<void(GunSources::Action, GunSources::Action, Common::ArrayIndexes&)> subscribe;
    std::function<void(int)> unSubscribe;
    std::function<bool()> fireLocked;
    std::function<bool()> decided;
    GunSources::Action displayStart;
};

Sources& State() {
    // Created on first use, so a setter called during static initialization already finds it.
    static Sources sources;
    return sources;
}

// Assigning a fresh record also releases whatever the old callbacks had captured.
engine::StaticReset reset{[] { State() = Sources{}; }};

}  // namespace

void GunSources::FireEmptySoundSubscribe(Action onPress) {
    // Calling an empty `std::function` throws, hence the test here and in the other forwarders.
    if (State().emptySoundSubscribe) State().emptySoundSubscribe(std::move(onPress));
}

void GunSources::SetFireEmptySoundSubscribe(std::function<void(Action)> sink) {
    State().emptySoundSubscribe = std::move(sink);
}

void GunSources::FireSubscribe(Action press, Action release, Common::ArrayIndexes& positions) {
    // Without a sink `positions` stays as the caller passed it.
    if (State().subscribe) State().subscribe(std::move(press), std::move(release), positions);
}

void GunSources::SetFireSubscribe(std::function<void(Action, Action, Common::ArrayIndexes&)> sink) {
    State().subscribe = std::move(sink);
}

void GunSources::FireUnSubscribe(int index) {
    if (State().unSubscribe) State().unSubscribe(index);
}

void GunSources::SetFireUnSubscribe(std::function<void(int)> sink) { State().unSubscribe = std::move(sink); }

bool GunSources::FireLocked() { return State().fireLocked && State().fireLocked(); }

void GunSources::SetFireLocked(std::function<bool()> source) { State().fireLocked = std::move(source); }

bool GunSources::GameSuccessfulOrFailed() { return State().decided && State().decided(); }

void GunSources::SetGameSuccessfulOrFailed(std::function<bool()> source) { State().decided = std::move(source); }

void GunSources::GunsDisplayStart() {
    if (State().displayStart) State().displayStart();
}

void GunSources::SetGunsDisplayStart(Action start) { State().displayStart = std::move(start); }

}  // namespace Game::Airplane::Weapons
