#pragma once
// The pilot school's landing target (number 1, no flag, an empty completion): always a landing candidate; a landing
// counts with the gear normal, the airplane undamaged, the pilot alive and a propeller whose thrust is not locked.
// It freezes the mode's touch-down speed, counts the school's landing and ends the lesson.
#include "aircraft/controllers/ResourceCompletion.h"
#include "engine/scene/Reflection.h"
#include "gameplay/control_points/ControlPoint.h"

namespace Game::ControlPoints {

class PilotSchoolCheckPointControl : public ControlPoint {
public:
    static constexpr int kPointNum = 1;
    static constexpr ::Game::ControlPoints::PointType kPointType = ::Game::ControlPoints::PointType::Control;

    int PointNum() const override { return kPointNum; }
    bool IsUsed() const override { return isUsed_; }
    std::optional<bool> RequireDefaultLoseCheck() override { return false; }
    bool InternalSuccessLandConditions() override;
    Airplane::Params::ResourceCompletion& Completion() override { return completion_; }
    engine::Transform* AirdromeFlag() const override { return nullptr; }
    void SuccessLand(bool wasDestroyedOnLanding) override;

    WL_FIELDS(PilotSchoolCheckPointControl)

private:
    bool isUsed_ = false;
    Airplane::Params::ResourceCompletion completion_;
};

}  // namespace Game::ControlPoints
