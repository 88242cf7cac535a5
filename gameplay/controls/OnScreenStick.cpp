/*
 * Turns pointer events into knob movement and a stick vector. A press stores where the pointer
 * landed in the parent's space, and each drag measures its offset from that point, limits it,
 * moves the knob and passes the scaled offset to the receiver. Initialize has to come first, since
 * it supplies both the receiver and the rest position that drags and releases start from.
 */
#include "gameplay/controls/OnScreenStick.h"

#include <cmath>
#include <utility>

#include <glm/geometric.hpp>

#include "engine/scene/FieldCodec.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RectTransformUtility.h"

namespace Game::Controls {

void OnScreenStick::Initialize(float movementRange, ValueAction changeValueAction) {
    _movementRange = movementRange;
    _changeValueAction = std::move(changeValueAction);
    // The rest position is read only here, so calling this while the knob is displaced would make
    // the displaced point its new rest.
    if (const auto* rect = engine::RectTransform::Of(gameObject())) _startPos = glm::vec3(rect->anchoredPosition(), 0.0f);
}

bool OnScreenStick::LocalPoint(const engine::PointerEventData& eventData, glm::vec2& local) const {
    const auto* rect = engine::RectTransform::Of(gameObject());
    const auto* parent = rect ? rect->parentRect() : nullptr;
    // Points are measured in the parent's rectangle because the knob's own rectangle moves with
    // the drag and would shift the measurement.
    if (!parent) return false;
    return engine::RectTransformUtility::ScreenPointToLocalPointInRectangle(*parent, eventData.position,
                                                                          eventData.pressEventCamera(), local);
}

void OnScreenStick::OnPointerDown(engine::PointerEventData& eventData) { LocalPoint(eventData, _pointerDownPos); }

void OnScreenStick::OnDrag(engine::PointerEventData& eventData) {
    // Starting from the press point makes the offset zero when the knob has no parent rectangle.
    glm::vec2 position = _pointerDownPos;
    LocalPoint(eventData, position);
    glm::vec2 delta = position - _pointerDownPos;
    const float lengthSquared = glm::dot(delta, delta);
    // With a travel of 150, an offset of (300, 400) has length 500, is scaled by 0.3 to (90, 120)
    // and is reported as (0.6, 0.8). The root is never zero here, as the squared length exceeds a
    // square.
    if (lengthSquared > _movementRange * _movementRange) delta *= _movementRange / std::sqrt(lengthSquared);
    if (auto* rect = engine::RectTransform::Of(gameObject()))
        rect->set_anchoredPosition(glm::vec2(_startPos) + delta);
    // A zero travel would divide by zero; such a stick reports the direction only.
    Report(_movementRange > 0.0f ? delta / _movementRange : delta);
}

void OnScreenStick::OnPointerUp(engine::PointerEventData&) {
    if (auto* rect = engine::RectTransform::Of(gameObject())) rect->set_anchoredPosition(glm::vec2(_startPos));
    Report(glm::vec2(0.0f));
}

void OnScreenStick::Report(glm::vec2 value) const {
    // Calling an empty std::function throws, so a stick without a receiver stays silent.
    if (_changeValueAction) _changeValueAction(value);
}

}  // namespace Game::Controls

WL_DEFINE_FIELDS(Game::Controls::OnScreenStick, engine::Behaviour, _movementRange)
