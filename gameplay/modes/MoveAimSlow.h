#pragma once
// Moves the air-defence sight by the aiming stick's knob, 60 times a second of game time: the knob's local offset
// / 110 along the sight's own axes, then the sight's world x and y are kept within the screen less the margins
// (at the sight's depth as the camera sees it when it starts) and its z is set to 0.
#include <glm/vec2.hpp>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/scene/Reflection.h"
#include "engine/ui/RectTransform.h"

namespace Game::Modes {

class MoveAimSlow : public engine::Behaviour {
public:
    /// Knob units per world unit of sight movement per tick.
    static constexpr float kKnobDivisor = 110.0f;
    static constexpr float kTickPeriod = 1.0f / 60.0f;

    /// Screen margins in pixels at the bottom left and the top right; world positions of the limits once started.
    glm::vec2 minClamp{0.0f};
    glm::vec2 maxClamp{0.0f};
    /// The aiming stick's knob.
    engine::Ref<engine::RectTransform> Joystick;

    void Tick();

    WL_FIELDS(MoveAimSlow)
    WL_METHODS(MoveAimSlow, engine::Behaviour, WL_METHOD(MoveAimSlow, Tick))

protected:
    void Start() override;
};

}  // namespace Game::Modes
