#pragma once
// What the event system hands to pointer handlers.
#include <vector>

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

namespace engine {

class Camera;

class BaseEventData {
public:
    virtual ~BaseEventData() = default;
    /// A handler marks the event used so that others can tell.
    void Use() { used = true; }
    bool used = false;
};

/// One hit of a screen point: the graphic's object, where, and through which camera (none for an overlay).
struct RaycastResult {
    Ref<GameObject> gameObject;
    Ref<Camera> eventCamera;
    glm::vec2 screenPosition{0.0f};
    glm::vec3 worldPosition{0.0f};
    /// Draw position; higher is on top.
    int depth = 0;
    bool isValid() const { return gameObject.Get() != nullptr; }
};

enum class InputButton { Left = 0, Right = 1, Middle = 2 };

/// One pointer (one finger). Positions are screen pixels from the bottom left.
class PointerEventData : public BaseEventData {
public:
    /// The finger id.
    int pointerId = -1;
    glm::vec2 position{0.0f};
    /// Movement since the last event of this pointer.
    glm::vec2 delta{0.0f};
    /// Where the pointer went down.
    glm::vec2 pressPosition{0.0f};
    InputButton button = InputButton::Left;
    /// Game time of the last press, in unscaled seconds; clicks within 0.3 s count up `clickCount`.
    float clickTime = 0.0f;
    int clickCount = 0;
    bool eligibleForClick = false;
    bool dragging = false;
    bool useDragThreshold = true;

    /// The object under the pointer that received enter; the pressed handler (down, else click); the raw hit at
    /// the press; the drag handler.
    Ref<GameObject> pointerEnter;
    Ref<GameObject> pointerPress;
    Ref<GameObject> rawPointerPress;
    Ref<GameObject> lastPress;
    Ref<GameObject> pointerDrag;
    RaycastResult pointerCurrentRaycast;
    RaycastResult pointerPressRaycast;
    /// Objects that received enter and not yet exit.
    std::vector<Ref<GameObject>> hovered;

    Camera* enterEventCamera() const { return pointerCurrentRaycast.eventCamera.Get(); }
    Camera* pressEventCamera() const { return pointerPressRaycast.eventCamera.Get(); }
    bool IsPointerMoving() const { return delta.x != 0.0f || delta.y != 0.0f; }
};

}  // namespace engine
