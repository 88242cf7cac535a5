#pragma once
// The checkpoint of a special level: always a landing candidate; a landing counts while the airplane is not
// crashed and its pilot lives, and then ends the flight like a company checkpoint (without storing the
// destroyed-on-landing flag).
#include "aircraft/controllers/ResourceCompletion.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/scene/Reflection.h"
#include "gameplay/control_points/CheckPointControl.h"

namespace Game::ControlPoints {

class SpecialCheckPointControl : public ControlPoint {
public:
    int m_pointNum = 0;
    engine::Ref<engine::Transform> airdromeFlag;
    Airplane::Params::ResourceCompletion m_completion;

    static constexpr ::Game::ControlPoints::PointType kPointType = ::Game::ControlPoints::PointType::Control;

    int PointNum() const override { return m_pointNum; }
    bool IsUsed() const override { return isUsed_; }
    std::optional<bool> RequireDefaultLoseCheck() override { return false; }
    bool InternalSuccessLandConditions() override;
    Airplane::Params::ResourceCompletion& Completion() override { return m_completion; }
    engine::Transform* AirdromeFlag() const override { return airdromeFlag.Get(); }
    void SuccessLand(bool wasDestroyedOnLanding) override;

    WL_FIELDS(SpecialCheckPointControl)

private:
    bool isUsed_ = false;
};

}  // namespace Game::ControlPoints
