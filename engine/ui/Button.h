#pragma once
// A button: a click (a press and a lift on it, or `Click()`) invokes `onClick` while it is usable.
#include "engine/ui/Selectable.h"
#include "engine/ui/UiEvent.h"

namespace engine {

class Button : public Selectable, public IPointerClickHandler {
public:
    UiEvent<> onClick;

    /// Clicks as the player would: nothing when the button is inactive, disabled or not interactable.
    void Click();
    void OnPointerClick(PointerEventData& eventData) override;

    WL_FIELDS(Button)
};

}  // namespace engine
