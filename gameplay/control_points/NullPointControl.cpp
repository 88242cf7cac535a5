/*
 * Registers the start area's flag and completion under names that differ from their C++ members.
 */
#include "gameplay/control_points/NullPointControl.h"

#include "engine/scene/FieldCodec.h"

WL_DEFINE_FIELDS(Game::ControlPoints::NullPointControl, engine::Behaviour, ("AirdromeFlag", airdromeFlag),
                 ("Completion", completion))
