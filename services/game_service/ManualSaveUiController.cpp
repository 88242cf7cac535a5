/*
 * Drives the three pages of the panel as one selection: the index given to `SetActive` follows the
 * order of `Pages()`, so 0 is loading, 1 failure, 2 success, and -1 selects none. `loading_` holds
 * the running time-out and is emptied when the wait ends, when a newer copy arrives or when the
 * panel closes.
 */
#include "services/game_service/ManualSaveUiController.h"

#include "engine/scene/FieldCodec.h"
#include "foundation/common/ObjectExtensions.h"
#include "foundation/settings/MainSettingsManager.h"

namespace Services::GameService {

std::array<engine::GameObject*, 3> ManualSaveUiController::Pages() const {
    return {loadingPanel.Get(), failLoadPanel.Get(), successLoadPanel.Get()};
}

void ManualSaveUiController::OnEnable() {
    // When the request returns false no wait starts, so the failure page appears at once.
    if (Settings::MainSettingsManager::OnCloudLoadRequest()) loading_ = StartCoroutine(LoadingRoutine());
    else OnFail();
    AddBackListener();
}

engine::Routine ManualSaveUiController::LoadingRoutine() {
    Common::Extensions::SetActive(Pages(), 0);
    co_await engine::WaitForSeconds(TIME_AWAIT);
    // Cleared before `OnFail`, so a late `OnLocalLess` finds no routine to stop.
    loading_ = {};
    OnFail();
}

void ManualSaveUiController::OnFail() {
    Common::Extensions::SetActive(Pages(), 1);
    CallHandler();
}

void ManualSaveUiController::OnLocalLess() {
    Common::Extensions::SetActive(Pages(), -1);
    if (loading_) StopCoroutine(std::exchange(loading_, {}));
    SuccessPanelOpen(successLoadPanel.Get());
}

void ManualSaveUiController::OnPanelDisable() {
    StopAllCoroutines();
    loading_ = {};
    Common::Extensions::SetActive(Pages(), -1);
}

}  // namespace Services::GameService

WL_DEFINE_FIELDS(Services::GameService::ManualSaveUiController, Services::GameService::BaseSaveUiController,
                 loadingPanel, failLoadPanel, successLoadPanel)
