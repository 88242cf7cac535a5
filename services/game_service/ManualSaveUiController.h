#pragma once
// The cloud-save panel the player opens from the menu: asks for a cloud load, shows a loading page, then the
// success page (the cloud copy is ahead) or the failure page (no sign-in, no answer within `TIME_AWAIT` seconds
// of game time, or a copy that is not ahead). An answer after the time-out is still compared and may replace the
// failure page by the success page.
#include <array>

#include "engine/core/Routine.h"
#include "services/game_service/BaseSaveUiController.h"

namespace Services::GameService {

class ManualSaveUiController : public BaseSaveUiController {
public:
    static constexpr float TIME_AWAIT = 10.0f;

    engine::Ref<engine::GameObject> loadingPanel;
    engine::Ref<engine::GameObject> failLoadPanel;
    engine::Ref<engine::GameObject> successLoadPanel;
    WL_FIELDS(ManualSaveUiController)
    // The menu's cloud button opens the panel (a persistent call of scene data).
    WL_METHODS(ManualSaveUiController, BaseSaveUiController, WL_METHOD(ManualSaveUiController, Show))

    /// Opens the panel, which asks for the cloud copy.
    void Show() { gameObject().SetActive(true); }
    void OnFail();

protected:
    void OnEnable() override;
    void OnInvalidRemote() override { OnFail(); }
    void OnSettingsEqual() override { OnFail(); }
    void OnRemoteLess() override { OnFail(); }
    void OnLocalLess() override;
    void OnPanelDisable() override;

private:
    std::array<engine::GameObject*, 3> Pages() const;
    engine::Routine LoadingRoutine();
    engine::Coroutine loading_;
};

}  // namespace Services::GameService
