#pragma once
// The throttle, dragged along an arc. A pointer's angle about `Recten` is a fraction of a full turn (left 0, up
// 0.25, right 0.5, down 0.75), clamped to the arc [`minAngle`, `maxAngle`]; 0.451 of a turn is full throttle and
// 0.741 idle, so a drag beyond either end clamps to full or idle.
#include <functional>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/math/Color.h"
#include "engine/render/Camera.h"
#include "engine/scene/Reflection.h"
#include "engine/ui/EventInterfaces.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

namespace Game::Controls {

class RadialSlider : public engine::Behaviour, public engine::IDragHandler {
public:
    /// The arc positions (fractions of a turn) of full throttle and of idle.
    static constexpr float kFullAngle = 0.451f;
    static constexpr float kIdleAngle = 0.741f;

    /// True while a drag must leave the throttle alone (a tutorial stage locking it). The game scene fills it;
    /// reset with the flight's static state. Without a source drags always act.
    static void SetDragLock(std::function<bool()> isLocked);

    /// The rectangle pointer positions are measured in, and the camera for that (none for an overlay canvas).
    engine::Ref<engine::RectTransform> Recten;
    engine::Ref<engine::Camera> _eventCamera;
    /// Turned with the throttle; moved along with the value; the filled arc.
    engine::Ref<engine::Transform> RotateMoveMe;
    engine::Ref<engine::Transform> Ruchka;
    engine::Ref<engine::Image> m_image;
    /// The arc's ends as fractions of a full turn: `minAngle` is full throttle, `maxAngle` idle.
    float minAngle = kFullAngle;
    float maxAngle = kIdleAngle;
    engine::Color m_startColor{0.0f, 1.0f, 0.0f, 1.0f};
    engine::Color m_endColor{1.0f, 0.0f, 0.0f, 1.0f};

    /// The throttle, 0 idle to 1 full.
    float EngineValue() const { return _engineValue; }
    /// Clamps to [0, 1], stores, then tells the flight controls (`InputControl::onSliderValueChanged`).
    void SetEngineValue(float value);
    /// The current arc position, a fraction of a turn.
    float TargetAngle() const { return _targetAngle; }

    /// Full throttle (true) or idle (false), graphics included.
    void SetState(bool active);
    void ResetState() { SetState(false); }

    void OnDrag(engine::PointerEventData& eventData) override;

    WL_FIELDS(RadialSlider)
    WL_METHODS(RadialSlider, engine::Behaviour, WL_METHOD(RadialSlider, ResetState))

protected:
    void Start() override;

private:
    void Redraw();

    float _engineValue = 0.0f;
    float _targetAngle = kIdleAngle;
    glm::vec2 _localPos{0.0f};
};

}  // namespace Game::Controls
