#pragma once
// The airplane's repair, on its root: every piece under the root that a repair restores (`IResetState`), inactive
// ones included, is reset in hierarchy order.
#include "aircraft/components/IResetState.h"
#include "engine/core/Component.h"
#include "engine/scene/Reflection.h"

namespace Game::Airplane::Controls::Controllers {

class ResetStateController : public engine::Behaviour, public IResetState {
public:
    /// Resets every implementer among the root's children (not itself); true.
    bool ResetState() override;

    WL_FIELDS(ResetStateController)
};

}  // namespace Game::Airplane::Controls::Controllers
