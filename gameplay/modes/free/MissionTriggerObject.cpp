/*
 * Completes the mission on a trigger contact; the entering collider is ignored, so this code
 * filters nothing out.
 */
#include "gameplay/modes/free/MissionTriggerObject.h"

#include "engine/scene/FieldCodec.h"

namespace Game::Modes::Free {

void MissionTriggerObject::OnTriggerEnter2D(engine::Collider2D&) { CompleteMission(); }

}  // namespace Game::Modes::Free

WL_DEFINE_FIELDS(Game::Modes::Free::MissionTriggerObject, Game::Modes::Free::MissionBaseObject)
