#pragma once
// The escort flight's controller: brings up the friendly airplane that the player guards. The scene refuses the
// escort launch before its containers start, so in a running game this never gets further than its registration.
#include "engine/scene/Reflection.h"
#include "foundation/common/PrefabInfo.h"
#include "foundation/core/InitializableController.h"
#include "foundation/core/Singleton.h"

namespace Game::Modes {

class SaveMissionController : public Core::Singleton<SaveMissionController>, public Core::InitializableController {
public:
    /// The friendly airplane; its stored position (world units) is where it starts.
    Common::PrefabInfo loadAirplane;

    /// Loads the friend; once it has arrived it is created under this object and set flying as a friend.
    void Initialize() override;

    WL_FIELDS(SaveMissionController)

protected:
    void OnDisable() override { MarkDestroyed(); }
};

}  // namespace Game::Modes
