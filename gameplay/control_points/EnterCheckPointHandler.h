#pragma once
// Sits next to a control point: each landing there registers that checkpoint's analytics events (once per
// progress record). It subscribes when its object is created and leaves when it is destroyed.
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/scene/Reflection.h"
#include "gameplay/control_points/IControlPoint.h"

namespace Game::ControlPoints {

class ControlPoint;

class EnterCheckPointHandler : public engine::Behaviour {
public:
    WL_FIELDS(EnterCheckPointHandler)

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    static void OnLanded(int pointNum);

    engine::Ref<ControlPoint> point_;
    IControlPoint::HandlerId handler_ = 0;
};

}  // namespace Game::ControlPoints
