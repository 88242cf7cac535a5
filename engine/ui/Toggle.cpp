/*
 * Funnels clicks, code and loading through one setter that stores the state, fades the checkmark
 * in or out by alpha and then notifies if asked.
 */
#include "engine/ui/Toggle.h"

#include "engine/ui/Graphic.h"
#include "engine/scene/FieldCodec.h"

namespace engine {

void Toggle::set_isOn(bool value) { Set(value, true); }
void Toggle::SetIsOnWithoutNotify(bool value) { Set(value, false); }

void Toggle::Set(bool value, bool notify) {
    if (isOn_ == value) return;
    isOn_ = value;
    UpdateGraphic();
    if (notify) onValueChanged.Invoke(isOn_);
}

void Toggle::UpdateGraphic() {
    if (auto* g = graphic.Get()) g->SetCanvasAlpha(isOn_ ? 1.0f : 0.0f);
}

// Set leaves the graphic alone when the value is unchanged, so a toggle that starts off needs this
// to hide its checkmark.
void Toggle::OnEnable() { UpdateGraphic(); }

void Toggle::OnPointerClick(PointerEventData& /*eventData*/) {
    if (!isActiveAndEnabled() || !IsInteractable()) return;
    set_isOn(!isOn_);
}

}  // namespace engine

WL_DEFINE_FIELDS(engine::Toggle, engine::Selectable, graphic, ("isOn", isOn, SetIsOnWithoutNotify), onValueChanged)
