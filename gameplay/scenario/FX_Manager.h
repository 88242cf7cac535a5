#pragma once
// An airplane's fire and explosion effects, each shown once until a repair allows it again. An effect's template
// loads asynchronously; its instance is created under the parent its load transform names.
#include <array>
#include <vector>

#include "aircraft/components/IResetState.h"
#include "aircraft/controllers/IFxManager.h"
#include "engine/core/Component.h"
#include "engine/scene/Reflection.h"
#include "foundation/common/PrefabInfo.h"

namespace Game::Scenario {

class FX_Manager : public engine::Behaviour,
                   public Airplane::Controls::Controllers::IFxManager,
                   public Airplane::IResetState {
public:
    using FX_Types = Airplane::Controls::Controllers::FX_Types;

    /// The effect templates by `FX_Types` value (designer-set); a missing entry shows nothing.
    std::vector<Common::PrefabInfo> effects;

    void Invoke(FX_Types type, EffectCreated created) override;
    /// Allows every effect once more; true.
    bool ResetState() override;
    bool WasCalled(FX_Types type) const { return _calledEffects[static_cast<std::size_t>(type)]; }

    WL_FIELDS(FX_Manager)

private:
    std::array<bool, 3> _calledEffects{};
};

}  // namespace Game::Scenario
