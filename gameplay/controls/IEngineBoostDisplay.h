#pragma once
// What the engine-boost button drives on the flight display (`UIController::BoostEngine_Set` / `BoostEngine_Drop`):
// the display implements it; the flight controls find the scene's one when they start.

namespace Game::Controls {

class IEngineBoostDisplay {
public:
    virtual ~IEngineBoostDisplay() = default;
    /// The finger went down on the engine-boost button.
    virtual void BoostEngine_Set() = 0;
    /// The finger lifted.
    virtual void BoostEngine_Drop() = 0;
};

}  // namespace Game::Controls
