#include "aircraft/controllers/ResetStateController.h"

#include "engine/core/GameObject.h"
#include "engine/scene/FieldCodec.h"

namespace Game::Airplane::Controls::Controllers {

bool ResetStateController::ResetState() {
    // A destroyed part keeps its object switched off, so the repair must reach inactive objects too.
    for (auto* piece : GetComponentsInChildren<IResetState>(true)) {
        if (piece != this) piece->ResetState();
    }
    return true;
}

}  // namespace Game::Airplane::Controls::Controllers

WL_DEFINE_FIELDS(Game::Airplane::Controls::Controllers::ResetStateController, engine::Behaviour)
