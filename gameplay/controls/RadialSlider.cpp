/*
 * Converts a drag's angle into a throttle value and shows it. Dragging, starting and SetState all
 * store the value through SetEngineValue, which also notifies the input control if there is one.
 * Redraw comes last in a drag or a state change because it reads both the arc position and the
 * value.
 */
#include "gameplay/controls/RadialSlider.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <utility>

#include "engine/base/StaticState.h"
#include "engine/scene/FieldCodec.h"
#include "engine/ui/RectTransformUtility.h"
#include "gameplay/controls/InputControl.h"

namespace Game::Controls {

namespace {

// The function-local static is built on first use, so callers do not depend on the order in which
// globals are initialised.
std::function<bool()>& DragLock() {
    static std::function<bool()> lock;
    return lock;
}

engine::StaticReset reset{[] { DragLock() = nullptr; }};

}  // namespace

void RadialSlider::SetDragLock(std::function<bool()> isLocked) { DragLock() = std::move(isLocked); }

void RadialSlider::SetEngineValue(float value) {
    _engineValue = std::clamp(value, 0.0f, 1.0f);
    if (auto* input = InputControl::Instance()) input->RaiseSliderValueChanged(_engineValue);
}

void RadialSlider::Start() { SetEngineValue(0.0f); }

void RadialSlider::OnDrag(engine::PointerEventData& eventData) {
    if (DragLock() && DragLock()()) return;
    if (const auto* rect = Recten.Get())
        engine::RectTransformUtility::ScreenPointToLocalPointInRectangle(*rect, eventData.position, _eventCamera.Get(),
                                                                       _localPos);
    // Negating y makes the angle grow clockwise from the left, so the jump from 1 back to 0 lies
    // at the left, outside the default arc.
    const float degrees = std::atan2(-_localPos.y, _localPos.x) * 180.0f / std::numbers::pi_v<float>;
    const float angle = (degrees + 180.0f) / 360.0f;
    // A reversed arc in the data would make clamp undefined; its ends still bound the throttle.
    _targetAngle = std::clamp(angle, std::min(minAngle, maxAngle), std::max(minAngle, maxAngle));
    // The scale uses the constants, not the arc's fields, so a narrower arc limits the reachable
    // throttle instead of stretching it. At 0.596 the value is 1 - 0.145 / 0.29 = 0.5.
    SetEngineValue(1.0f - (_targetAngle - kFullAngle) / (kIdleAngle - kFullAngle));
    Redraw();
}

void RadialSlider::SetState(bool active) {
    _targetAngle = active ? minAngle : maxAngle;
    SetEngineValue(active ? 1.0f : 0.0f);
    Redraw();
}

void RadialSlider::Redraw() {
    if (auto* rotate = RotateMoveMe.Get()) rotate->set_localEulerAngles({0.0f, 0.0f, -360.0f * _targetAngle});
    // The handle's x runs from -15.5 at idle to 14.8 at full throttle.
    if (auto* handle = Ruchka.Get()) handle->set_localPosition({_engineValue * 30.3f - 15.5f, 0.0f, 0.0f});
    if (auto* image = m_image.Get()) {
        // The fill runs from 0.1 at idle, so some arc stays visible, to 0.666 at full throttle.
        image->set_fillAmount(_engineValue * 0.566f + 0.1f);
        image->color = engine::Color::Lerp(m_startColor, m_endColor, _engineValue);
    }
}

}  // namespace Game::Controls

WL_DEFINE_FIELDS(Game::Controls::RadialSlider, engine::Behaviour, Recten, _eventCamera, RotateMoveMe, Ruchka, m_image,
                 minAngle, maxAngle, m_startColor, m_endColor)
