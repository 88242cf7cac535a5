/*
 * Each frame the first enabled event system turns the current touches into pointer events, keeping
 * one PointerEventData per finger from press to lift. Process forgets fingers that are gone, then
 * ProcessTouch casts each position through RaycastAll and CastInto and takes the top hit. From
 * there ProcessPress handles down, up and click; while the finger stays down,
 * HandlePointerExitAndEnter and ProcessDrag follow. The steps communicate through the stored
 * pointer data, so their order matters: a press must be recorded before a drag can start from it.
 */
#include "engine/ui/EventSystem.h"

#include <algorithm>
#include <tuple>

#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/base/StaticState.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/ExecuteEvents.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Mask.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RectTransformUtility.h"
#include "engine/scene/FieldCodec.h"

namespace engine {
namespace {

constexpr float kDoubleClickSeconds = 0.3f;

// A function-local static is built on first use, so the list is ready whatever the order of static
// initialisation.
std::vector<Ref<EventSystem>>& Systems() {
    static std::vector<Ref<EventSystem>> systems;
    return systems;
}

StaticReset resetSystems{[] { Systems().clear(); }};

// Walks from the object itself to the root and fails at the first enabled mask whose rectangle
// misses the point. Nested masks therefore intersect: a point must lie in all of them.
bool InsideMasks(const GameObject& object, const glm::vec2& point, const Camera* camera) {
    for (const GameObject* o = &object; o; o = o->parent()) {
        const auto* mask = o->GetComponent<Mask>();
        const auto* rectMask = o->GetComponent<RectMask2D>();
        const bool clips = (mask && mask->enabled()) || (rectMask && rectMask->enabled());
        if (!clips) continue;
        const auto* rect = RectTransform::Of(*o);
        if (rect && !RectTransformUtility::RectangleContainsScreenPoint(*rect, point, camera)) return false;
    }
    return true;
}

// `carriers`: the objects that carry a canvas (Canvas::carriers()); the root canvas was refreshed by the caller.
void CastInto(GameObject& object, const glm::vec2& point, Camera* camera, const std::vector<const GameObject*>& carriers,
              int& depth, std::vector<RaycastResult>& hits) {
    // Testing activeSelf is enough, because the recursion never gets below an inactive object.
    // Returning before the increment also keeps inactive objects out of the depth count.
    if (!object.activeSelf()) return;
    // A disabled nested canvas hides its subtree.
    if (depth > 0 && std::binary_search(carriers.begin(), carriers.end(), &object))
        if (const auto* nested = object.GetComponent<Canvas>(); nested && !nested->enabled()) return;
    // The counter is shared by reference through the whole recursion, so it numbers objects in
    // pre-order. A root gets 1, its first child 2, that child's child 3 and the root's second
    // child 4; later siblings and their children thus rank higher.
    ++depth;
    if (const auto* rect = RectTransform::Of(object)) {
        for (Graphic* graphic : object.GetComponents<Graphic>()) {
            if (!graphic->raycastTarget || !graphic->isActiveAndEnabled()) continue;
            glm::vec3 world;
            // The screen point is projected onto the rectangle's plane and then taken to local
            // space, where the containment test also holds for rotated or scaled objects.
            if (!RectTransformUtility::ScreenPointToWorldPointInPlacedRectangle(*rect, point, camera, world)) continue;
            if (!rect->rect().Contains(glm::vec2(rect->InverseTransformPoint(world)))) continue;
            // These checks climb the ancestors, so they run last, for graphics whose rectangle was
            // really hit.
            if (!CanvasGroup::AllowsRaycasts(object) || !InsideMasks(object, point, camera)) continue;
            RaycastResult hit;
            hit.gameObject = &object;
            hit.eventCamera = camera;
            hit.screenPosition = point;
            hit.worldPosition = world;
            hit.depth = depth;
            hits.push_back(hit);
            // One hit per object is enough, even when several of its graphics cover the point.
            break;
        }
    }
    for (std::size_t i = 0; i < object.childCount(); ++i)
        CastInto(*object.child(i), point, camera, carriers, depth, hits);
}

// Returns the lowest object that is on both parent chains, which may be a or b itself. With a
// label inside a button the result is the button; a null argument or separate trees give nullptr.
GameObject* CommonRoot(GameObject* a, GameObject* b) {
    for (GameObject* x = a; x; x = x->parent())
        for (GameObject* y = b; y; y = y->parent())
            if (x == y) return x;
    return nullptr;
}

}  // namespace

// Registration order decides. A system that is disabled and enabled again is appended anew and so
// comes after those that stayed enabled.
EventSystem* EventSystem::current() {
    for (const auto& s : Systems())
        if (auto* system = s.Get(); system && system->isActiveAndEnabled()) return system;
    return nullptr;
}

void EventSystem::OnEnable() {
    Systems().push_back(Ref<EventSystem>(this));
    Ref<EventSystem> self(this);
    // Each enabled system adds its own hook, and the comparison with current() keeps the others
    // idle. The last argument is the owner key that OnDisable passes to RemoveHooks.
    Runtime::Current().AddFrameStartHook(
        FrameStartPhase::UiEvents,
        [self] {
            EventSystem* system = self.Get();
            if (system && system->isActiveAndEnabled() && current() == system) system->Process();
        },
        this);
}

void EventSystem::OnDisable() {
    Runtime::Current().RemoveHooks(this);
    std::erase_if(Systems(), [this](const Ref<EventSystem>& s) { return !s || s.Get() == this; });
    // Presses and drags in progress are forgotten here without up, end drag or exit events.
    pointers_.clear();
}

std::vector<RaycastResult> EventSystem::RaycastAll(const glm::vec2& screenPoint) {
    std::vector<RaycastResult> hits;
    if (!Runtime::HasCurrent()) return hits;
    struct Root {
        Canvas* canvas;
        std::tuple<int, int, int> order;
    };
    std::vector<Root> roots;
    int index = 0;
    for (Canvas* canvas : Canvas::activeCanvases()) {
        ++index;
        if (!canvas->isRootCanvas()) continue;
        canvas->Refresh();
        // The tuple compares left to right: overlay first, then sortingOrder, then position in the
        // active list. An overlay canvas with order 0, (1, 0, 1), beats a camera canvas with order
        // 50, (0, 50, 2).
        roots.push_back({canvas, {canvas->renderMode == RenderMode::ScreenSpaceOverlay ? 1 : 0, canvas->sortingOrder,
                                  index}});
    }
    std::stable_sort(roots.begin(), roots.end(), [](const Root& a, const Root& b) { return a.order > b.order; });
    // CastInto runs a binary search on this list, so it must be sorted by address.
    const std::vector<const GameObject*> carriers = Canvas::carriers();
    for (const auto& root : roots) {
        std::vector<RaycastResult> canvasHits;
        // Depth restarts for each root canvas, so depths from different root canvases cannot be
        // compared; the order of the result can.
        int depth = 0;
        CastInto(root.canvas->gameObject(), screenPoint, root.canvas->worldEventCamera(), carriers, depth, canvasHits);
        // CastInto collects parents before children and earlier siblings before later ones, so
        // reversing puts the top-most hit first.
        std::reverse(canvasHits.begin(), canvasHits.end());
        hits.insert(hits.end(), canvasHits.begin(), canvasHits.end());
    }
    return hits;
}

bool EventSystem::IsPointerOverGameObject(int pointerId) const {
    auto it = pointers_.find(pointerId);
    return it != pointers_.end() && it->second.pointerEnter.Get() != nullptr;
}

const PointerEventData* EventSystem::GetPointerData(int pointerId) const {
    auto it = pointers_.find(pointerId);
    return it == pointers_.end() ? nullptr : &it->second;
}

void EventSystem::Process() {
    // A local copy, so the loop does not depend on the input state staying unchanged while
    // handlers run.
    const std::vector<Touch> touches = Input::touches();
    // Fingers that vanished without an end (input reset) are dropped.
    std::erase_if(pointers_, [&](const auto& entry) {
        return std::none_of(touches.begin(), touches.end(), [&](const Touch& t) { return t.fingerId == entry.first; });
    });
    for (const Touch& touch : touches) {
        // A handler of an earlier touch may have disabled this system; the remaining touches are
        // then left alone.
        if (!isActiveAndEnabled()) return;
        ProcessTouch(touch);
    }
}

void EventSystem::ProcessTouch(const Touch& touch) {
    const bool pressed = touch.phase == TouchPhase::Began;
    const bool canceled = touch.phase == TouchPhase::Canceled;
    const bool released = touch.phase == TouchPhase::Ended || canceled;
    // A finger id can be reused, so a new press starts from default pointer state instead of
    // inheriting an old drag or hover.
    if (pressed) pointers_.erase(touch.fingerId);
    auto [it, created] = pointers_.try_emplace(touch.fingerId);
    PointerEventData& data = it->second;
    if (created && !pressed) {
        // A finger that was down before this system started: follow it from here without a press.
        data.pressPosition = touch.position;
    }
    data.pointerId = touch.fingerId;
    data.delta = pressed ? glm::vec2(0.0f) : touch.deltaPosition;
    data.position = touch.position;
    data.button = InputButton::Left;
    data.used = false;
    const auto hits = RaycastAll(touch.position);
    // An empty result overwrites the previous hit, so a finger over nothing does not keep a stale
    // target.
    data.pointerCurrentRaycast = hits.empty() ? RaycastResult{} : hits.front();
    if (data.pointerCurrentRaycast.isValid()) data.pointerCurrentRaycast.screenPosition = touch.position;

    ProcessPress(data, pressed, released, canceled);
    // On a lift ProcessPress has already sent the exits, and the entry goes away. Movement that
    // arrives together with the lift produces no OnDrag.
    if (released) {
        pointers_.erase(touch.fingerId);
        return;
    }
    HandlePointerExitAndEnter(data, data.pointerCurrentRaycast.gameObject.Get());
    ProcessDrag(data);
}

void EventSystem::ProcessPress(PointerEventData& data, bool pressed, bool released, bool canceled) {
    GameObject* over = data.pointerCurrentRaycast.gameObject.Get();
    if (pressed) {
        data.eligibleForClick = true;
        data.delta = glm::vec2(0.0f);
        data.dragging = false;
        // Set before OnInitializePotentialDrag is delivered, so a handler can clear it there and
        // have the drag begin at the first movement.
        data.useDragThreshold = true;
        data.pressPosition = data.position;
        data.pointerPressRaycast = data.pointerCurrentRaycast;
        // Enter is delivered before down, so a handler is hovered by the time it is pressed.
        if (data.pointerEnter.Get() != over) HandlePointerExitAndEnter(data, over);

        GameObject* newPressed =
            ExecuteEvents::ExecuteHierarchy<IPointerDownHandler>(over, [&](IPointerDownHandler& h) { h.OnPointerDown(data); });
        // An object that handles clicks but not down still becomes the pressed object; without
        // this its click could not match at the lift.
        if (!newPressed) newPressed = ExecuteEvents::GetEventHandler<IPointerClickHandler>(over);
        const float now = Time::unscaledTime();
        if (newPressed && newPressed == data.lastPress.Get() && now - data.clickTime < kDoubleClickSeconds)
            ++data.clickCount;
        else
            data.clickCount = 1;
        data.clickTime = now;
        data.pointerPress = newPressed;
        data.rawPointerPress = over;
        data.lastPress = newPressed;
        // Looked up separately from the pressed object: a button inside a draggable panel is
        // pressed while the panel becomes the drag target.
        data.pointerDrag = ExecuteEvents::GetEventHandler<IDragHandler>(over);
        if (GameObject* drag = data.pointerDrag.Get())
            ExecuteEvents::Execute<IInitializePotentialDragHandler>(
                drag, [&](IInitializePotentialDragHandler& h) { h.OnInitializePotentialDrag(data); });
    }
    if (released) {
        GameObject* press = data.pointerPress.Get();
        ExecuteEvents::Execute<IPointerUpHandler>(press, [&](IPointerUpHandler& h) { h.OnPointerUp(data); });
        // Searched from the object now under the finger. Pressing a button's label and lifting
        // over its icon still finds the button, while lifting outside finds another handler or
        // none, and no click follows.
        GameObject* clickHandler = ExecuteEvents::GetEventHandler<IPointerClickHandler>(over);
        GameObject* drag = data.pointerDrag.Get();
        if (press && press == clickHandler && data.eligibleForClick && !canceled) {
            ExecuteEvents::Execute<IPointerClickHandler>(press, [&](IPointerClickHandler& h) { h.OnPointerClick(data); });
        } else if (drag && data.dragging && !canceled) {
            // A drop is sent when no click was, and goes to whatever lies under the finger rather
            // than to the dragged object.
            ExecuteEvents::ExecuteHierarchy<IDropHandler>(over, [&](IDropHandler& h) { h.OnDrop(data); });
        }
        data.eligibleForClick = false;
        data.pointerPress = nullptr;
        data.rawPointerPress = nullptr;
        // Fetched again because the up, click or drop handlers may have changed it. End drag is
        // sent for a cancelled touch too, so a drag that began can be wound up.
        drag = data.pointerDrag.Get();
        if (drag && data.dragging)
            ExecuteEvents::Execute<IEndDragHandler>(drag, [&](IEndDragHandler& h) { h.OnEndDrag(data); });
        data.dragging = false;
        data.pointerDrag = nullptr;
        HandlePointerExitAndEnter(data, nullptr);
    }
}

void EventSystem::ProcessDrag(PointerEventData& data) {
    GameObject* drag = data.pointerDrag.Get();
    if (!drag || !data.IsPointerMoving()) return;
    if (!data.dragging) {
        const glm::vec2 moved = data.position - data.pressPosition;
        const float threshold = static_cast<float>(pixelDragThreshold);
        // Squared lengths avoid a square root. With a threshold of 10, a move of (6, 7) gives 85 <
        // 100 and waits; (6, 8) gives 100 and begins the drag.
        if (data.useDragThreshold && moved.x * moved.x + moved.y * moved.y < threshold * threshold) return;
        ExecuteEvents::Execute<IBeginDragHandler>(drag, [&](IBeginDragHandler& h) { h.OnBeginDrag(data); });
        data.dragging = true;
    }
    // The drag takes over from a different pressed object: it gets its up now, and clearing
    // pointerPress prevents a second up or a click at the lift.
    if (GameObject* press = data.pointerPress.Get(); press && press != data.pointerDrag.Get()) {
        ExecuteEvents::Execute<IPointerUpHandler>(press, [&](IPointerUpHandler& h) { h.OnPointerUp(data); });
        data.eligibleForClick = false;
        data.pointerPress = nullptr;
        data.rawPointerPress = nullptr;
    }
    if (GameObject* target = data.pointerDrag.Get())
        ExecuteEvents::Execute<IDragHandler>(target, [&](IDragHandler& h) { h.OnDrag(data); });
}

void EventSystem::HandlePointerExitAndEnter(PointerEventData& data, GameObject* newEnter) {
    GameObject* oldEnter = data.pointerEnter.Get();
    // With no old object the loop does nothing and the code goes on to enter the new chain; with
    // no new object the whole old chain is exited.
    if (!newEnter || !oldEnter) {
        // Everything hovered is left, from the entered object up.
        for (GameObject* t = oldEnter; t; t = t->parent())
            ExecuteEvents::Execute<IPointerExitHandler>(t, [&](IPointerExitHandler& x) { x.OnPointerExit(data); });
        data.hovered.clear();
        if (!newEnter) {
            data.pointerEnter = nullptr;
            return;
        }
    }
    if (oldEnter == newEnter && oldEnter) return;
    // Shared ancestors stay hovered. Moving from Panel/A to Panel/B exits A and enters B, while
    // Panel receives neither event.
    GameObject* common = CommonRoot(oldEnter, newEnter);
    if (oldEnter) {
        for (GameObject* t = oldEnter; t && t != common; t = t->parent()) {
            ExecuteEvents::Execute<IPointerExitHandler>(t, [&](IPointerExitHandler& x) { x.OnPointerExit(data); });
            std::erase_if(data.hovered, [t](const Ref<GameObject>& h) { return !h || h.Get() == t; });
        }
    }
    // Updated between the exits and the enters, so enter handlers already see the new object.
    data.pointerEnter = newEnter;
    for (GameObject* t = newEnter; t && t != common; t = t->parent()) {
        ExecuteEvents::Execute<IPointerEnterHandler>(t, [&](IPointerEnterHandler& x) { x.OnPointerEnter(data); });
        data.hovered.emplace_back(t);
    }
}

}  // namespace engine

WL_DEFINE_FIELDS(engine::EventSystem, engine::Behaviour, pixelDragThreshold)

WL_DEFINE_FIELDS(engine::Mask, engine::Behaviour, showMaskGraphic)
