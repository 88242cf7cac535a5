#pragma once
// The knob of the floating flight stick. A drag moves it from its rest position by at most `_movementRange` canvas
// units and reports the offset scaled to a vector of length at most 1; lifting the finger snaps it back and reports
// (0, 0). The area around it (`AreaJoystick`) forwards its pointer events here.
#include <functional>

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include "engine/core/Component.h"
#include "engine/scene/Reflection.h"
#include "engine/ui/EventInterfaces.h"

namespace Game::Controls {

class OnScreenStick : public engine::Behaviour,
                      public engine::IPointerDownHandler,
                      public engine::IDragHandler,
                      public engine::IPointerUpHandler {
public:
    using ValueAction = std::function<void(glm::vec2)>;

    /// Takes the travel (canvas units) and the receiver of the stick vector; records the current anchored position
    /// as the rest position.
    void Initialize(float movementRange, ValueAction changeValueAction);

    void OnPointerDown(engine::PointerEventData& eventData) override;
    void OnDrag(engine::PointerEventData& eventData) override;
    void OnPointerUp(engine::PointerEventData& eventData) override;

    float MovementRange() const { return _movementRange; }
    glm::vec3 StartPosition() const { return _startPos; }

    WL_FIELDS(OnScreenStick)

private:
    bool LocalPoint(const engine::PointerEventData& eventData, glm::vec2& local) const;
    void Report(glm::vec2 value) const;

    float _movementRange = 150.0f;
    ValueAction _changeValueAction;
    glm::vec3 _startPos{0.0f};
    glm::vec2 _pointerDownPos{0.0f};
};

}  // namespace Game::Controls
