/*
 * Answers a bomb press by raising a counter and writing a log line; no object is created.
 */
#include "gameplay/scenario/FlightRangeBombs.h"

#include "engine/platform/Log.h"
#include "engine/scene/FieldCodec.h"

namespace Game::Scenario {

void FlightRangeBombs::CreateBomb() {
    ++drops;
    engine::Log::Info("FlightRange: bomb button pressed (no bombs on the range)");
}

}  // namespace Game::Scenario

WL_DEFINE_FIELDS(Game::Scenario::FlightRangeBombs, engine::Behaviour)
