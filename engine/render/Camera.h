#pragma once
// A camera: what part of the world the screen shows. It looks along its transform's forward axis (+z unrotated),
// with its up axis up on the screen. Screen points are pixels from the bottom left, z being the distance in world
// units in front of the camera; viewport points are the same in 0..1.
//
// `main()` is the first enabled camera tagged "MainCamera" (in the order the cameras were enabled).
#include <memory>
#include <vector>

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include "engine/core/Component.h"
#include "engine/math/Color.h"
#include "engine/render/Rect.h"
#include "engine/render/RenderTexture.h"
#include "engine/scene/Reflection.h"

namespace engine {

class Camera : public Behaviour {
public:
    /// True: `orthographicSize` is half the view's height in world units; false: `fieldOfView` is the vertical
    /// angle in degrees.
    bool orthographic = true;
    float orthographicSize = 5.0f;
    float fieldOfView = 60.0f;
    float nearClipPlane = 0.3f;
    float farClipPlane = 1000.0f;
    /// The area of the screen drawn into, in 0..1 of the screen.
    Rect rect{0.0f, 0.0f, 1.0f, 1.0f};
    /// Draw order among cameras (higher is drawn later).
    float depth = 0.0f;
    Color backgroundColor{0.19215687f, 0.3019608f, 0.4745098f, 0.0f};
    /// Layers drawn (bit per layer).
    int cullingMask = -1;
    /// Where the camera draws: the screen when none, else this texture.
    std::shared_ptr<RenderTexture> targetTexture;

    static Camera* main();
    /// Enabled cameras in the order they were enabled.
    static std::vector<Camera*> allCameras();

    /// The screen part in pixels.
    Rect pixelRect() const;
    int pixelWidth() const;
    int pixelHeight() const;
    float aspect() const;

    glm::vec3 ScreenToWorldPoint(const glm::vec3& screen) const;
    glm::vec3 WorldToScreenPoint(const glm::vec3& world) const;
    glm::vec3 ScreenToViewportPoint(const glm::vec3& screen) const;
    glm::vec3 ViewportToScreenPoint(const glm::vec3& viewport) const;
    glm::vec3 ViewportToWorldPoint(const glm::vec3& viewport) const;
    glm::vec3 WorldToViewportPoint(const glm::vec3& world) const;

    /// The ray from the camera through a screen point: origin on the near plane, unit direction.
    struct Ray {
        glm::vec3 origin{0.0f};
        glm::vec3 direction{0.0f, 0.0f, 1.0f};
        glm::vec3 GetPoint(float distance) const { return origin + direction * distance; }
    };
    Ray ScreenPointToRay(const glm::vec2& screen) const;

    WL_FIELDS(Camera)

protected:
    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace engine
