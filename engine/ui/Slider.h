#pragma once
// A value between `minValue` and `maxValue`, set by dragging along the slider or from code.
//
// The value is always clamped to the range (and rounded when `wholeNumbers`). `onValueChanged` runs only when the
// stored value really changes: setting the same value, or a value clamped to the current one, is silent. Changing
// the range or `wholeNumbers` re-clamps the value, which notifies when that changes it. `SetValueWithoutNotify`
// never notifies. `fillRect` and `handleRect` are moved to show the value.
#include "engine/core/Ref.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/UiEvent.h"

namespace engine {

class Slider : public Selectable, public IDragHandler, public IInitializePotentialDragHandler {
public:
    enum class Direction { LeftToRight = 0, RightToLeft = 1, BottomToTop = 2, TopToBottom = 3 };
    WL_NESTED_ENUM(Direction, LeftToRight, RightToLeft, BottomToTop, TopToBottom)

    UiEvent<float> onValueChanged;
    Ref<RectTransform> fillRect;
    Ref<RectTransform> handleRect;

    float minValue() const { return minValue_; }
    void set_minValue(float value);
    float maxValue() const { return maxValue_; }
    void set_maxValue(float value);
    bool wholeNumbers() const { return wholeNumbers_; }
    void set_wholeNumbers(bool value);
    Direction direction() const { return direction_; }
    void set_direction(Direction value);

    float value() const { return value_; }
    void set_value(float value);
    void SetValueWithoutNotify(float value);
    /// The value as 0..1 of the range (0 for an empty range).
    float normalizedValue() const;
    void set_normalizedValue(float value);

    void OnPointerDown(PointerEventData& eventData) override;
    void OnDrag(PointerEventData& eventData) override;
    void OnInitializePotentialDrag(PointerEventData& eventData) override;

    // Loading sets the range and value silently.
    WL_FIELDS(Slider)

protected:
    void OnEnable() override;

private:
    void LoadMinValue(float value);
    void LoadMaxValue(float value);
    void LoadWholeNumbers(bool value);
    float ClampValue(float value) const;
    void Set(float value, bool notify);
    void UpdateVisuals();
    void UpdateDrag(const PointerEventData& eventData);

    float minValue_ = 0.0f;
    float maxValue_ = 1.0f;
    bool wholeNumbers_ = false;
    Direction direction_ = Direction::LeftToRight;
    float value_ = 0.0f;
};

}  // namespace engine
