#pragma once
// A mission target to destroy: the mission is complete when its enemy armor is destroyed after the set-up.
#include "engine/base/Signal.h"
#include "engine/core/Ref.h"
#include "engine/scene/Reflection.h"
#include "gameplay/modes/free/MissionBaseObject.h"

namespace Game::Fight::Armor {
class EnemyArmorController;
}

namespace Game::Modes::Free {

class MissionKillObject : public MissionBaseObject {
public:
    engine::Ref<Fight::Armor::EnemyArmorController> armorController;

    /// Listens to the armor's destruction, then unlocks. An error naming the object without an armor.
    void Initialize() override;

    WL_FIELDS(MissionKillObject)

protected:
    void OnDestroy() override;

private:
    engine::Signal<>::Id destroyConnection_ = 0;
};

}  // namespace Game::Modes::Free
