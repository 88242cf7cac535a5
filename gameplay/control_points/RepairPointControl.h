#pragma once
// Repair airdromes. A repair point is a landing candidate until its first landing; that landing refills the
// airplane and relaunches it, and from then on a stop here is judged by the default loss rules, like a stop at the
// start airdrome.
//
// The restore routine waits for the player airplane to be loaded and for its airdrome arrow to find its next
// target; neither wait times out. `RepairPointControl` (company levels) repairs as it refills, sets the throttle to
// idle, relaunches only ahead of the start point and opens the tutorial's repair panel in the tutorial;
// `SpecialRepairPointControl` (special levels) refills without repair, always relaunches and counts the landing
// only once the arrow found its target.
#include <optional>

#include "aircraft/controllers/ResourceCompletion.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/core/Transform.h"
#include "engine/scene/Reflection.h"
#include "gameplay/control_points/ControlPoint.h"

namespace Game::ControlPoints {

class RepairPointBase : public ControlPoint {
public:
    int m_pointNum = -4;
    engine::Ref<engine::Transform> airdromeFlag;
    Airplane::Params::ResourceCompletion m_completion;

    int PointNum() const override { return m_pointNum; }
    bool IsUsed() const override { return isUsed_; }
    std::optional<bool> RequireDefaultLoseCheck() override { return requireDefaultLoseCheck_; }
    Airplane::Params::ResourceCompletion& Completion() override { return m_completion; }
    engine::Transform* AirdromeFlag() const override { return airdromeFlag.Get(); }
    void SuccessLand(bool wasDestroyedOnLanding) override;

protected:
    /// True for the special levels' variant.
    virtual bool Special() const = 0;

private:
    engine::Routine Restore();

    bool isUsed_ = false;
    bool requireDefaultLoseCheck_ = false;
};

class RepairPointControl : public RepairPointBase {
public:
    bool InternalSuccessLandConditions() override { return true; }
    WL_FIELDS(RepairPointControl)

protected:
    bool Special() const override { return false; }
};

class SpecialRepairPointControl : public RepairPointBase {
public:
    static constexpr ::Game::ControlPoints::PointType kPointType = ::Game::ControlPoints::PointType::Repair;

    /// Gear normal, airplane not crashed, pilot alive and a propeller whose thrust is not locked.
    bool InternalSuccessLandConditions() override;
    WL_FIELDS(SpecialRepairPointControl)

protected:
    bool Special() const override { return true; }
};

}  // namespace Game::ControlPoints
