/*
 * Forwards a checkpoint flag through two installed callbacks that are replaced as a pair. With no
 * callback set, reading gives false and clearing does nothing.
 */
#include "gameplay/scenario/CheckPointSources.h"

#include <utility>

#include "engine/base/StaticState.h"

namespace Game::Scenario {

namespace {

struct Sources {
    std::function<bool()> read;
    std::function<void()> clear;
};

// Function-local, so the callbacks are constructed on first use, whatever the order of static
// initialization.
Sources& State() {
    static Sources sources;
    return sources;
}

engine::StaticReset reset{[] { State() = {}; }};

}  // namespace

bool CheckPointSources::NewCheckPointAchieved() { return State().read && State().read(); }

void CheckPointSources::ClearNewCheckPointAchieved() {
    if (State().clear) State().clear();
}

void CheckPointSources::SetNewCheckPointAchieved(std::function<bool()> read, std::function<void()> clear) {
    State() = {std::move(read), std::move(clear)};
}

}  // namespace Game::Scenario
