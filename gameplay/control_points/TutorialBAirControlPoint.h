#pragma once
// An in-air gate of tutorial B. It counts as passed while the instructor's active stage is the one before the
// gate's number; passing it refills and relaunches the airplane (not at gate 1) and stores the tutorial
// checkpoint. It never marks itself used and raises no game end: the tutorial ends itself.
//
// Until the airplane is loaded the gate is a landing candidate; then it is judged by the default loss rules when it
// lies at or behind the start point, and always after it was passed.
#include "aircraft/controllers/ResourceCompletion.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/core/Transform.h"
#include "engine/scene/Reflection.h"
#include "gameplay/control_points/ControlPoint.h"

namespace Game::ControlPoints {

class TutorialBAirControlPoint : public ControlPoint {
public:
    int pointNum = 0;
    engine::Ref<engine::Transform> pointerTarget;
    Airplane::Params::ResourceCompletion completion;

    int PointNum() const override { return pointNum; }
    bool IsUsed() const override { return false; }
    std::optional<bool> RequireDefaultLoseCheck() override { return _requireLoseCheck; }
    bool InternalSuccessLandConditions() override;
    Airplane::Params::ResourceCompletion& Completion() override { return completion; }
    engine::Transform* AirdromeFlag() const override { return pointerTarget.Get(); }
    void SuccessLand(bool wasDestroyedOnLanding) override;

    WL_FIELDS(TutorialBAirControlPoint)

protected:
    void Start() override;

private:
    engine::Routine SetUpWhenLoaded();

    bool _requireLoseCheck = false;
};

}  // namespace Game::ControlPoints
