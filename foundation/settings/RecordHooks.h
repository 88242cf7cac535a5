#pragma once
// The calls that the saved records make into subsystems built on top of them. Each is a small interface whose
// default does nothing; the owning subsystem installs its implementation once per run:
//
// - `IAchievementsHook`: the achievement manager (unlocks from statistics, the unlock notice of an entry, the
//   configured entries that fill a new progress record).
// - `IAnalyticsHook`: the analytics wrapper (once-only milestones, checkpoint events, play-time minutes).
// - `ILaunchModifiersHook`: the launch parameters (the shop toggles of the nuclear bombs and the jet fighter
//   write the matching launch modifiers).
// - `IDefaultAirplaneLevels`: the designer asset of default upgrade levels read when airplane records are made.
//
// Main thread only. Setting nullptr restores the default.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "foundation/common/CompareExtensions.h"
#include "foundation/settings/GameEnums.h"

namespace Settings::Game::Models {
class BaseAchievement;
enum class AchievementTypes : std::int32_t;
}  // namespace Settings::Game::Models

namespace Settings {

class IAchievementsHook {
public:
    virtual ~IAchievementsHook() = default;
    /// A single-step unlock without arguments (`AchievementsManager::Unlock(type)`).
    virtual void Unlock(Game::Models::AchievementTypes /*type*/) {}
    /// A multi-step unlock with the counted value and its comparison
    /// (`AchievementsManager::Unlock(type, [value, operation])`).
    virtual void Unlock(Game::Models::AchievementTypes /*type*/, int /*value*/, Common::CompareOperation /*operation*/) {}
    /// An entry's unlocked flag was set (`AchievementsManager::CallAchievementUnlocked(entry)`); the entry is
    /// valid during the call.
    virtual void AchievementUnlocked(Game::Models::BaseAchievement& /*entry*/) {}
    /// The configured entries, flat ones first (`AchievementsManager::GetSetUpAchievements`); a new progress
    /// record stores copies of them.
    virtual std::vector<std::shared_ptr<Game::Models::BaseAchievement>> SetUpAchievements() { return {}; }
};

class IAnalyticsHook {
public:
    virtual ~IAnalyticsHook() = default;
    /// A parameterless event (`FirebaseManager::LogEvent(name)`).
    virtual void LogEvent(const std::string& /*name*/) {}
    /// `CheckpointProgressEvent::LogEvent(checkpoint)`.
    virtual void CheckpointProgress(int /*checkpoint*/) {}
    /// `BoosterSplitRetentionEvent::LogEvent(checkpoint)`.
    virtual void BoosterSplitRetention(int /*checkpoint*/) {}
    /// `EnemyPlanesSplitEvent::LogEvent(checkpoint)`.
    virtual void EnemyPlanesSplit(int /*checkpoint*/) {}
    /// `TutorialTestProgressEvent::LogEvent(checkpoint)`.
    virtual void TutorialTestProgress(int /*checkpoint*/) {}
    /// `InGameTimeEvent::LogEvent(minutes)`.
    virtual void InGameTime(int /*minutes*/) {}
};

class ILaunchModifiersHook {
public:
    virtual ~ILaunchModifiersHook() = default;
    /// The launch modifier `NuclearBombs` of `GameLoadParams::Settings`.
    virtual void SetNuclearBombs(bool /*value*/) {}
    /// The launch modifier `JetFighter` of `GameLoadParams::Settings`.
    virtual void SetJetFighter(bool /*value*/) {}
};

class IDefaultAirplaneLevels {
public:
    virtual ~IDefaultAirplaneLevels() = default;
    /// The default level of a part of an airplane type (0 when the asset's entry lacks the tag).
    virtual int PartLevel(::Game::Airplane::Params::AirplaneType /*airplane*/,
                          ::Game::Airplane::Params::AirplaneTagName /*tag*/) const {
        return 0;
    }
    /// The default level of an extra upgrade of an airplane type (0 when the asset's entry lacks it).
    virtual int AdditionalLevel(::Game::Airplane::Params::AirplaneType /*airplane*/,
                                ::Game::Airplane::Params::AdditionalComponents /*component*/) const {
        return 0;
    }
};

class RecordHooks {
public:
    static std::shared_ptr<IAchievementsHook> Achievements();
    static void SetAchievements(std::shared_ptr<IAchievementsHook> hook);

    static std::shared_ptr<IAnalyticsHook> Analytics();
    static void SetAnalytics(std::shared_ptr<IAnalyticsHook> hook);

    static std::shared_ptr<ILaunchModifiersHook> LaunchModifiers();
    static void SetLaunchModifiers(std::shared_ptr<ILaunchModifiersHook> hook);

    static std::shared_ptr<const IDefaultAirplaneLevels> DefaultAirplaneLevels();
    static void SetDefaultAirplaneLevels(std::shared_ptr<const IDefaultAirplaneLevels> hook);

    /// Restores every default.
    static void Reset();
};

}  // namespace Settings
