/*
 * Hands out the flight display by asking the registered source on each call, so no pointer is kept
 * here between calls.
 */
#include "aircraft/controllers/FlightDisplay.h"

#include <utility>

#include "engine/base/StaticState.h"

namespace Game::Airplane::Controls::Controllers {

namespace {

std::function<IFlightDisplay*()>& Source() {
    static std::function<IFlightDisplay*()> source;
    return source;
}

engine::StaticReset reset{[] { Source() = nullptr; }};

}  // namespace

IFlightDisplay* FlightDisplay::Display() { return Source() ? Source()() : nullptr; }

void FlightDisplay::SetDisplay(std::function<IFlightDisplay*()> source) { Source() = std::move(source); }

}  // namespace Game::Airplane::Controls::Controllers
