/*
 * Registers a getter for this object as the flight display in Awake and clears it in OnDestroy.
 */
#include "gameplay/scenario/FlightRangeDisplay.h"

#include "engine/core/Ref.h"
#include "engine/scene/FieldCodec.h"

namespace Game::Scenario {

using Airplane::Controls::Controllers::FlightDisplay;
using Airplane::Controls::Controllers::IFlightDisplay;

void FlightRangeDisplay::Awake() {
    const engine::Ref<FlightRangeDisplay> self(this);
    // The getter resolves the Ref on each call, so it yields nullptr instead of a dangling pointer
    // once the object is gone.
    FlightDisplay::SetDisplay([self]() -> IFlightDisplay* { return self.Get(); });
}

void FlightRangeDisplay::OnDestroy() { FlightDisplay::SetDisplay(nullptr); }

}  // namespace Game::Scenario

WL_DEFINE_FIELDS(Game::Scenario::FlightRangeDisplay, engine::Behaviour)
