/*
 * Supplies the pointer base class with its target, the transform of the instructor airplane held
 * by tutorial B's controller.
 */
#include "gameplay/tutorials/TutorPointerController.h"

#include "aircraft/controllers/TutorAirplaneController.h"
#include "engine/core/Transform.h"
#include "engine/scene/FieldCodec.h"
#include "gameplay/tutorials/TutorialBController.h"

namespace Game::Tutorials {

// Either the tutorial or its instructor may be absent; null then means there is nothing to point
// at.
engine::Transform* TutorPointerController::SetUpTarget() {
    auto* tutorial = TutorialBController::Instance();
    auto* tutor = tutorial ? tutorial->TutorController() : nullptr;
    return tutor ? &tutor->transform() : nullptr;
}

}  // namespace Game::Tutorials

WL_DEFINE_FIELDS(Game::Tutorials::TutorPointerController, Game::Display::BasePointerController,
                 ("IsDistanceAppropriate", isDistanceAppropriate_))
