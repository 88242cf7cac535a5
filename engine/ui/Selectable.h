#pragma once
// The base of widgets the player uses (buttons, toggles, sliders, ...): whether it can be used now, and the
// pointer state a front end would show (pressed, hovered).
//
// Usable (`IsInteractable`) when `interactable` is set and no enabled canvas group above turns interaction off.
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/scene/Reflection.h"
#include "engine/ui/EventInterfaces.h"
#include "engine/ui/Graphic.h"

namespace engine {

class Selectable : public Behaviour,
                   public IPointerDownHandler,
                   public IPointerUpHandler,
                   public IPointerEnterHandler,
                   public IPointerExitHandler {
public:
    bool interactable = true;
    /// The graphic a front end tints for the widget's state.
    Ref<Graphic> targetGraphic;

    bool IsInteractable() const;
    bool isPointerDown() const { return pointerDown_; }
    bool isPointerInside() const { return pointerInside_; }
    /// Makes it the event system's selected object.
    void Select();

    void OnPointerDown(PointerEventData& eventData) override;
    void OnPointerUp(PointerEventData& eventData) override;
    void OnPointerEnter(PointerEventData& eventData) override;
    void OnPointerExit(PointerEventData& eventData) override;

    WL_FIELDS(Selectable)

protected:
    void OnDisable() override;

private:
    bool pointerDown_ = false;
    bool pointerInside_ = false;
};

}  // namespace engine
