#pragma once
// What a landing reaches beyond the control points, filled by the pieces that own it when they start: the end
// panel's type for a result, the company's level-duration record, the running tutorial, the pilot-school mode and
// the airplane's airdrome arrow. Each source is reset with the flight's static state.
//
// Without a source: `EndType` throws std::logic_error (a landing that ends a flight needs the end panels); the
// level-duration record, the tutorial's repair panel and the touch-down speed do nothing; the instructor has no
// active stage; the arrow counts as found (no arrow in the scene to wait for).
#include <any>
#include <functional>
#include <optional>

namespace Game::ControlPoints {

class ControlPointSources {
public:
    ControlPointSources() = delete;

    /// An action of the `GameEnd` event's slots 2 to 4; an empty one means "no action".
    using EndAction = std::function<void()>;

    /// The end panel's type (the first `GameEnd` argument) for the launch, a result and the company argument.
    static std::any EndType(bool success, bool companyArgument);
    static void SetEndType(std::function<std::any(bool, bool)> source);

    /// `LevelDuration::SaveRecord`.
    static void LevelDurationSaveRecord();
    static void SetLevelDurationSaveRecord(std::function<void()> source);

    /// The running tutorial's `RepairPanelActivate`.
    static void TutorialRepairPanelActivate();
    static void SetTutorialRepairPanelActivate(std::function<void()> source);

    /// The active stage of tutorial B's instructor, none when it has no active stage (or there is no instructor).
    static std::optional<int> InstructorStage();
    static void SetInstructorStage(std::function<std::optional<int>()> source);

    /// `PilotSchoolModeController::FixDivingSpeed`.
    static void PilotSchoolFixDivingSpeed();
    static void SetPilotSchoolFixDivingSpeed(std::function<void()> source);

    /// The airplane's airdrome arrow finds its new target: false while the airplane has no arrow yet.
    static bool AirdromePointerFindTarget();
    static void SetAirdromePointerFindTarget(std::function<bool()> source);
};

}  // namespace Game::ControlPoints
