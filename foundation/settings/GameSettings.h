#pragma once
// The player's whole saved progress: first-run flags and once-only event bookkeeping, the player record, the
// per-mode progress, one record per propeller airplane, statistics, achievement entries, boosters and the
// split-test flags. Changed only through its records' setters, each of which asks for a save of the whole record
// (SaveRequests.h).
//
// Member records are values: a copy of a `GameSettings` is a deep copy that shares nothing with the original.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "foundation/settings/AchievementsInfo.h"
#include "foundation/settings/AirplaneInfo.h"
#include "foundation/settings/BoostersInfo.h"
#include "foundation/settings/FirstRunInfo.h"
#include "foundation/settings/GameModeInfos.h"
#include "foundation/settings/IRootSettings.h"
#include "foundation/settings/PlayerInfo.h"
#include "foundation/settings/RecordJson.h"
#include "foundation/settings/SplitTestInfo.h"
#include "foundation/settings/Statistics.h"

namespace Settings::Game {

class GameSettings : public IRootSettings {
public:
    static constexpr std::string_view kJsonType = "Settings.Game.GameSettings";
    /// The propeller airplanes, types 0 to 6, each with a record in `airplaneInfos`.
    static constexpr std::int32_t PROPELLER_AIRPLANES_COUNT = 7;

    /// A new player's record. Draws three uniform numbers, in this order: the company tutorial variant, the
    /// second active booster and the enemy-planes split flag.
    static GameSettings New();

    /// The versioned reading of the progress record stored under `settingsKey` (`version` is the stored version
    /// record's `Id`, or 114 when `versionSettingsNotFound`):
    /// - nothing stored: `New()`, no upgrade step;
    /// - version 114 with a version record: the text is read as it is; members that it lacks read as zero,
    ///   false, empty lists or empty records (not as `New`'s defaults), and no upgrade step runs;
    /// - otherwise: the text is merged onto the document of `New()`, read, and passed through `HardUpdate`
    ///   with 112 when the version record was not found, else with `version`.
    /// It never raises for a stored text: one that is not JSON or does not read as a progress record is kept
    /// under `settingsKey` + ".unreadable", logged, and replaced by `New()`. A record that lacks the record of
    /// a propeller airplane gains that airplane's new record.
    static GameSettings Load(int version, const std::string& settingsKey, bool versionSettingsNotFound);

    /// The upgrade steps, each applied when `version` is at or below its bound:
    /// - 113 (version <= 112): the last active booster becomes `ReactiveForce`; the legacy counts and tutorial
    ///   flags move into the `Rockets` and `ReactiveForce` models through their setters and are cleared; the
    ///   boosters split test ends; a save is queued;
    /// - 114 (version <= 113): the tutorial variant becomes `TutorialA` and the tutorial split test ends; no save
    ///   is queued.
    static void HardUpdate(int version, GameSettings& gameSettings);

    /// The format version that a stored progress text shows by its own shape, for a start-up whose version
    /// record is lost: 112 when its boosters record has no "_modelsMap" (written before step 113 moved the
    /// booster counts into the models), the current version for every other text. Texts of 113 and later look
    /// alike (they keep the zeroed legacy booster members), so a 113 text counts as current.
    static std::int32_t VersionFromShape(std::string_view text);

    /// Adds the new record of each propeller airplane type that has none (a damaged stored text).
    void EnsureAirplaneRecords();

    Models::FirstRunInfo firstRunInfo;
    Models::PlayerInfo playerInfo;
    Models::GameModeInfos gameModeInfos;
    std::vector<Models::Airplane::AirplaneInfo> airplaneInfos;
    Models::Statistics statistics;
    Models::AchievementsInfo achievementsInfo;
    Models::BoostersInfo boostersInfo;
    Models::SplitTestInfo splitTestInfo;

    template <typename Self, typename V>
    static void Fields(Self& self, V& v) {
        v("firstRunInfo", self.firstRunInfo);
        v("playerInfo", self.playerInfo);
        v("gameModeInfos", self.gameModeInfos);
        v("airplaneInfos", self.airplaneInfos);
        v("statistics", self.statistics);
        v("achievementsInfo", self.achievementsInfo);
        v("boostersInfo", self.boostersInfo);
        v("splitTestInfo", self.splitTestInfo);
    }
};

}  // namespace Settings::Game
