#pragma once
// The root of a UI tree. A root canvas drives its own RectTransform from the screen:
// - ScreenSpaceOverlay (or ScreenSpaceCamera without a camera): world units are screen pixels; the canvas
//   rectangle covers the screen, its size being the screen size divided by `scaleFactor`;
// - ScreenSpaceCamera: the canvas sits `planeDistance` in front of `worldCamera`, scaled to fill its view;
// - WorldSpace: the transform is left as set, and events use `worldCamera` (else the main camera).
// A CanvasScaler on the same object sets `scaleFactor`. The rectangle follows the screen each frame (LateUpdate)
// and whenever the event system or a screen-point conversion needs it.
//
// Draw order (and so hit order): overlay canvases above camera and world canvases, then higher `sortingOrder` on
// top, then later in the hierarchy on top; inside a canvas, later siblings and children above earlier ones.
// A canvas nested in another is part of its parent's tree.
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/render/Camera.h"
#include "engine/scene/Reflection.h"

namespace engine {

enum class RenderMode { ScreenSpaceOverlay = 0, ScreenSpaceCamera = 1, WorldSpace = 2 };
WL_ENUM(RenderMode, ScreenSpaceOverlay, ScreenSpaceCamera, WorldSpace)

class Canvas : public Behaviour {
public:
    Canvas();
    ~Canvas() override;

    RenderMode renderMode = RenderMode::ScreenSpaceOverlay;
    Ref<Camera> worldCamera;
    /// World units in front of the camera (ScreenSpaceCamera).
    float planeDistance = 100.0f;
    int sortingOrder = 0;

    /// Canvas units per screen pixel (inverse); at least 0.0001.
    float scaleFactor() const { return scaleFactor_; }
    void set_scaleFactor(float value);

    bool isRootCanvas() const;
    /// The outermost canvas above (or this one).
    Canvas* rootCanvas() const;
    /// The camera that screen points of this canvas's tree go through; nullptr for an overlay.
    Camera* worldEventCamera() const;

    /// Places the root canvas's rectangle for the current screen (and camera); does nothing for nested canvases.
    void Refresh();
    /// Refreshes every enabled root canvas.
    static void ForceUpdateCanvases();

    /// Every active and enabled canvas of the loaded scenes, nested ones included, in hierarchy order: what
    /// `Runtime::FindObjectsOfType<Canvas>()` returns, found without visiting the scenes' other objects.
    static std::vector<Canvas*> activeCanvases();
    /// Every object that carries a canvas, enabled or not, active or not, sorted by address (for a binary search):
    /// a walk of a UI tree looks up the canvas component only on these.
    static std::vector<const GameObject*> carriers();

    WL_FIELDS(Canvas)

protected:
    void OnEnable() override;
    void LateUpdate() override;

    float scaleFactor_ = 1.0f;
    bool warnedNoRect_ = false;
};

}  // namespace engine
