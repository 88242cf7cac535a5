#pragma once
// The start-up cloud-save panel: opens by itself only when the cloud copy is ahead of the local progress, and
// lets the start-up go on when the player loads or goes back. Disabled while the start-up waits on it, it goes
// back by itself, so the start-up never hangs.
#include "services/game_service/BaseSaveUiController.h"

namespace Services::GameService {

class AutoSaveUiController : public BaseSaveUiController {
public:
    WL_FIELDS(AutoSaveUiController)

protected:
    void OnInvalidRemote() override { CallHandler(); }
    void OnSettingsEqual() override { CallHandler(); }
    void OnRemoteLess() override { CallHandler(); }
    void OnLocalLess() override;
    void OnPanelDisable() override;
};

}  // namespace Services::GameService
