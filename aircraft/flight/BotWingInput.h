#pragma once
// The control-surface input of a computer-flown airplane: control is always applied and the wanted direction is the
// height keeper's for the surface's current world height. It also hands the surface's regulated controller the
// airplane's side, so a mirrored enemy's deflection is flipped.
#include "aircraft/flight/IWingInput.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/scene/Reflection.h"

namespace Game::Airplane::Controls::Controllers {
class SimpleAirplaneController;
}

namespace Game::Airplane::Flight {

class AdvancedWingsController;

class BotWingInput : public engine::Behaviour, public IWingInput {
public:
    bool ControlSet() const override { return true; }
    /// Throws std::logic_error when no airplane controller is found in the parents.
    glm::vec2 Direction() const override;

    WL_FIELDS(BotWingInput)

private:
    mutable engine::Ref<Controls::Controllers::SimpleAirplaneController> controller_;
    mutable engine::Ref<AdvancedWingsController> wings_;
};

}  // namespace Game::Airplane::Flight
