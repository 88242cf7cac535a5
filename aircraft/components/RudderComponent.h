#pragma once
// A rudder of the player's airplane: its damage scales the force of the airplane's rotatable surface.
//
// Each rudder's value starts at 1 and only falls (a stage never raises it); `AirfoilLiftValue` is the mean over the
// registered rudders, read by the flight model for the force of the rotatable surface. A repair returns the value
// to 1 before the stages are reset.
#include "aircraft/components/SurfaceValue.h"
#include "engine/scene/Reflection.h"

namespace Game::Airplane::Components {

class RudderComponent : public SurfacePart<RudderComponent> {
public:
    /// The mean value of the registered parts (1 with none).
    static float AirfoilLiftValue() { return Factor(); }

    void Slide();
    void Slide_less_50();
    void full_0();

    WL_FIELDS(RudderComponent)
    WL_METHODS(RudderComponent, SurfacePart<RudderComponent>,
               WL_METHOD(RudderComponent, Slide),
               WL_METHOD(RudderComponent, Slide_less_50),
               WL_METHOD(RudderComponent, full_0))

protected:
    void BeforeResetState() override;
};

}  // namespace Game::Airplane::Components
