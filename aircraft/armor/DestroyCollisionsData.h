#pragma once
// One crash stage of a crash sensor: the contact intensity at and above which it applies and what it shows.
#include <string>
#include <vector>

#include "aircraft/controllers/IFxManager.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/scene/Reflection.h"
#include "foundation/common/PrefabInfo.h"

namespace Game::Fight::Armor {

struct DestroyCollisionsData {
    /// The intensity (see AE_OnCollideWithObjects) at and above which the stage applies.
    float delta = 0.0f;
    /// The template shown when the stage applies.
    Common::PrefabInfo destroyPref;
    /// Those that are IAfterEffect are destroyed with the stage.
    std::vector<engine::Ref<engine::Behaviour>> callDestroyComponents;
    /// A damage pop-up; empty for none.
    std::string damageTextID;
    std::vector<::Game::Airplane::Controls::Controllers::FX_Types> fx_effects;

    Common::PrefabInfo& DestroyPref() { return destroyPref; }
    const std::string& DamageTextID() const { return damageTextID; }
    const std::vector<::Game::Airplane::Controls::Controllers::FX_Types>& FX_effects() const { return fx_effects; }
    bool IsCritical(float sqrDelta) const { return sqrDelta >= delta; }

    WL_FIELDS(DestroyCollisionsData)
};

}  // namespace Game::Fight::Armor
