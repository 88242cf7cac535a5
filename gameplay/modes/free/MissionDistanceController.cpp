/*
 * Turns each distance update into the kilometres left to a fixed target and writes them to a text,
 * connected to the mode's signal from OnEnable until OnDisable.
 */
#include "gameplay/modes/free/MissionDistanceController.h"

#include <cmath>

#include "engine/scene/FieldCodec.h"
#include "engine/ui/Text.h"
#include "foundation/common/NumberFormat.h"
#include "gameplay/modes/free/DistanceReadOut.h"
#include "gameplay/modes/free/FreeModeController.h"

namespace Game::Modes::Free {

namespace {

using Common::Extensions::ToDistanceString;
using namespace ReadOut;

}  // namespace

void MissionDistanceController::UpdateDistance(float distance) {
    // The value grows again once the target is passed: target 3, flown 4.5 gives 1.5.
    distanceToObject_ = std::fabs(_objectPosition - distance);
    SetText(distanceToObjectText, ToDistanceString(distanceToObject_, 2));
}

void MissionDistanceController::OnEnable() {
    // An id of 0 means not connected; the check prevents a second connection.
    if (connection_ == 0) connection_ = Follow(this);
}

void MissionDistanceController::OnDisable() { StopFollowing(connection_); }

}  // namespace Game::Modes::Free

WL_DEFINE_FIELDS(Game::Modes::Free::MissionDistanceController, engine::Behaviour, distanceToObjectText)
