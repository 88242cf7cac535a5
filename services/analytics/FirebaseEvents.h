#pragma once
// The catalogue of analytics events with a parameter. Each `LogEvent` builds its event from the progress record in
// use at that moment and sends it (BaseFirebaseEvent.h); without a progress record the events that read it are not
// built.
//
//   event                                         parameter              value
//   "checkpoint_progress"                         "progress_checkpoint"  checkpoint value
//   <booster>_retention_test (useBoostersSplit)   "progress_checkpoint"  checkpoint value
//   "enemy_planes_progress"["_not"]               "progress_checkpoint"  checkpoint value
//   "tut_A_test_progress" / "tut_B_test_progress" "progress_checkpoint"  "Company_<n>"
//   "in_game_time"                                "simulation_time"      "m_<minutes>"
//   <booster>_income_test (useBoostersSplit)      "income_type"          <ad type>[_<number>...]
//
// The checkpoint value is "Tutorial_<n>" below 1 and "Company_<n>" from 1. <booster> is the last active booster
// type, lower-cased ("rockets", "reactiveforce", "timefreeze"). The enemy-planes event takes its "_not" from
// `useBoostersSplit` being false: that flag, not its own, decides the suffix.
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

#include "foundation/settings/GameEnums.h"
#include "services/analytics/BaseFirebaseEvent.h"

namespace Services::Analytics {

/// "Tutorial_<n>" for n below 1, else "Company_<n>".
std::string CheckpointValue(int checkpoint);
/// The enumeration member's name in lower case.
std::string LowerName(const std::string& memberName);

class CheckpointProgressEvent final : public BaseFirebaseEvent<int> {
public:
    explicit CheckpointProgressEvent(int checkpoint) : BaseFirebaseEvent<int>(CheckpointValue(checkpoint)) {}
    std::string EventName() const override { return "checkpoint_progress"; }
    std::string ParamName() const override { return "progress_checkpoint"; }
    static void LogEvent(int checkpoint);
};

class BoosterSplitRetentionEvent final : public BaseFirebaseEvent<int> {
public:
    BoosterSplitRetentionEvent(std::string boosterName, int checkpoint)
        : BaseFirebaseEvent<int>(CheckpointValue(checkpoint)), boosterName_(std::move(boosterName)) {}
    std::string EventName() const override { return boosterName_ + "_retention_test"; }
    std::string ParamName() const override { return "progress_checkpoint"; }
    /// Nothing at all while the booster split test is off.
    static void LogEvent(int checkpoint);

private:
    std::string boosterName_;
};

class EnemyPlanesSplitEvent final : public BaseFirebaseEvent<int> {
public:
    EnemyPlanesSplitEvent(bool useBoostersSplit, int checkpoint)
        : BaseFirebaseEvent<int>(CheckpointValue(checkpoint)), useBoostersSplit_(useBoostersSplit) {}
    std::string EventName() const override {
        return useBoostersSplit_ ? "enemy_planes_progress" : "enemy_planes_progress_not";
    }
    std::string ParamName() const override { return "progress_checkpoint"; }
    static void LogEvent(int checkpoint);

private:
    bool useBoostersSplit_;
};

class TutorialTestProgressEvent final : public BaseFirebaseEvent<int> {
public:
    TutorialTestProgressEvent(::Game::Params::CompanyTutorialType variant, int checkpoint)
        : BaseFirebaseEvent<int>("Company_" + std::to_string(checkpoint)), variant_(variant) {}
    std::string EventName() const override {
        return variant_ == ::Game::Params::CompanyTutorialType::TutorialA ? "tut_A_test_progress"
                                                                          : "tut_B_test_progress";
    }
    std::string ParamName() const override { return "progress_checkpoint"; }
    static void LogEvent(int checkpoint);

private:
    ::Game::Params::CompanyTutorialType variant_;
};

class InGameTimeEvent final : public BaseFirebaseEvent<int> {
public:
    explicit InGameTimeEvent(int minutes) : BaseFirebaseEvent<int>("m_" + std::to_string(minutes)) {}
    std::string EventName() const override { return "in_game_time"; }
    std::string ParamName() const override { return "simulation_time"; }
    static void LogEvent(int minutes);
};

class BoosterSplitIncomeEvent final : public BaseFirebaseEvent<std::vector<int>> {
public:
    BoosterSplitIncomeEvent(std::string boosterName, const std::string& sourceName, const std::vector<int>& numbers);
    std::string EventName() const override { return boosterName_ + "_income_test"; }
    std::string ParamName() const override { return "income_type"; }

    /// Nothing at all while the booster split test is off.
    template <typename E>
    requires std::is_enum_v<E>
    static void LogEvent(E source, const std::vector<int>& numbers = {}) {
        LogEventNamed(::Settings::EnumName(source), numbers);
    }
    static void LogEventNamed(const std::string& sourceName, const std::vector<int>& numbers);

private:
    std::string boosterName_;
};

}  // namespace Services::Analytics
