/*
 * Collects reset callbacks in one list, which stays filled after a run.
 */
#include "engine/base/StaticState.h"

#include <vector>

namespace engine {
namespace {
// Built on first call, so static initialisers in other source files can register early.
std::vector<std::function<void()>>& Resets() {
    static std::vector<std::function<void()>> resets;
    return resets;
}
}  // namespace

void StaticState::Register(std::function<void()> reset) { Resets().push_back(std::move(reset)); }

void StaticState::ResetAll() {
    for (auto& reset : Resets()) reset();
}

}  // namespace engine
