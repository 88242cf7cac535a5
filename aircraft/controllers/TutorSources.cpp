/*
 * Keeps two replaceable callbacks in one function-local static, which the setters fill and the two
 * query calls use, falling back to a default when a callback is empty.
 */
#include "aircraft/controllers/TutorSources.h"

#include <utility>

#include "engine/base/StaticState.h"

namespace Game::Airplane::Controls::Controllers {

namespace {

struct Sources {
    std::function<bool()> manualCheck;
    std::function<void(engine::GameObject&, engine::GameObject&)> pointer;
};

// Built on first use, so a setter may run during static initialization of another source file.
Sources& State() {
    static Sources sources;
    return sources;
}

// Assigning an empty Sources drops both callbacks along with whatever they captured.
engine::StaticReset reset{[] { State() = Sources{}; }};

}  // namespace

bool TutorSources::ManualCheck() { return State().manualCheck ? State().manualCheck() : true; }

void TutorSources::SetManualCheck(std::function<bool()> check) { State().manualCheck = std::move(check); }

void TutorSources::ShowPointer(engine::GameObject& pointer, engine::GameObject& target) {
    if (State().pointer) State().pointer(pointer, target);
}

void TutorSources::SetPointer(std::function<void(engine::GameObject&, engine::GameObject&)> show) {
    State().pointer = std::move(show);
}

}  // namespace Game::Airplane::Controls::Controllers
