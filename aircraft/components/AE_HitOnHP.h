#pragma once
// One damage stage of a part: a handler name, the hit-point fraction at or below which the stage applies, and what
// applying it shows (a pop-up text, effects, a debris template). The order of a part's stages is designer data and
// decides the selection (see BaseComponent.h).
#include <string>
#include <vector>

#include "aircraft/controllers/IFxManager.h"
#include "engine/scene/Reflection.h"
#include "foundation/common/PrefabInfo.h"

namespace Game::Airplane::Components {

struct AE_HitOnHP {
    /// The handler method of its part, called by name.
    std::string procedurename;
    /// Hit-point fraction (0 to 1, or above) at or below which the stage applies.
    float critical_value = 0.0f;
    /// Debris or effect template, loaded and placed the first time the stage's effects run.
    Common::PrefabInfo prefubinfo;
    /// Pop-up text id; empty for none.
    std::string damageTextID;
    std::vector<Controls::Controllers::FX_Types> fx_effects;

    // Run-time state (not designer data).
    /// Selected since the last reset.
    bool IsAchieved = false;
    /// Template requested since the last reset.
    bool IsPrefabLoaded = false;

    const std::string& ProcedureName() const { return procedurename; }
    float CriticalValue() const { return critical_value; }
    Common::PrefabInfo& PrefabInfo() { return prefubinfo; }
    const std::string& DamageTextID() const { return damageTextID; }
    const std::vector<Controls::Controllers::FX_Types>& FxEffects() const { return fx_effects; }

    void ResetState() {
        IsAchieved = false;
        IsPrefabLoaded = false;
    }

    WL_FIELDS(AE_HitOnHP)
};

}  // namespace Game::Airplane::Components
