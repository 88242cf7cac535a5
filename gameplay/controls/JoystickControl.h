#pragma once
// The air-defence aiming stick: a base (`threshold`) and a knob (`touch`) on a canvas. A press on the stick's event
// trigger starts a touch and tracks the finger that went down on the knob this frame (the nearest one within the
// knob's radius), locking it in the scene's swipe detector so it makes no swipes; every 0.02 s of game time the
// knob follows that finger, at most `touchModuleScale` x half the base's width from the centre. A press that began
// off the knob starts a touch that tracks no finger, so the knob stays.
//
// Only the press that started the touch ends it: a second finger pressing while a touch runs is ignored, and its
// release ends nothing. The release unlocks the finger and returns the knob to the centre.
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <optional>

#include "engine/base/Signal.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/render/Camera.h"
#include "engine/scene/Reflection.h"
#include "engine/ui/EventData.h"
#include "engine/ui/RectTransform.h"

namespace Game::Controls {

class JoystickControl : public engine::Behaviour {
public:
    /// Seconds of game time between reads of the tracked finger.
    static constexpr float kReadPeriod = 0.02f;

    /// True when a touch starts, false when it ends (and false once at start).
    engine::Signal<bool> onTouchStarted;
    /// The canvas whose size is the resolution offsets are measured in (1920 x 1080 when empty).
    engine::Ref<engine::RectTransform> drawCanvas;
    /// The stick's base.
    engine::Ref<engine::RectTransform> threshold;
    /// The knob.
    engine::Ref<engine::RectTransform> touch;
    /// The knob's travel as a part of half the base's width.
    float touchModuleScale = 0.9f;

    /// Starts and stops the repeating read.
    void IStartUpdate();
    void IStopUpdate();
    /// One read of the tracked finger.
    void IUpdate();

    void OnPointerDown(engine::BaseEventData& eventData);
    void OnPointerUp(engine::BaseEventData& eventData);

    bool TouchStarted() const { return _touchStarted; }
    std::optional<int> TouchId() const { return _touchId; }
    float MaxModule() const { return _maxModule; }

    WL_FIELDS(JoystickControl)
    WL_METHODS(JoystickControl, engine::Behaviour, WL_METHOD(JoystickControl, IUpdate))

protected:
    void Start() override;
    void OnDisable() override;

private:
    void SetTouchStarted(bool value);
    /// A world position as the camera sees it (rotated into its axes).
    glm::vec3 ToCamera(glm::vec3 world) const;
    /// A screen point in 0..1 of the camera's view (of the screen without a camera).
    glm::vec2 ToViewport(glm::vec3 screen) const;
    void Unlock();

    bool _touchStarted = false;
    float _maxModule = 100.0f;
    glm::vec2 _lastTouchPoint{0.0f};
    glm::vec2 _thresholdViewPortPosition{0.0f};
    glm::vec2 _resolution{1920.0f, 1080.0f};
    engine::Ref<engine::Camera> _mainCamera;
    std::optional<int> _touchId;
    float _sqrTouchDelta = 25.0f;
    /// The pointer whose press started the running touch.
    std::optional<int> acceptedPointer_;
};

}  // namespace Game::Controls
