/*
 * Tracks enabled cameras and converts points between screen, viewport and world space. OnEnable
 * and OnDisable maintain the list that main and allCameras scan. The conversions chain through
 * viewport space: pixelRect ties it to pixels, while the transform and the projection fields tie
 * it to the world, and ScreenPointToRay builds on the same chain. Nothing is cached, so a change
 * to the screen, transform or fields shows in the next call.
 */
#include "engine/render/Camera.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include <glm/geometric.hpp>
#include <glm/trigonometric.hpp>

#include "engine/core/GameObject.h"
#include "engine/base/StaticState.h"
#include "engine/core/Transform.h"
#include "engine/render/Screen.h"
#include "engine/scene/FieldCodec.h"

namespace engine {
namespace {

std::vector<Ref<Camera>>& Enabled() {
    static std::vector<Ref<Camera>> cameras;
    return cameras;
}

StaticReset resetCameras{[] { Enabled().clear(); }};

}  // namespace

void Camera::OnEnable() { Enabled().push_back(Ref<Camera>(this)); }

void Camera::OnDisable() {
    // Also drops entries whose camera is gone, so they do not pile up.
    std::erase_if(Enabled(), [this](const Ref<Camera>& c) { return c.Get() == this || !c; });
}

Camera* Camera::main() {
    for (const auto& c : Enabled())
        if (auto* camera = c.Get(); camera && camera->isActiveAndEnabled() && camera->CompareTag("MainCamera"))
            return camera;
    return nullptr;
}

std::vector<Camera*> Camera::allCameras() {
    std::vector<Camera*> out;
    for (const auto& c : Enabled())
        if (auto* camera = c.Get(); camera && camera->isActiveAndEnabled()) out.push_back(camera);
    return out;
}

Rect Camera::pixelRect() const {
    const float w = static_cast<float>(Screen::width()), h = static_cast<float>(Screen::height());
    // The edges are clamped, not the size: x -0.5 with width 1 on an 800-pixel screen becomes 0 to
    // 0.5, so 0 to 400 pixels.
    const float x0 = std::clamp(rect.xMin(), 0.0f, 1.0f), x1 = std::clamp(rect.xMax(), 0.0f, 1.0f);
    const float y0 = std::clamp(rect.yMin(), 0.0f, 1.0f), y1 = std::clamp(rect.yMax(), 0.0f, 1.0f);
    return Rect::MinMaxRect(x0 * w, y0 * h, x1 * w, y1 * h);
}

int Camera::pixelWidth() const { return static_cast<int>(std::lround(pixelRect().width)); }
int Camera::pixelHeight() const { return static_cast<int>(std::lround(pixelRect().height)); }

float Camera::aspect() const {
    const Rect r = pixelRect();
    return r.height > 0.0f ? r.width / r.height : 1.0f;
}

glm::vec3 Camera::ScreenToViewportPoint(const glm::vec3& screen) const {
    const Rect r = pixelRect();
    return {r.width > 0.0f ? (screen.x - r.x) / r.width : 0.0f, r.height > 0.0f ? (screen.y - r.y) / r.height : 0.0f,
            screen.z};
}

glm::vec3 Camera::ViewportToScreenPoint(const glm::vec3& viewport) const {
    const Rect r = pixelRect();
    return {r.x + viewport.x * r.width, r.y + viewport.y * r.height, viewport.z};
}

glm::vec3 Camera::ViewportToWorldPoint(const glm::vec3& viewport) const {
    const Transform& t = transform();
    // In perspective the view grows with distance: at 60 degrees and z = 10, half the height is 10
    // * tan(30 degrees), about 5.77. The orthographic size ignores z.
    const float halfHeight =
        orthographic ? orthographicSize : viewport.z * std::tan(glm::radians(fieldOfView) * 0.5f);
    const float halfWidth = halfHeight * aspect();
    // Maps 0..1 to -1..1, so viewport 0.5 adds no sideways offset and 1 adds a full half-width to
    // the right.
    return t.position() + t.forward() * viewport.z + t.right() * ((viewport.x * 2.0f - 1.0f) * halfWidth) +
           t.up() * ((viewport.y * 2.0f - 1.0f) * halfHeight);
}

// Inverse of ViewportToWorldPoint. For a perspective camera a point behind it has negative z and
// negative half sizes, so x and y come out mirrored; test z before using them.
glm::vec3 Camera::WorldToViewportPoint(const glm::vec3& world) const {
    const Transform& t = transform();
    const glm::vec3 d = world - t.position();
    const float z = glm::dot(d, t.forward());
    const float halfHeight = orthographic ? orthographicSize : z * std::tan(glm::radians(fieldOfView) * 0.5f);
    const float halfWidth = halfHeight * aspect();
    // At z = 0 in perspective both half sizes are zero, and the point is reported at the viewport
    // centre, 0.5.
    const float x = halfWidth != 0.0f ? glm::dot(d, t.right()) / halfWidth : 0.0f;
    const float y = halfHeight != 0.0f ? glm::dot(d, t.up()) / halfHeight : 0.0f;
    return {(x + 1.0f) * 0.5f, (y + 1.0f) * 0.5f, z};
}

glm::vec3 Camera::ScreenToWorldPoint(const glm::vec3& screen) const {
    return ViewportToWorldPoint(ScreenToViewportPoint(screen));
}

glm::vec3 Camera::WorldToScreenPoint(const glm::vec3& world) const {
    return ViewportToScreenPoint(WorldToViewportPoint(world));
}

Camera::Ray Camera::ScreenPointToRay(const glm::vec2& screen) const {
    Ray ray;
    if (orthographic) {
        ray.origin = ScreenToWorldPoint({screen, nearClipPlane});
        ray.direction = transform().forward();
    } else {
        ray.origin = ScreenToWorldPoint({screen, nearClipPlane});
        const glm::vec3 far = ScreenToWorldPoint({screen, farClipPlane});
        // Both points lie on the same line of sight. The clip planes must differ, as a zero vector
        // cannot be normalised.
        ray.direction = glm::normalize(far - ray.origin);
    }
    return ray;
}

}  // namespace engine

// targetTexture is not in this list, so the macro is not told of it.
WL_DEFINE_FIELDS(engine::Camera, engine::Behaviour, orthographic, orthographicSize, fieldOfView, nearClipPlane, farClipPlane, rect, depth, backgroundColor, cullingMask)
