#pragma once
// A company airdrome checkpoint. A stop here is judged by the default loss rules when the point is the start
// airdrome or lies behind it (the answer is cached once the level loader knows its start point); a point ahead is a
// landing candidate. A landing ends the flight as a win: at a checkpoint the saved progress already reached it
// stores nothing; at a new one it marks the flight's new checkpoint and stores it after the end panel opened.
//
// These points serve company launches only: a landing without a company mode throws "Company mode is not set!"
// after the point marked itself used and raised `onSuccessLanded` (the level loader refuses such a start earlier).
#include <optional>

#include "aircraft/controllers/ResourceCompletion.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/scene/Reflection.h"
#include "gameplay/control_points/ControlPoint.h"

namespace Settings::Game::Models {
class BaseCompanyModeInfo;
}

namespace Game::ControlPoints {

class CheckPointControl : public ControlPoint {
public:
    int m_pointNum = 0;
    engine::Ref<engine::Transform> airdromeFlag;
    Airplane::Params::ResourceCompletion m_completion;

    /// Stored by a landing at a new checkpoint (read by the company end panel).
    bool WasDestroyedOnLanding = false;

    int PointNum() const override { return m_pointNum; }
    bool IsUsed() const override { return isUsed_; }
    std::optional<bool> RequireDefaultLoseCheck() override;
    bool InternalSuccessLandConditions() override { return true; }
    Airplane::Params::ResourceCompletion& Completion() override { return m_completion; }
    engine::Transform* AirdromeFlag() const override { return airdromeFlag.Get(); }
    void SuccessLand(bool wasDestroyedOnLanding) override;

    /// The company record of the launch's company mode; "Company mode is not set!" without one.
    static ::Settings::Game::Models::BaseCompanyModeInfo& CompanyRecord();
    /// The saved progress of that record: its tutorial checkpoint in the tutorial, else its checkpoint.
    static int SavedCheckpoint();

    /// The landing of a company checkpoint after the point marked itself used (shared with the special levels'
    /// checkpoint, which passes no flag to store).
    static void LandAtCheckpoint(int pointNum, bool* wasDestroyedSlot, bool wasDestroyedOnLanding);

    WL_FIELDS(CheckPointControl)

private:
    bool isUsed_ = false;
    std::optional<bool> _requireLoseCheck;
};

}  // namespace Game::ControlPoints
