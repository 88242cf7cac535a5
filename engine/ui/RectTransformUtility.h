#pragma once
// Screen points and UI rectangles. `camera` is the canvas's event camera: nullptr for an overlay canvas, whose
// world units are screen pixels. The screen point is cast along the camera's view (straight along z without a
// camera) onto the rectangle's plane.
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

namespace engine {

class Camera;
class RectTransform;

class RectTransformUtility {
public:
    /// The point in `rect`'s local space (origin at its pivot); false, leaving `local` as it was, when the view
    /// ray misses the rectangle's plane.
    static bool ScreenPointToLocalPointInRectangle(const RectTransform& rect, const glm::vec2& screenPoint,
                                                   const Camera* camera, glm::vec2& local);
    static bool ScreenPointToWorldPointInRectangle(const RectTransform& rect, const glm::vec2& screenPoint,
                                                   const Camera* camera, glm::vec3& world);
    /// The same for a rectangle whose root canvas the caller refreshed for this screen already (the event
    /// system's hit test, which refreshes each root canvas once and then casts at every graphic in it).
    static bool ScreenPointToWorldPointInPlacedRectangle(const RectTransform& rect, const glm::vec2& screenPoint,
                                                         const Camera* camera, glm::vec3& world);
    /// Edges included.
    static bool RectangleContainsScreenPoint(const RectTransform& rect, const glm::vec2& screenPoint,
                                             const Camera* camera);
    /// A world point to screen pixels (without a camera: its x and y).
    static glm::vec2 WorldToScreenPoint(const Camera* camera, const glm::vec3& world);
};

}  // namespace engine
