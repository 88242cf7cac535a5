#pragma once
// Puts the arrow to the next airdrome on the player airplane of a company flight, once the airplane is loaded.
#include "engine/core/Routine.h"
#include "engine/scene/Reflection.h"
#include "foundation/common/PrefabInfo.h"
#include "foundation/core/InitializableController.h"
#include "foundation/core/Singleton.h"

namespace Game::Modes {

class CompanyModeController : public Core::Singleton<CompanyModeController>, public Core::InitializableController {
public:
    /// The arrow's template, copied directly (it carries an `AirdromePointerController`).
    Common::PrefabInfo airdromePointerPrefab;

    /// Starts waiting for the airplane.
    void Initialize() override;

    WL_FIELDS(CompanyModeController)

protected:
    void OnDisable() override { MarkDestroyed(); }

private:
    engine::Routine AttachArrow();
};

}  // namespace Game::Modes
