/*
 * Loads an airplane template asynchronously and brings it up as a friend. Initialize only starts
 * the load; its callback creates the airplane under this object and passes the start position on
 * to the airplane's own controller.
 */
#include "gameplay/modes/SaveMissionController.h"

#include "aircraft/controllers/SimpleAirplaneController.h"
#include "engine/core/GameObject.h"
#include "engine/platform/Log.h"
#include "engine/scene/FieldCodec.h"
#include "engine/scene/Instantiate.h"
#include "foundation/common/AsyncLoader.h"

namespace Game::Modes {

using Airplane::Controls::Controllers::SimpleAirplaneController;
using Airplane::Controls::Controllers::SimpleAirplaneTypes;

void SaveMissionController::Initialize() {
    // The load may finish after this component is gone, so the callback keeps a Ref and looks it
    // up again instead of using a raw pointer.
    const engine::Ref<SaveMissionController> self(this);
    Common::AsyncLoader::Load(
        [self](engine::TemplatePtr loaded) {
            auto* controller = self.Get();
            if (!controller || !loaded) return;
            const glm::vec3 at = controller->loadAirplane.TransformInfo.position;
            // glm takes w first, so (1, 0, 0, 0) is the identity rotation: the friend starts
            // unrotated.
            engine::GameObject* friendAirplane =
                engine::Instantiate(loaded, at, glm::quat(1.0f, 0.0f, 0.0f, 0.0f), &controller->gameObject());
            auto* flight = friendAirplane->GetComponentInChildren<SimpleAirplaneController>(true);
            if (!flight) {
                engine::Log::Error("Escort " + controller->Path() + ": " + controller->loadAirplane.FullName() +
                                   " has no airplane controller");
                return;
            }
            // Initialize raises the controller's onInitialize and marks it initialized.
            flight->Initialize({SimpleAirplaneTypes::Friend, {at.x, at.y}});
        },
        loadAirplane, engine::Ref<engine::Object>(this));
}

}  // namespace Game::Modes

WL_DEFINE_FIELDS(Game::Modes::SaveMissionController, Core::Singleton<Game::Modes::SaveMissionController>, sortId,
                 loadAirplane)
