#include "services/game_service/AutoSaveUiController.h"

#include "engine/scene/FieldCodec.h"

namespace Services::GameService {

void AutoSaveUiController::OnLocalLess() {
    AddBackListener();
    SuccessPanelOpen(&gameObject());
}

void AutoSaveUiController::OnPanelDisable() {
    // the start-up waits for this panel: closing it any other way counts as "back"
    CallHandler();
}

}  // namespace Services::GameService

WL_DEFINE_FIELDS(Services::GameService::AutoSaveUiController, Services::GameService::BaseSaveUiController)
