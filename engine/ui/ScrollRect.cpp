/*
 * Scrolls by moving the content's anchored position, with view and content compared as bounds in
 * the view's local space. A drag stores where the pointer and the content started, and each later
 * drag event places the content from those two values. Drags and the normalized-position setters
 * end in `SetContentPosition`, which holds locked axes, applies the clamp and notifies listeners.
 */
#include "engine/ui/ScrollRect.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RectTransformUtility.h"
#include "engine/scene/FieldCodec.h"

namespace engine {

// Can still be nullptr, when no viewport is set and the own object has a plain Transform.
RectTransform* ScrollRect::ViewRect() const {
    if (auto* view = viewport.Get()) return view;
    return RectTransform::Of(gameObject());
}

ScrollRect::Bounds ScrollRect::ViewBounds() const {
    const RectTransform* view = ViewRect();
    if (!view) return {};
    const Rect r = view->rect();
    return {r.min(), r.max()};
}

ScrollRect::Bounds ScrollRect::ContentBounds() const {
    const RectTransform* view = ViewRect();
    const RectTransform* c = content.Get();
    if (!view || !c) return {};
    // Starts inside out, so the first corner replaces both ends. The corners go through world
    // space, which brings in the content's own scale and rotation.
    Bounds b{glm::vec2(1e30f), glm::vec2(-1e30f)};
    for (const auto& corner : c->GetWorldCorners()) {
        const glm::vec2 p(view->InverseTransformPoint(corner));
        b.min = glm::min(b.min, p);
        b.max = glm::max(b.max, p);
    }
    // Content smaller than the view counts as view-sized around its pivot.
    const Bounds v = ViewBounds();
    // Example: a view 200 high with content 50 high and pivot y 1 has an excess of 150, all added
    // below, so the content's top is what gets aligned with the view. Afterwards the bounds are
    // never smaller than the view, which the clamp relies on.
    const glm::vec2 excess = (v.max - v.min) - (b.max - b.min);
    for (int i = 0; i < 2; ++i) {
        if (excess[i] > 0.0f) {
            b.min[i] -= excess[i] * c->pivot()[i];
            b.max[i] += excess[i] * (1.0f - c->pivot()[i]);
        }
    }
    return b;
}

glm::vec2 ScrollRect::normalizedPosition() const {
    const Bounds v = ViewBounds(), c = ContentBounds();
    glm::vec2 n(0.0f);
    for (int i = 0; i < 2; ++i) {
        // Room is how far the content can travel. Content 500 wide in a view of 200 has 300; with
        // its left edge 75 left of the view's, the position is 0.25. Without room there is nothing
        // to divide by, and the result is 1 or 0 depending on whether the content starts before
        // the view.
        const float room = (c.max[i] - c.min[i]) - (v.max[i] - v.min[i]);
        if (room <= 1e-4f) n[i] = v.min[i] > c.min[i] + 1e-4f ? 1.0f : 0.0f;
        else n[i] = (v.min[i] - c.min[i]) / room;
    }
    return n;
}

void ScrollRect::set_normalizedPosition(const glm::vec2& value) {
    RectTransform* c = content.Get();
    if (!c) return;
    const Bounds v = ViewBounds(), b = ContentBounds();
    glm::vec2 shift(0.0f);
    for (int i = 0; i < 2; ++i) {
        const float room = (b.max[i] - b.min[i]) - (v.max[i] - v.min[i]);
        // The inverse of the getter: 0.25 with a room of 300 puts the content's lower edge 75
        // before the view's. Values outside 0..1 are not cut here; the clamp in
        // `SetContentPosition` deals with them unless movement is unrestricted.
        const float newMin = v.min[i] - value[i] * room;
        shift[i] = newMin - b.min[i];
    }
    SetContentPosition(c->anchoredPosition() + shift);
}

void ScrollRect::set_horizontalNormalizedPosition(float value) {
    set_normalizedPosition({value, normalizedPosition().y});
}

void ScrollRect::set_verticalNormalizedPosition(float value) {
    set_normalizedPosition({normalizedPosition().x, value});
}

glm::vec2 ScrollRect::ClampOffset(const glm::vec2& contentPosition) const {
    const RectTransform* c = content.Get();
    if (!c || movementType == MovementType::Unrestricted) return glm::vec2(0.0f);
    const glm::vec2 delta = contentPosition - c->anchoredPosition();
    const Bounds v = ViewBounds();
    Bounds b = ContentBounds();
    // Tests the proposed position by shifting the bounds, without moving the content.
    b.min += delta;
    b.max += delta;
    glm::vec2 offset(0.0f);
    for (int i = 0; i < 2; ++i) {
        if (i == 0 ? !horizontal : !vertical) continue;
        // A negative minimum offset is a gap at the left or bottom: view -100..100 with content
        // -80..300 gives -20, and the content returns to -100..280. A positive maximum offset is a
        // gap at the right or top. Both cannot occur at once, since the bounds are at least
        // view-sized, and the tolerance ignores rounding noise.
        const float minOffset = v.min[i] - b.min[i];
        const float maxOffset = v.max[i] - b.max[i];
        if (minOffset < -0.001f) offset[i] = minOffset;
        else if (maxOffset > 0.001f) offset[i] = maxOffset;
    }
    return offset;
}

void ScrollRect::SetContentPosition(glm::vec2 position) {
    RectTransform* c = content.Get();
    if (!c) return;
    const glm::vec2 old = c->anchoredPosition();
    if (!horizontal) position.x = old.x;
    if (!vertical) position.y = old.y;
    position += ClampOffset(position);
    // No event for a move that the locks or the clamp cancelled entirely.
    if (position == old) return;
    c->set_anchoredPosition(position);
    // Comes after the move, so listeners that read the position see the new one.
    onValueChanged.Invoke(normalizedPosition());
}

void ScrollRect::OnInitializePotentialDrag(PointerEventData& /*eventData*/) {}

void ScrollRect::OnBeginDrag(PointerEventData& eventData) {
    RectTransform* view = ViewRect();
    if (!isActiveAndEnabled() || !view || !content.Get()) return;
    // From the press, so the content follows the finger from where it went down.
    if (!RectTransformUtility::ScreenPointToLocalPointInRectangle(*view, eventData.pressPosition,
                                                                  eventData.pressEventCamera(), pointerStart_))
        return;
    // Set only once the press point was projected; `OnDrag` relies on `dragging_` meaning that
    // both start values are valid.
    contentStart_ = content->anchoredPosition();
    dragging_ = true;
}

void ScrollRect::OnDrag(PointerEventData& eventData) {
    RectTransform* view = ViewRect();
    if (!dragging_ || !isActiveAndEnabled() || !view || !content.Get()) return;
    glm::vec2 local;
    if (!RectTransformUtility::ScreenPointToLocalPointInRectangle(*view, eventData.position,
                                                                  eventData.pressEventCamera(), local))
        return;
    // Measured from the start of the drag, not from the last event: pointer offsets of 30 and then
    // 50 put the content at start + 50. Movement lost to the clamp therefore does not add up.
    SetContentPosition(contentStart_ + (local - pointerStart_));
}

void ScrollRect::OnEndDrag(PointerEventData& /*eventData*/) { dragging_ = false; }

// After being disabled in mid-drag, further drag events are ignored until a new drag begins.
void ScrollRect::OnDisable() { dragging_ = false; }

}  // namespace engine

WL_DEFINE_FIELDS(engine::ScrollRect, engine::Behaviour, content, viewport, horizontal, vertical, movementType, inertia, scrollSensitivity, onValueChanged)
