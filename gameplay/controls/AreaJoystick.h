#pragma once
// The floating flight stick: a touch area that shows the stick under the finger where it goes down, steers with the
// knob while the finger drags, and hides the stick again when the finger lifts.
//
// The finger that shows the stick holds it until it lifts: another finger's down, drag and up in the area leave the
// stick alone, so a second touch can neither move the knob's origin nor let go of the stick.
#include <glm/vec2.hpp>

#include "engine/base/Signal.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/scene/Reflection.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/EventInterfaces.h"
#include "gameplay/controls/OnScreenStick.h"

namespace Game::Controls {

class AreaJoystick : public engine::Behaviour,
                     public engine::IPointerDownHandler,
                     public engine::IDragHandler,
                     public engine::IPointerUpHandler {
public:
    /// True when a finger starts holding the stick, false when it lets go.
    engine::Signal<bool> onControlSet;
    /// The stick vector, of length at most 1; (0, 0) when the finger lifts.
    engine::Signal<glm::vec2> onValueChanged;

    engine::Ref<OnScreenStick> stick;
    /// The group of the stick graphics; its rectangle is the stick's anchor.
    engine::Ref<engine::CanvasGroup> stickAnchorCanvasGroup;
    /// Shown while no finger holds the stick.
    engine::Ref<engine::GameObject> backGroundObject;
    /// The knob's travel, in canvas units.
    float movementRange = 150.0f;

    bool IsStickEnabled() const { return _isStickEnabled; }

    void OnPointerDown(engine::PointerEventData& eventData) override;
    void OnDrag(engine::PointerEventData& eventData) override;
    void OnPointerUp(engine::PointerEventData& eventData) override;

    WL_FIELDS(AreaJoystick)

protected:
    void Awake() override;

private:
    void EnableStick(const engine::PointerEventData& eventData);
    void DisableStick();

    /// False for another finger's event while the finger holding the shown stick is down; a holder whose lift
    /// never reached the area (it was switched off meanwhile) hands the stick to the finger of the event.
    bool AcceptsFinger(const engine::PointerEventData& eventData);

    bool _isStickEnabled = false;
    int heldPointerId_ = 0;
};

}  // namespace Game::Controls
