#pragma once
// The elevator control of the player's airplane: its damage caps how far the regulator may deflect the elevator.
//
// The value starts at 1 and only falls (a stage never raises it); `TractiveEffortValue` is the mean over the
// registered elevator controls, read by the elevator regulator as its output cap. A repair returns the value to 1
// after the stages are reset.
#include "aircraft/components/SurfaceValue.h"
#include "engine/scene/Reflection.h"

namespace Game::Airplane::Components {

class ElevatorControlComponent : public SurfacePart<ElevatorControlComponent> {
public:
    /// The mean value of the registered parts (1 with none).
    static float TractiveEffortValue() { return Factor(); }

    void Slide();
    void Slide_less_50();
    void full_0();

    WL_FIELDS(ElevatorControlComponent)
    WL_METHODS(ElevatorControlComponent, SurfacePart<ElevatorControlComponent>,
               WL_METHOD(ElevatorControlComponent, Slide),
               WL_METHOD(ElevatorControlComponent, Slide_less_50),
               WL_METHOD(ElevatorControlComponent, full_0))

protected:
    void AfterResetState() override;
};

}  // namespace Game::Airplane::Components
