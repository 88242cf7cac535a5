/*
 * Hides the panel's own object and then lifts the pause that TutorialAController set, provided the
 * airplane's hub exists.
 */
#include "gameplay/tutorials/TutorialPanel.h"

#include "aircraft/controllers/MainAirplaneControlHelper.h"
#include "engine/core/GameObject.h"
#include "engine/scene/FieldCodec.h"

namespace Game::Tutorials {

void TutorialPanel::Close() {
    gameObject().SetActive(false);
    if (auto* hub = Airplane::Controls::Controllers::MainAirplaneControlHelper::Instance()) hub->SetIsPaused(false);
}

}  // namespace Game::Tutorials

WL_DEFINE_FIELDS(Game::Tutorials::TutorialPanel, engine::Behaviour)
