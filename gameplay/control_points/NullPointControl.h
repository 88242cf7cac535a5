#pragma once
// The start area of the modes without a company sub-mode (number -4, the launch's start checkpoint there): the
// airplane starts from its completion, and a stop here is always judged by the default loss rules.
#include "aircraft/controllers/ResourceCompletion.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/scene/Reflection.h"
#include "gameplay/control_points/ControlPoint.h"

namespace Game::ControlPoints {

class NullPointControl : public ControlPoint {
public:
    static constexpr int kPointNum = -4;
    static constexpr ::Game::ControlPoints::PointType kPointType = ::Game::ControlPoints::PointType::Null;

    engine::Ref<engine::Transform> airdromeFlag;
    Airplane::Params::ResourceCompletion completion;

    int PointNum() const override { return kPointNum; }
    bool IsUsed() const override { return true; }
    std::optional<bool> RequireDefaultLoseCheck() override { return true; }
    bool InternalSuccessLandConditions() override { return true; }
    Airplane::Params::ResourceCompletion& Completion() override { return completion; }
    engine::Transform* AirdromeFlag() const override { return airdromeFlag.Get(); }
    /// Raises `onSuccessLanded(-4)` only.
    void SuccessLand(bool) override { onSuccessLanded(kPointNum); }

    WL_FIELDS(NullPointControl)
};

}  // namespace Game::ControlPoints
