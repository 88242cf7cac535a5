/*
 * Keeps the two callbacks behind the static accessors in one shared object. Each query calls the
 * stored callback again instead of caching its answer, and an empty callback reads as nullptr or
 * false.
 */
#include "aircraft/controllers/PlayerAirplane.h"

#include <utility>

#include "engine/base/StaticState.h"

namespace Game::Airplane::Controls::Controllers {

namespace {

struct Sources {
    std::function<IPlayerAirplaneHub*()> hub;
    std::function<bool()> isLoaded;
};

// Built on first use, so a caller running during static initialisation finds it constructed.
Sources& State() {
    static Sources sources;
    return sources;
}

engine::StaticReset reset{[] { State() = Sources{}; }};

}  // namespace

IPlayerAirplaneHub* PlayerAirplane::Hub() { return State().hub ? State().hub() : nullptr; }

void PlayerAirplane::SetHub(std::function<IPlayerAirplaneHub*()> source) { State().hub = std::move(source); }

bool PlayerAirplane::IsLoaded() { return State().isLoaded && State().isLoaded(); }

void PlayerAirplane::SetIsLoaded(std::function<bool()> source) { State().isLoaded = std::move(source); }

}  // namespace Game::Airplane::Controls::Controllers
