/*
 * Lets a mission target report its completion once for each unlocking, together with its id.
 */
#include "gameplay/modes/free/MissionBaseObject.h"

#include "engine/scene/FieldCodec.h"

namespace Game::Modes::Free {

void MissionBaseObject::CompleteMission() {
    if (_locked) return;
    // Locked before the signal is raised, so a handler that calls back into this method cannot
    // raise it twice.
    _locked = true;
    onMissionComplete_(missionId);
}

}  // namespace Game::Modes::Free

WL_DEFINE_FIELDS(Game::Modes::Free::MissionBaseObject, engine::Behaviour, missionId)
