#pragma once
// The damage model of a computer-flown airplane as its hub sees it: bound once to the airplane's armor, it reports
// the engine factor that the airplane's thrust multiplies in.
#include "engine/base/Signal.h"

namespace Game::Fight::Armor {
class ISimpleArmor;
}

namespace Game::Airplane::Components {

class ISimpleComponent {
public:
    virtual ~ISimpleComponent() = default;

    /// The engine factor (1 when bound, 0.1 once the engine is lost).
    engine::Signal<float> onEngineForceChange;

    /// Binds the armor whose hit points the damage model follows.
    virtual void Initialize(Fight::Armor::ISimpleArmor& armor) = 0;
};

}  // namespace Game::Airplane::Components
