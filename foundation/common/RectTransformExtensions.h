#pragma once
// Layout operations on a UI rectangle (the developer panel's scroll view and toggle list size their content).
#include <glm/vec2.hpp>

#include "engine/ui/RectTransform.h"

namespace Common::RectTransformExtensions {

/// Sets the pivot, then the lower anchor, then the upper anchor.
void SetPivotAndAnchors(engine::RectTransform& trans, const glm::vec2& vPivot, const glm::vec2& aMin,
                        const glm::vec2& aMax);
/// Grows or shrinks the rectangle to `newSize` around its pivot (the offsets move by the size change split by the
/// pivot), keeping the anchors.
void SetSize(engine::RectTransform& trans, const glm::vec2& newSize);
/// `SetSize` keeping the height.
void SetWidth(engine::RectTransform& trans, float newSize);
/// `SetSize` keeping the width.
void SetHeight(engine::RectTransform& trans, float newSize);
/// Sets one component (0 x, 1 y, 2 z) of the anchored position with z; any other index changes nothing.
void SetAnchorPosition(engine::RectTransform& trans, int axisIndex, float value);

}  // namespace Common::RectTransformExtensions
