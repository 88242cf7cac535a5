/*
 * Shows a floating stick where a finger touches the area and hides it on release. One finger owns
 * the stick at a time: each pointer event passes AcceptsFinger first, then goes on to the knob,
 * whose values come back out through onValueChanged. onControlSet reports when the stick is taken
 * and let go.
 */
#include "gameplay/controls/AreaJoystick.h"

#include "engine/scene/FieldCodec.h"
#include "engine/ui/EventSystem.h"

namespace Game::Controls {

void AreaJoystick::Awake() {
    if (auto* knob = stick.Get()) {
        knob->Initialize(movementRange, [self = engine::Ref<AreaJoystick>(this)](glm::vec2 value) {
            if (auto* area = self.Get()) area->onValueChanged(value);
        });
    }
    // Starts hidden whatever the scene's settings, and also raises onControlSet(false) for
    // handlers already connected.
    DisableStick();
}

void AreaJoystick::DisableStick() {
    _isStickEnabled = false;
    if (auto* group = stickAnchorCanvasGroup.Get()) {
        group->alpha = 0.0f;
        // An invisible group could still catch touches meant for the area, so raycasts go off
        // along with the alpha.
        group->blocksRaycasts = false;
    }
    if (auto* background = backGroundObject.Get()) background->SetActive(true);
    onControlSet(false);
}

void AreaJoystick::EnableStick(const engine::PointerEventData& eventData) {
    if (auto* background = backGroundObject.Get()) background->SetActive(false);
    _isStickEnabled = true;
    heldPointerId_ = eventData.pointerId;
    if (auto* group = stickAnchorCanvasGroup.Get()) {
        group->transform().set_position(glm::vec3(eventData.position, 0.0f));
        group->alpha = 1.0f;
        group->blocksRaycasts = true;
    }
    onControlSet(true);
}

// Finger 1 is refused while finger 0 holds the stick and the event system still knows it. Once
// finger 0 is unknown there, as after a lost release, finger 1 takes over, so the stick cannot
// stay locked.
bool AreaJoystick::AcceptsFinger(const engine::PointerEventData& eventData) {
    if (!_isStickEnabled || eventData.pointerId == heldPointerId_) return true;
    const auto* system = engine::EventSystem::current();
    if (system && system->GetPointerData(heldPointerId_)) return false;
    heldPointerId_ = eventData.pointerId;
    return true;
}

void AreaJoystick::OnPointerDown(engine::PointerEventData& eventData) {
    if (!AcceptsFinger(eventData)) return;
    // The anchor moves to the finger before the knob handles the press.
    if (!_isStickEnabled) EnableStick(eventData);
    if (auto* knob = stick.Get()) knob->OnPointerDown(eventData);
}

void AreaJoystick::OnDrag(engine::PointerEventData& eventData) {
    if (!AcceptsFinger(eventData)) return;
    // A drag can also bring the stick up, for a finger whose press did not enable it.
    if (!_isStickEnabled) EnableStick(eventData);
    if (auto* knob = stick.Get()) knob->OnDrag(eventData);
}

void AreaJoystick::OnPointerUp(engine::PointerEventData& eventData) {
    // Lifting a finger that does not own the stick leaves it in use.
    if (!AcceptsFinger(eventData)) return;
    if (auto* knob = stick.Get()) knob->OnPointerUp(eventData);
    // The check avoids a second onControlSet(false) when the stick is already hidden.
    if (_isStickEnabled) DisableStick();
}

}  // namespace Game::Controls

WL_DEFINE_FIELDS(Game::Controls::AreaJoystick, engine::Behaviour, stick, stickAnchorCanvasGroup, backGroundObject,
                 movementRange)
