/*
 * Keeps two independent callbacks, one for pairing guns and one for restoring ammunition, and runs
 * each on request.
 */
#include "aircraft/controllers/GunGroups.h"

#include <utility>

#include "engine/base/StaticState.h"

namespace Game::Airplane::Controls::Controllers {

namespace {

struct Hooks {
    std::function<void()> pairing;
    std::function<void()> restore;
};

Hooks& State() {
    static Hooks hooks;
    return hooks;
}

// Both hooks are dropped together, so they have to be set again before a later call has any
// effect.
engine::StaticReset reset{[] { State() = Hooks{}; }};

}  // namespace

void GunGroups::CreatePairs() {
    if (State().pairing) State().pairing();
}

void GunGroups::SetPairing(std::function<void()> pairing) { State().pairing = std::move(pairing); }

void GunGroups::RestoreAmmunition() {
    if (State().restore) State().restore();
}

void GunGroups::SetAmmunitionRestore(std::function<void()> restore) { State().restore = std::move(restore); }

}  // namespace Game::Airplane::Controls::Controllers
