/*
 * Writes the pivot, anchors, offsets and anchored position of a UI rectangle. SetWidth and
 * SetHeight pass the other current dimension to SetSize, which resizes through the offsets alone.
 */
#include "foundation/common/RectTransformExtensions.h"

namespace Common::RectTransformExtensions {

void SetPivotAndAnchors(engine::RectTransform& trans, const glm::vec2& vPivot, const glm::vec2& aMin,
                        const glm::vec2& aMax) {
    trans.set_pivot(vPivot);
    trans.set_anchorMin(aMin);
    trans.set_anchorMax(aMax);
}

void SetSize(engine::RectTransform& trans, const glm::vec2& newSize) {
    const glm::vec2 delta = newSize - trans.rect().size();
    // With pivot x 0.25, going from width 100 to 160 gives a delta of 60: the left edge moves out
    // by 15 and the right edge by 45, so the pivot point stays put.
    const glm::vec2 pivot = trans.pivot();
    // Both offsets are read before either is written: moving one changes the size the other is derived from.
    const glm::vec2 offsetMin = trans.offsetMin() - delta * pivot;
    const glm::vec2 offsetMax = trans.offsetMax() + delta * (glm::vec2(1.0f) - pivot);
    trans.set_offsetMin(offsetMin);
    trans.set_offsetMax(offsetMax);
}

void SetWidth(engine::RectTransform& trans, float newSize) { SetSize(trans, {newSize, trans.rect().height}); }

void SetHeight(engine::RectTransform& trans, float newSize) { SetSize(trans, {trans.rect().width, newSize}); }

void SetAnchorPosition(engine::RectTransform& trans, int axisIndex, float value) {
    // Must come before the indexing below, since the vector has just three components.
    if (axisIndex < 0 || axisIndex > 2) return;
    glm::vec3 position = trans.anchoredPosition3D();
    position[axisIndex] = value;
    trans.set_anchoredPosition3D(position);
}

}  // namespace Common::RectTransformExtensions
