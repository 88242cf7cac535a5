#pragma once
// An on/off switch. A click flips it while it is usable. `onValueChanged` runs only when the state changes through
// `set_isOn` (or a click); `SetIsOnWithoutNotify` changes it silently. `graphic` (the checkmark) is shown while on.
#include "engine/core/Ref.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/UiEvent.h"

namespace engine {

class Toggle : public Selectable, public IPointerClickHandler {
public:
    UiEvent<bool> onValueChanged;
    Ref<Graphic> graphic;

    bool isOn() const { return isOn_; }
    void set_isOn(bool value);
    void SetIsOnWithoutNotify(bool value);

    void OnPointerClick(PointerEventData& eventData) override;

    // Loading sets the state silently.
    WL_FIELDS(Toggle)

protected:
    void OnEnable() override;

private:
    void Set(bool value, bool notify);
    void UpdateGraphic();
    bool isOn_ = false;
};

}  // namespace engine
