/*
 * Keeps a number within a range and shows it through the anchors of a fill and a handle rectangle.
 * Changes of the value meet in `Set`, which clamps, stores, updates the visuals and then notifies
 * if asked. Pointer input goes the other way: the press or drag point becomes a fraction of the
 * area the handle moves in, and that fraction becomes a value.
 */
#include "engine/ui/Slider.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RectTransformUtility.h"
#include "engine/scene/FieldCodec.h"

namespace engine {
namespace {

int AxisOf(Slider::Direction d) {
    return d == Slider::Direction::LeftToRight || d == Slider::Direction::RightToLeft ? 0 : 1;
}
bool Reversed(Slider::Direction d) {
    return d == Slider::Direction::RightToLeft || d == Slider::Direction::TopToBottom;
}

}  // namespace

float Slider::ClampValue(float value) const {
    // `std::clamp` needs its bounds in order, and the range may run backwards (minimum above
    // maximum).
    float v = std::clamp(value, std::min(minValue_, maxValue_), std::max(minValue_, maxValue_));
    if (wholeNumbers_) v = std::round(v);
    return v;
}

void Slider::Set(float value, bool notify) {
    const float clamped = ClampValue(value);
    // An unchanged value neither redraws nor notifies. As the value is stored before the event
    // runs, a listener that sets the same value again ends here instead of looping.
    if (clamped == value_) return;
    value_ = clamped;
    UpdateVisuals();
    if (notify) onValueChanged.Invoke(value_);
}

void Slider::set_value(float value) { Set(value, true); }
void Slider::SetValueWithoutNotify(float value) { Set(value, false); }

void Slider::set_minValue(float value) {
    if (minValue_ == value) return;
    minValue_ = value;
    Set(value_, true);
    // `Set` skips the redraw when the value still fits, yet its fraction changes with the range: 5
    // is halfway in 0..10 but a quarter of 0..20.
    UpdateVisuals();
}

void Slider::set_maxValue(float value) {
    if (maxValue_ == value) return;
    maxValue_ = value;
    Set(value_, true);
    UpdateVisuals();
}

// Designer data sets the range silently; the value is read after it.
void Slider::LoadMinValue(float value) {
    minValue_ = value;
    // Pulls the current value into the new range without an event. If the value stays the same
    // nothing is redrawn here; `OnEnable` draws the result.
    Set(value_, false);
}
void Slider::LoadMaxValue(float value) {
    maxValue_ = value;
    Set(value_, false);
}
void Slider::LoadWholeNumbers(bool value) {
    wholeNumbers_ = value;
    Set(value_, false);
}

void Slider::set_wholeNumbers(bool value) {
    if (wholeNumbers_ == value) return;
    wholeNumbers_ = value;
    Set(value_, true);
    UpdateVisuals();
}

void Slider::set_direction(Direction value) {
    direction_ = value;
    UpdateVisuals();
}

float Slider::normalizedValue() const {
    // An empty range would divide by zero. A backwards range works: value 7.5 with minimum 10 and
    // maximum 0 gives -2.5 / -10 = 0.25.
    if (std::fabs(maxValue_ - minValue_) < 1e-12f) return 0.0f;
    return std::clamp((value_ - minValue_) / (maxValue_ - minValue_), 0.0f, 1.0f);
}

void Slider::set_normalizedValue(float value) {
    set_value(minValue_ + (maxValue_ - minValue_) * std::clamp(value, 0.0f, 1.0f));
}

void Slider::UpdateVisuals() {
    const int axis = AxisOf(direction_);
    const float n = normalizedValue();
    if (auto* fill = fillRect.Get()) {
        glm::vec2 aMin = fill->anchorMin(), aMax = fill->anchorMax();
        if (Reversed(direction_)) {
            aMin[axis] = 1.0f - n;
            aMax[axis] = 1.0f;
        } else {
            aMin[axis] = 0.0f;
            aMax[axis] = n;
        }
        fill->set_anchorMin(aMin);
        fill->set_anchorMax(aMax);
    }
    if (auto* handle = handleRect.Get()) {
        glm::vec2 aMin = handle->anchorMin(), aMax = handle->anchorMax();
        aMin[axis] = aMax[axis] = Reversed(direction_) ? 1.0f - n : n;
        handle->set_anchorMin(aMin);
        handle->set_anchorMax(aMax);
    }
}

// The fill and handle references are plain public members, so assigning them redraws nothing by
// itself.
void Slider::OnEnable() { UpdateVisuals(); }

void Slider::UpdateDrag(const PointerEventData& eventData) {
    // The area the handle (or the fill) moves in; the slider's own rectangle when it has neither.
    RectTransform* area = nullptr;
    // The handle's anchors are fractions of its parent, so the pointer has to be measured in that
    // same rectangle.
    if (auto* handle = handleRect.Get()) area = handle->parentRect();
    if (!area)
        if (auto* fill = fillRect.Get()) area = fill->parentRect();
    if (!area) area = RectTransform::Of(gameObject());
    if (!area) return;
    glm::vec2 local;
    if (!RectTransformUtility::ScreenPointToLocalPointInRectangle(*area, eventData.position,
                                                                  eventData.pressEventCamera(), local))
        return;
    const Rect r = area->rect();
    const int axis = AxisOf(direction_);
    const float size = r.size()[axis];
    // An area without extent has no fraction to compute, so the value stays.
    if (size == 0.0f) return;
    // In an area 200 wide starting at -100, a pointer at 50 gives 0.75, or 0.25 when reversed.
    // Beyond the ends the fraction stays at 0 or 1.
    float n = std::clamp((local[axis] - r.position()[axis]) / size, 0.0f, 1.0f);
    if (Reversed(direction_)) n = 1.0f - n;
    set_normalizedValue(n);
}

void Slider::OnPointerDown(PointerEventData& eventData) {
    // The base call records the press and selects the slider but reports nothing back, so
    // usability is checked again before the value jumps to the pointer.
    Selectable::OnPointerDown(eventData);
    if (!isActiveAndEnabled() || !IsInteractable()) return;
    UpdateDrag(eventData);
}

void Slider::OnDrag(PointerEventData& eventData) {
    if (!isActiveAndEnabled() || !IsInteractable()) return;
    UpdateDrag(eventData);
}

// Clears the threshold flag before a drag begins, so that small movements can adjust the value
// too.
void Slider::OnInitializePotentialDrag(PointerEventData& eventData) { eventData.useDragThreshold = false; }

}  // namespace engine

// The value is listed after the range and the rounding flag because its setter clamps at once: 50
// read while the maximum is still 1 would end up as 1.
WL_DEFINE_FIELDS(engine::Slider, engine::Selectable, fillRect, handleRect, ("direction", direction, set_direction), ("minValue", minValue, LoadMinValue), ("maxValue", maxValue, LoadMaxValue), ("wholeNumbers", wholeNumbers, LoadWholeNumbers), ("value", value, SetValueWithoutNotify), onValueChanged)
