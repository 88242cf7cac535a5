#pragma once
// Anything that the airplane's repair restores (parts, armors, the controller, boosters, effects). The repair calls
// every implementer under the airplane's root, inactive ones included, in hierarchy order.

namespace Game::Airplane {

class IResetState {
public:
    virtual ~IResetState() = default;
    /// Restores the piece; false when it stays as it is (a part the airplane does not use).
    virtual bool ResetState() = 0;
};

}  // namespace Game::Airplane
