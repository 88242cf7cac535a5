/*
 * Drives a stick knob from raw touches. The trigger's down event starts the hold, picks the finger
 * nearest the knob and locks it in the swipe detector; a repeating update then moves the knob, and
 * the up event recentres it and unlocks the finger. The event's pointer id and the raw finger id
 * are kept apart: the first decides which release counts, the second which touch is followed.
 */
#include "gameplay/controls/JoystickControl.h"

#include <glm/geometric.hpp>
#include <glm/gtc/quaternion.hpp>

#include "engine/core/Transform.h"
#include "engine/input/Input.h"
#include "engine/render/Screen.h"
#include "engine/scene/FieldCodec.h"
#include "engine/ui/EventTrigger.h"
#include "gameplay/controls/SwipeController.h"

namespace Game::Controls {

namespace {

void AddEntry(engine::EventTrigger& trigger, engine::EventTriggerType type,
              std::function<void(engine::BaseEventData&)> action) {
    engine::EventTrigger::Entry entry;
    entry.eventID = type;
    entry.callback.AddListener(std::move(action));
    trigger.triggers.push_back(std::move(entry));
}

ISwiperDetector* Swiper() {
    auto* controller = SwipeController::Instance();
    return controller ? controller->swiper() : nullptr;
}

// Events without pointer data give no id, and after such a press any release ends the hold.
std::optional<int> PointerOf(const engine::BaseEventData& eventData) {
    if (const auto* pointer = dynamic_cast<const engine::PointerEventData*>(&eventData)) return pointer->pointerId;
    return std::nullopt;
}

}  // namespace

void JoystickControl::Start() {
    if (auto* canvas = drawCanvas.Get()) {
        const auto size = canvas->rect();
        _resolution = {size.width, size.height};
    }
    auto* camera = engine::Camera::main();
    if (!camera) {
        const auto cameras = engine::Camera::allCameras();
        if (!cameras.empty()) camera = cameras.front();
    }
    _mainCamera = engine::Ref<engine::Camera>(camera);
    SetTouchStarted(false);
    if (auto* base = threshold.Get()) {
        // The knob's travel is half the base's width times the scale: 200 wide at scale 1 allows
        // 100. The base's position is also taken only here, at start.
        _maxModule = touchModuleScale * base->rect().width * 0.5f;
        _thresholdViewPortPosition = ToViewport(ToCamera(base->position()));
    }
    if (auto* knob = touch.Get()) {
        const float radius = knob->rect().width / 2.0f;
        _sqrTouchDelta = radius * radius;
    }
    if (auto* trigger = GetComponentInChildren<engine::EventTrigger>()) {
        const engine::Ref<JoystickControl> self(this);
        AddEntry(*trigger, engine::EventTriggerType::PointerDown, [self](engine::BaseEventData& data) {
            if (auto* stick = self.Get()) stick->OnPointerDown(data);
        });
        AddEntry(*trigger, engine::EventTriggerType::PointerUp, [self](engine::BaseEventData& data) {
            if (auto* stick = self.Get()) stick->OnPointerUp(data);
        });
    }
    IStartUpdate();
}

// Gives the finger back to the swipe detector when the stick is disabled in mid-drag; a finger
// left locked would make no gesture.
void JoystickControl::OnDisable() { Unlock(); }

void JoystickControl::IStartUpdate() { InvokeRepeating("IUpdate", kReadPeriod, kReadPeriod); }

void JoystickControl::IStopUpdate() { CancelInvoke("IUpdate"); }

void JoystickControl::SetTouchStarted(bool value) {
    // Stored before the signal, so a listener that asks for the state sees the new value.
    _touchStarted = value;
    onTouchStarted(value);
}

glm::vec3 JoystickControl::ToCamera(glm::vec3 world) const {
    const auto* camera = _mainCamera.Get();
    return camera ? glm::inverse(camera->transform().rotation()) * world : world;
}

glm::vec2 JoystickControl::ToViewport(glm::vec3 screen) const {
    if (const auto* camera = _mainCamera.Get()) return glm::vec2(camera->ScreenToViewportPoint(screen));
    return glm::vec2(screen) /
           glm::vec2(static_cast<float>(engine::Screen::width()), static_cast<float>(engine::Screen::height()));
}

void JoystickControl::Unlock() {
    if (_touchId)
        if (auto* swiper = Swiper()) swiper->UnlockInput(*_touchId);
    // Clearing the id makes a second call harmless. Locks are counted, so an extra unlock could
    // undo a lock held by another control.
    _touchId.reset();
}

void JoystickControl::OnPointerDown(engine::BaseEventData& eventData) {
    if (_touchStarted) return;
    acceptedPointer_ = PointerOf(eventData);
    SetTouchStarted(true);
    const auto* knob = touch.Get();
    if (!knob) return;
    const glm::vec2 centre(ToCamera(knob->position()));
    // Starting from the squared radius limits the choice to touches inside the knob. With radius
    // 50 the limit is 2500: a finger 30 away (900) wins over one 40 away (1600), and one exactly
    // 50 away is not taken.
    float nearest = _sqrTouchDelta;
    std::optional<int> chosen;
    for (const auto& finger : engine::Input::touches()) {
        if (finger.phase != engine::TouchPhase::Began) continue;
        const glm::vec2 offset = finger.position - centre;
        const float distance = glm::dot(offset, offset);
        if (distance < nearest) {
            nearest = distance;
            chosen = finger.fingerId;
        }
    }
    // The hold has already started, so a press outside the knob counts as a touch but moves
    // nothing.
    if (!chosen) return;
    _touchId = chosen;
    if (auto* swiper = Swiper()) swiper->LockInput(*chosen);
}

void JoystickControl::OnPointerUp(engine::BaseEventData& eventData) {
    if (!_touchStarted) return;
    if (acceptedPointer_ && PointerOf(eventData) != acceptedPointer_) return;
    acceptedPointer_.reset();
    SetTouchStarted(false);
    Unlock();
    if (auto* knob = touch.Get()) knob->set_anchoredPosition({0.0f, 0.0f});
}

void JoystickControl::IUpdate() {
    if (!_touchStarted || !_touchId) return;
    std::optional<glm::vec2> point;
    for (const auto& finger : engine::Input::touches()) {
        if (finger.fingerId != *_touchId) continue;
        if (finger.phase == engine::TouchPhase::Began || finger.phase == engine::TouchPhase::Moved)
            point = finger.position;
    }
    if (!point) return;
    const glm::vec2 change = *point - _lastTouchPoint;
    // The limit is on the squared distance, so only moves under 0.00001 pixels are skipped.
    if (glm::dot(change, change) < 1e-10f) return;
    // The viewport difference times the canvas size gives canvas units: 0.1 across a canvas 1920
    // wide is 192, which a travel of 100 then shortens to 100 in the same direction.
    glm::vec2 offset = (ToViewport(glm::vec3(*point, 0.0f)) - _thresholdViewPortPosition) * _resolution;
    _lastTouchPoint = *point;
    const float length = glm::length(offset);
    if (length > _maxModule) offset *= _maxModule / length;
    if (auto* knob = touch.Get()) knob->set_anchoredPosition(offset);
}

}  // namespace Game::Controls

WL_DEFINE_FIELDS(Game::Controls::JoystickControl, engine::Behaviour, drawCanvas, threshold, touch, touchModuleScale)
