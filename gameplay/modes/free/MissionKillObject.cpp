/*
 * Completes a mission when the target's armor is destroyed: Initialize ties the armor's signal to
 * CompleteMission and then unlocks the target.
 */
#include "gameplay/modes/free/MissionKillObject.h"

#include "aircraft/armor/EnemyArmorController.h"
#include "engine/platform/Log.h"
#include "engine/scene/FieldCodec.h"

namespace Game::Modes::Free {

void MissionKillObject::Initialize() {
    auto* armor = armorController.Get();
    // Returning here skips the base Initialize, so a target without armor stays locked.
    if (!armor) {
        engine::Log::Error("Mission target " + Path() + " has no armor to destroy");
        return;
    }
    // A repeated Initialize keeps the existing connection and just unlocks the target again.
    if (destroyConnection_ == 0) {
        const engine::Ref<MissionKillObject> self(this);
        destroyConnection_ = armor->onDestroy.Connect([self] {
            if (auto* target = self.Get()) target->CompleteMission();
        });
    }
    MissionBaseObject::Initialize();
}

void MissionKillObject::OnDestroy() {
    // The armor may already be gone, in which case there is nothing to disconnect from.
    if (auto* armor = armorController.Get(); armor && destroyConnection_ != 0)
        armor->onDestroy.Disconnect(destroyConnection_);
    destroyConnection_ = 0;
}

}  // namespace Game::Modes::Free

WL_DEFINE_FIELDS(Game::Modes::Free::MissionKillObject, Game::Modes::Free::MissionBaseObject, armorController)
