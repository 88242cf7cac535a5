#pragma once
// The free flight's mission card: one description object per mission, of which the set-up one is shown. The
// menu's card derives from it.
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/scene/Reflection.h"

namespace engine {
class GameObject;
}

namespace Game::Modes::Free::UI {

class MissionUiController : public engine::Behaviour {
public:
    std::vector<engine::Ref<engine::GameObject>> missionObjectsList;
    /// When set, disabling the card hides its description.
    bool b_Clear = true;

    /// Hides the description shown before and shows the one of `index` (clamped to the list).
    virtual void SetUp(int index);
    /// Hides the shown description and forgets it.
    virtual void Dispose();
    engine::GameObject* ActiveMission() const { return _activeMission.Get(); }

    WL_FIELDS(MissionUiController)

protected:
    void OnDisable() override;

private:
    engine::Ref<engine::GameObject> _activeMission;
};

}  // namespace Game::Modes::Free::UI
