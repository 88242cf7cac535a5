#include "gameplay/modes/pilot_school/GlissadeController.h"

#include "engine/core/GameObject.h"
#include "engine/scene/FieldCodec.h"

namespace Game::Modes::PilotSchool {

void GlissadeController::Start() { StartCoroutine(ShowPoints()); }

engine::Routine GlissadeController::ShowPoints() {
    // By index: a handle copied out of the list stays valid, whatever happens to the list while the routine waits.
    for (std::size_t i = 0; i < points.size(); ++i) {
        if (auto* point = points[i].Get()) point->SetActive(true);
        co_await engine::WaitForSeconds(kMarkDelay);
    }
}

}  // namespace Game::Modes::PilotSchool

WL_DEFINE_FIELDS(Game::Modes::PilotSchool::GlissadeController, engine::Behaviour, points)
