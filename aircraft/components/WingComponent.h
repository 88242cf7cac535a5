#pragma once
// A wing of the player's airplane: its damage scales the force of the airplane's fixed surfaces.
//
// Each wing's value starts at 1 and only falls (a stage never raises it); `AirfoilLiftValue` is the mean over the
// registered wings, read by the flight model for the force of the fixed surfaces. A repair returns the value to 1
// before the stages are reset.
#include "aircraft/components/SurfaceValue.h"
#include "engine/scene/Reflection.h"

namespace Game::Airplane::Components {

class WingComponent : public SurfacePart<WingComponent> {
public:
    /// The mean value of the registered parts (1 with none).
    static float AirfoilLiftValue() { return Factor(); }

    void less_30();
    void full_0();

    WL_FIELDS(WingComponent)
    WL_METHODS(WingComponent, SurfacePart<WingComponent>,
               WL_METHOD(WingComponent, less_30),
               WL_METHOD(WingComponent, full_0))

protected:
    void BeforeResetState() override;
};

}  // namespace Game::Airplane::Components
