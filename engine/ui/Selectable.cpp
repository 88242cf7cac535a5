/*
 * Keeps the pressed and hovered state of widgets and gates their use, and also holds Button's
 * click handling. A press counts only while the widget is interactable, and then selects it too.
 */
#include "engine/ui/Selectable.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/EventSystem.h"
#include "engine/scene/FieldCodec.h"

namespace engine {

bool Selectable::IsInteractable() const { return interactable && CanvasGroup::AllowsInteraction(gameObject()); }

void Selectable::Select() {
    if (auto* system = EventSystem::current()) system->SetSelectedGameObject(&gameObject());
}

void Selectable::OnPointerDown(PointerEventData& /*eventData*/) {
    if (!IsInteractable()) return;
    pointerDown_ = true;
    Select();
}
// Not gated like the press, so the state clears even if the widget was locked while held down.
void Selectable::OnPointerUp(PointerEventData& /*eventData*/) { pointerDown_ = false; }
void Selectable::OnPointerEnter(PointerEventData& /*eventData*/) { pointerInside_ = true; }
void Selectable::OnPointerExit(PointerEventData& /*eventData*/) { pointerInside_ = false; }

// Otherwise a widget disabled under the pointer could come back still pressed or hovered.
void Selectable::OnDisable() {
    pointerDown_ = false;
    pointerInside_ = false;
}

// Pointer clicks and calls from code pass the same check.
void Button::Click() {
    if (!isActiveAndEnabled() || !IsInteractable()) return;
    onClick.Invoke();
}

void Button::OnPointerClick(PointerEventData& /*eventData*/) { Click(); }

}  // namespace engine

WL_DEFINE_FIELDS(engine::Selectable, engine::Behaviour, interactable, targetGraphic)
