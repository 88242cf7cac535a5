#pragma once
// Turns touches into pointer events on UI objects.
//
// Each frame (a frame-start hook, after the input of the frame became visible) every touch is cast at the
// canvases: the top-most graphic under it that is a raycast target, on an active object, enabled, inside every
// Mask/RectMask2D above it, with no canvas group above it that lets hits pass (blocksRaycasts false), is the hit.
// Hit order: see Canvas.h. The events go to the nearest object at or above the hit that handles them:
// - enter / exit as the pointer moves between objects (each object between the old and new hit and their common
//   ancestor gets its own);
// - down at the press; the pressed object is the down handler, else the click handler;
// - drag: begin once the pointer moved `pixelDragThreshold` pixels from the press, then drag on each move; when the
//   drag handler is not the pressed object, the press ends there (up, and no click);
// - up to the pressed object at the lift; click when the click handler under the lifted finger is the pressed
//   object (not for a cancelled touch); then end drag; then exit.
// Widgets check their own `interactable` and their canvas groups: a non-interactable widget still takes the hit
// (it covers what is behind it) and does nothing.
//
// The first enabled event system is `current()`; only it processes input.
#include <map>
#include <vector>

#include <glm/vec2.hpp>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/scene/Reflection.h"
#include "engine/ui/EventData.h"

namespace engine {

struct Touch;

class EventSystem : public Behaviour {
public:
    /// Pixels a pointer moves from its press before a drag begins.
    int pixelDragThreshold = 10;

    static EventSystem* current();

    /// Every hit at a screen point, top first.
    static std::vector<RaycastResult> RaycastAll(const glm::vec2& screenPoint);

    GameObject* currentSelectedGameObject() const { return selected_.Get(); }
    void SetSelectedGameObject(GameObject* object) { selected_ = object; }
    /// True while the finger is over a UI object.
    bool IsPointerOverGameObject(int pointerId) const;
    /// The pointer state of a finger that is down; nullptr otherwise.
    const PointerEventData* GetPointerData(int pointerId) const;

    /// Processes the touches of this frame (the frame-start hook calls it).
    void Process();

    WL_FIELDS(EventSystem)

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void ProcessTouch(const Touch& touch);
    void ProcessPress(PointerEventData& data, bool pressed, bool released, bool canceled);
    void ProcessDrag(PointerEventData& data);
    void HandlePointerExitAndEnter(PointerEventData& data, GameObject* newEnter);

    std::map<int, PointerEventData> pointers_;
    Ref<GameObject> selected_;
};

}  // namespace engine
