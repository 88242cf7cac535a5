#pragma once
// The Transform of a UI object: a rectangle placed relative to its parent's rectangle.
//
// Anchors are fractions of the parent rectangle (min and max corner; equal anchors pin a point, different ones
// stretch); `pivot` is the fraction of the own rectangle that sits at the transform's position and about which it
// rotates and scales; `anchoredPosition` is the pivot's offset from the anchor reference point (the anchors
// interpolated by the pivot); `sizeDelta` is the size minus the anchors' span of the parent size. Units are the
// canvas's (pixels divided by the canvas scale factor).
//
// The x and y of `localPosition` follow from these; setting `localPosition` moves `anchoredPosition`. A change of
// a rectangle's size, pivot or anchors keeps the anchored positions of it and of its descendants, as a layout would.
// Make a UI object with `RectTransform::CreateObject` or `GameObject::UseTransform<RectTransform>()`.
#include <array>
#include <string>

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include "engine/core/Transform.h"
#include "engine/render/Rect.h"
#include "engine/scene/Reflection.h"

namespace engine {

class GameObject;

class RectTransform : public Transform {
public:
    enum class Axis { Horizontal = 0, Vertical = 1 };
    enum class Edge { Left = 0, Right = 1, Top = 2, Bottom = 3 };

    RectTransform() = default;

    /// A new active object with a RectTransform, under `parent` or as a root of the active scene.
    static GameObject* CreateObject(std::string name, GameObject* parent = nullptr);
    /// The object's transform as a RectTransform; nullptr when it has a plain Transform.
    static RectTransform* Of(const GameObject& object);

    glm::vec2 anchorMin() const { return anchorMin_; }
    void set_anchorMin(const glm::vec2& value);
    glm::vec2 anchorMax() const { return anchorMax_; }
    void set_anchorMax(const glm::vec2& value);
    glm::vec2 pivot() const { return pivot_; }
    void set_pivot(const glm::vec2& value);
    glm::vec2 sizeDelta() const { return sizeDelta_; }
    void set_sizeDelta(const glm::vec2& value);

    glm::vec2 anchoredPosition() const;
    void set_anchoredPosition(const glm::vec2& value);
    /// The anchored position with the local z.
    glm::vec3 anchoredPosition3D() const;
    void set_anchoredPosition3D(const glm::vec3& value);

    /// Lower-left and upper-right corners relative to the anchors.
    glm::vec2 offsetMin() const;
    void set_offsetMin(const glm::vec2& value);
    glm::vec2 offsetMax() const;
    void set_offsetMax(const glm::vec2& value);

    /// The rectangle in its own local space (origin at the pivot).
    Rect rect() const;
    /// Corners in world space: bottom left, top left, top right, bottom right.
    std::array<glm::vec3, 4> GetWorldCorners() const;
    std::array<glm::vec3, 4> GetLocalCorners() const;
    /// The x-y bounds of the world corners.
    Rect worldRect() const;

    /// Makes the size along `axis` equal `size`, keeping the anchors.
    void SetSizeWithCurrentAnchors(Axis axis, float size);
    /// Anchors to one parent edge, `inset` from it, with `size` along that axis.
    void SetInsetAndSizeFromParentEdge(Edge edge, float inset, float size);

    /// The parent's RectTransform; nullptr for a root or under a plain Transform.
    RectTransform* parentRect() const;

    /// Anchors, pivot and size as they are, then the source's anchored position under this parent: the layout
    /// setters would walk the copy's subtree on each field, which made a large scene's copy quadratic.
    bool CopyLayoutFrom(const Transform& source) override;

    // In files (the object's "rect"): anchors, pivot and size first, the anchored position last.
    WL_FIELDS(RectTransform)
    private:

    struct Snapshot;
    glm::vec2 ParentSize() const;
    glm::vec2 AnchorReference() const;
    template <typename F>
    void ChangeLayout(F&& change);

    glm::vec2 anchorMin_{0.5f, 0.5f};
    glm::vec2 anchorMax_{0.5f, 0.5f};
    glm::vec2 pivot_{0.5f, 0.5f};
    glm::vec2 sizeDelta_{100.0f, 100.0f};
};

}  // namespace engine
