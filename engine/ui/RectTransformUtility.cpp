/*
 * Maps screen points onto the planes of UI rectangles and world points back to the screen. The
 * containment test builds on the local-space conversion, which builds on the world-space one; that
 * one refreshes the root canvas and then intersects a ray with the plane. Callers that have
 * refreshed the canvas themselves enter at the last step.
 */
#include "engine/ui/RectTransformUtility.h"

#include <cmath>

#include <glm/geometric.hpp>

#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"

namespace engine {
namespace {

// A rectangle outside any canvas is used as it stands.
void RefreshCanvasOf(const RectTransform& rect) {
    if (auto* canvas = rect.gameObject().GetComponentInParent<Canvas>(true)) canvas->rootCanvas()->Refresh();
}

}  // namespace

bool RectTransformUtility::ScreenPointToWorldPointInRectangle(const RectTransform& rect, const glm::vec2& screenPoint,
                                                              const Camera* camera, glm::vec3& world) {
    RefreshCanvasOf(rect);
    return ScreenPointToWorldPointInPlacedRectangle(rect, screenPoint, camera, world);
}

bool RectTransformUtility::ScreenPointToWorldPointInPlacedRectangle(const RectTransform& rect,
                                                                    const glm::vec2& screenPoint, const Camera* camera,
                                                                    glm::vec3& world) {
    Camera::Ray ray;
    if (camera) {
        ray = camera->ScreenPointToRay(screenPoint);
    } else {
        // The start depth does not limit what is hit, as a negative distance is accepted: an
        // unrotated rectangle at z = -150 gives distance -50.
        ray.origin = {screenPoint, -100.0f};
        ray.direction = {0.0f, 0.0f, 1.0f};
    }
    const glm::vec3 normal = rect.rotation() * glm::vec3(0.0f, 0.0f, -1.0f);
    // Near zero the ray runs along the plane and the division below would blow up. The sign of the
    // normal cancels out in the quotient, so a rectangle seen from behind is hit as well.
    const float facing = glm::dot(ray.direction, normal);
    if (std::fabs(facing) < 1e-6f) return false;
    const float distance = glm::dot(rect.position() - ray.origin, normal) / facing;
    world = ray.GetPoint(distance);
    return true;
}

bool RectTransformUtility::ScreenPointToLocalPointInRectangle(const RectTransform& rect, const glm::vec2& screenPoint,
                                                              const Camera* camera, glm::vec2& local) {
    glm::vec3 world;
    if (!ScreenPointToWorldPointInRectangle(rect, screenPoint, camera, world)) return false;
    local = glm::vec2(rect.InverseTransformPoint(world));
    return true;
}

bool RectTransformUtility::RectangleContainsScreenPoint(const RectTransform& rect, const glm::vec2& screenPoint,
                                                        const Camera* camera) {
    glm::vec2 local;
    // Comparing in local space lets the unrotated `rect()` serve for rotated and scaled rectangles
    // too.
    return ScreenPointToLocalPointInRectangle(rect, screenPoint, camera, local) && rect.rect().Contains(local);
}

glm::vec2 RectTransformUtility::WorldToScreenPoint(const Camera* camera, const glm::vec3& world) {
    if (!camera) return glm::vec2(world);
    return glm::vec2(camera->WorldToScreenPoint(world));
}

}  // namespace engine
