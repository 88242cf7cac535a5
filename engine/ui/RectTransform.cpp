/*
 * Works out where UI rectangles lie from their anchors, pivot and size delta. Sizes are not
 * stored: `rect()` asks the parent for its size each time, up to the first ancestor without a
 * parent rectangle, and the anchored position is the difference between the stored local position
 * and a reference point derived from the parent. A change of anchors, pivot or size therefore
 * shifts reference points below it, so the layout setters go through `ChangeLayout`, which records
 * the anchored positions of the subtree, applies the change and writes them back.
 */
#include "engine/ui/RectTransform.h"

#include <algorithm>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/scene/FieldCodec.h"

namespace engine {

/// Anchored positions of a rectangle and its rectangle descendants, restored after a layout change.
struct RectTransform::Snapshot {
    RectTransform* rect = nullptr;
    glm::vec3 anchored{0.0f};
    std::vector<Snapshot> children;

    // Recurses through direct rectangle children only: a child with a plain Transform is left out
    // together with all below it. The entries hold raw pointers, so the change made between `Take`
    // and `Restore` must not destroy objects of the subtree.
    static Snapshot Take(RectTransform& r) {
        Snapshot s{&r, r.anchoredPosition3D(), {}};
        const GameObject& o = r.gameObject();
        for (std::size_t i = 0; i < o.childCount(); ++i)
            if (auto* child = Of(*o.child(i))) s.children.push_back(Take(*child));
        return s;
    }
    void Restore() const {
        rect->set_anchoredPosition3D(anchored);
        for (const auto& c : children) c.Restore();
    }
};

GameObject* RectTransform::CreateObject(std::string name, GameObject* parent) {
    GameObject* object = Runtime::Current().CreateObject(std::move(name), parent);
    object->UseTransform<RectTransform>();
    return object;
}

RectTransform* RectTransform::Of(const GameObject& object) { return dynamic_cast<RectTransform*>(&object.transform()); }

RectTransform* RectTransform::parentRect() const {
    // A transform not attached to an object counts as a root, so its layout can be read and set
    // before it is attached.
    if (!gameObject_ || !gameObject_->parent()) return nullptr;
    return Of(*gameObject_->parent());
}

// Without a parent rectangle the size is zero, so the anchors' span adds nothing and `sizeDelta`
// alone is the size.
glm::vec2 RectTransform::ParentSize() const {
    const RectTransform* p = parentRect();
    return p ? p->rect().size() : glm::vec2(0.0f);
}

glm::vec2 RectTransform::AnchorReference() const {
    const RectTransform* p = parentRect();
    if (!p) return glm::vec2(0.0f);
    const Rect pr = p->rect();
    // For a parent 800 wide with a centred pivot, x runs from -400 to 400: anchors 1 and 1 give
    // 400, anchors 0 and 1 with pivot 0.5 give 0.
    return pr.position() + pr.size() * (anchorMin_ + (anchorMax_ - anchorMin_) * pivot_);
}

// Walks the whole rectangle subtree twice, so several fields that change together belong in one
// call. Example: a parent with a centred pivot grows from 100 to 200 wide; a child anchored to its
// right edge has its reference point move from 50 to 100, and restoring its anchored x of -10
// moves its local x from 40 to 90.
template <typename F>
void RectTransform::ChangeLayout(F&& change) {
    // `Take` needs the game object to list children; a detached transform records just itself.
    const Snapshot before = gameObject_ ? Snapshot::Take(*this) : Snapshot{this, anchoredPosition3D(), {}};
    change();
    before.Restore();
}

void RectTransform::set_anchorMin(const glm::vec2& value) {
    ChangeLayout([&] { anchorMin_ = value; });
}
void RectTransform::set_anchorMax(const glm::vec2& value) {
    ChangeLayout([&] { anchorMax_ = value; });
}
void RectTransform::set_pivot(const glm::vec2& value) {
    ChangeLayout([&] { pivot_ = value; });
}
void RectTransform::set_sizeDelta(const glm::vec2& value) {
    ChangeLayout([&] { sizeDelta_ = value; });
}

bool RectTransform::CopyLayoutFrom(const Transform& source) {
    const auto* from = dynamic_cast<const RectTransform*>(&source);
    if (!from) return false;
    // Written straight to the members, so children already below this rectangle keep their local
    // positions. The anchored position has to follow, because its reference point is computed from
    // the new anchors and pivot. A source with a plain Transform changes nothing.
    anchorMin_ = from->anchorMin_;
    anchorMax_ = from->anchorMax_;
    pivot_ = from->pivot_;
    sizeDelta_ = from->sizeDelta_;
    set_anchoredPosition3D(from->anchoredPosition3D());
    return true;
}

glm::vec2 RectTransform::anchoredPosition() const { return glm::vec2(localPosition()) - AnchorReference(); }

void RectTransform::set_anchoredPosition(const glm::vec2& value) {
    set_anchoredPosition3D({value, localPosition().z});
}

glm::vec3 RectTransform::anchoredPosition3D() const { return {anchoredPosition(), localPosition().z}; }

void RectTransform::set_anchoredPosition3D(const glm::vec3& value) {
    const glm::vec3 local{AnchorReference() + glm::vec2(value), value.z};
    // Skips the write when nothing moved, so restoring a snapshot touches only the rectangles
    // whose reference point shifted.
    if (local != localPosition()) set_localPosition(local);
}

glm::vec2 RectTransform::offsetMin() const { return anchoredPosition() - sizeDelta_ * pivot_; }

// Moves the lower-left corner and leaves the upper-right one in place: the size shrinks by the
// offset and the pivot takes its share of it. With x position 10, size 100 and pivot 0.5 the
// offsets are -40 and 60; setting -20 gives position 20 and size 80, so the upper offset is still
// 60.
void RectTransform::set_offsetMin(const glm::vec2& value) {
    const glm::vec2 offset = value - offsetMin();
    const glm::vec2 position = anchoredPosition() + offset * (glm::vec2(1.0f) - pivot_);
    set_sizeDelta(sizeDelta_ - offset);
    set_anchoredPosition(position);
}

glm::vec2 RectTransform::offsetMax() const { return anchoredPosition() + sizeDelta_ * (glm::vec2(1.0f) - pivot_); }

// The mirror case, with the lower-left corner fixed. From position 10, size 100 and pivot 0.5,
// setting 80 gives position 20 and size 120, and the lower offset stays -40.
void RectTransform::set_offsetMax(const glm::vec2& value) {
    const glm::vec2 offset = value - offsetMax();
    const glm::vec2 position = anchoredPosition() + offset * pivot_;
    set_sizeDelta(sizeDelta_ + offset);
    set_anchoredPosition(position);
}

Rect RectTransform::rect() const {
    // Stretched anchors 0 and 1 in a parent 800 wide with a size delta of -20 give a width of 780,
    // and x = -390 for a centred pivot.
    const glm::vec2 size = sizeDelta_ + ParentSize() * (anchorMax_ - anchorMin_);
    return {-pivot_.x * size.x, -pivot_.y * size.y, size.x, size.y};
}

std::array<glm::vec3, 4> RectTransform::GetLocalCorners() const {
    const Rect r = rect();
    return {glm::vec3(r.x, r.y, 0.0f), glm::vec3(r.x, r.y + r.height, 0.0f),
            glm::vec3(r.x + r.width, r.y + r.height, 0.0f), glm::vec3(r.x + r.width, r.y, 0.0f)};
}

std::array<glm::vec3, 4> RectTransform::GetWorldCorners() const {
    auto corners = GetLocalCorners();
    const glm::mat4 m = localToWorldMatrix();
    for (auto& c : corners) c = glm::vec3(m * glm::vec4(c, 1.0f));
    return corners;
}

// Takes the extremes of all four corners, since rotation can make any of them the outermost; a
// square of side 100 turned by 45 degrees yields bounds about 141 wide.
Rect RectTransform::worldRect() const {
    const auto c = GetWorldCorners();
    float x0 = c[0].x, x1 = c[0].x, y0 = c[0].y, y1 = c[0].y;
    for (const auto& p : c) {
        x0 = std::min(x0, p.x);
        x1 = std::max(x1, p.x);
        y0 = std::min(y0, p.y);
        y1 = std::max(y1, p.y);
    }
    return Rect::MinMaxRect(x0, y0, x1, y1);
}

void RectTransform::SetSizeWithCurrentAnchors(Axis axis, float size) {
    const int i = static_cast<int>(axis);
    glm::vec2 delta = sizeDelta_;
    // Solves the size formula of `rect()` for the delta: for size 500 in a parent 800 wide with
    // anchors 0.25 and 0.75, the span is 400 and the delta 100.
    delta[i] = size - ParentSize()[i] * (anchorMax_[i] - anchorMin_[i]);
    set_sizeDelta(delta);
}

void RectTransform::SetInsetAndSizeFromParentEdge(Edge edge, float inset, float size) {
    const int axis = (edge == Edge::Top || edge == Edge::Bottom) ? 1 : 0;
    const bool fromEnd = edge == Edge::Top || edge == Edge::Right;
    const float anchor = fromEnd ? 1.0f : 0.0f;
    glm::vec2 aMin = anchorMin_, aMax = anchorMax_, delta = sizeDelta_;
    aMin[axis] = anchor;
    aMax[axis] = anchor;
    delta[axis] = size;
    // One change for all three members, so the subtree is recorded and restored once instead of
    // three times.
    ChangeLayout([&] {
        anchorMin_ = aMin;
        anchorMax_ = aMax;
        sizeDelta_ = delta;
    });
    glm::vec2 position = anchoredPosition();
    // The anchored position belongs to the pivot, so the part of the size between pivot and edge
    // is added to the inset. With inset 10, size 100 and pivot 0.5, the left edge gives 60 and the
    // right edge -60. The other axis keeps the value just read.
    position[axis] = fromEnd ? -inset - size * (1.0f - pivot_[axis]) : inset + size * pivot_[axis];
    set_anchoredPosition(position);
}

}  // namespace engine

// Each entry names its setter, because writing the member alone would leave the local position at
// the old reference point.
WL_DEFINE_FIELDS(engine::RectTransform, engine::Transform, ("anchorMin", anchorMin, set_anchorMin), ("anchorMax", anchorMax, set_anchorMax), ("pivot", pivot, set_pivot), ("sizeDelta", sizeDelta, set_sizeDelta), ("anchoredPosition", anchoredPosition, set_anchoredPosition))
