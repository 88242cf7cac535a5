/*
 * Relays crash and diving-speed notices to actions installed from outside. The four slots are
 * independent of each other, and each setter replaces its slot's earlier action.
 */
#include "aircraft/armor/CrashSources.h"

#include <utility>

#include "engine/base/StaticState.h"

namespace Game::Fight::Armor {

namespace {

struct Sources {
    CrashSources::Action damage, crash, catchDiving, fixDiving;
};

Sources& State() {
    static Sources sources;
    return sources;
}

// Empties all four slots together; until they are set again, the notices do nothing.
engine::StaticReset reset{[] { State() = Sources{}; }};

// Calling an empty std::function throws, so a slot that is not set is skipped here.
void Run(const CrashSources::Action& action) {
    if (action) action();
}

}  // namespace

void CrashSources::DamageAirplane() { Run(State().damage); }
void CrashSources::SetDamageAirplane(Action action) { State().damage = std::move(action); }
void CrashSources::CrashAirplane() { Run(State().crash); }
void CrashSources::SetCrashAirplane(Action action) { State().crash = std::move(action); }
void CrashSources::CatchDivingSpeed() { Run(State().catchDiving); }
void CrashSources::SetCatchDivingSpeed(Action action) { State().catchDiving = std::move(action); }
void CrashSources::FixDivingSpeed() { Run(State().fixDiving); }
void CrashSources::SetFixDivingSpeed(Action action) { State().fixDiving = std::move(action); }

}  // namespace Game::Fight::Armor
