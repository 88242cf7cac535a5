/*
 * Creates, loads and upgrades the saved progress record. `Load` picks between reading the stored
 * text directly and merging it onto a new record, then fills in absent airplane records, and only
 * after a merge runs `HardUpdate`. The upgrade steps go from old to new, so an old record passes
 * through each later step too.
 */
#include "foundation/settings/GameSettings.h"

#include "engine/platform/Log.h"
#include "foundation/settings/DataManager.h"
#include "foundation/settings/SaveRequests.h"
#include "foundation/settings/VersionSettings.h"

namespace Settings::Game {

using ::Game::Airplane::Params::AirplaneType;
using ::Game::Boosters::Utils::BoosterTypes;

// The factory calls follow the order that the header gives for the random draws; moving one would
// change which number each record receives.
GameSettings GameSettings::New() {
    GameSettings settings;
    settings.firstRunInfo = Models::FirstRunInfo::New();
    settings.playerInfo = Models::PlayerInfo::New();
    settings.gameModeInfos = Models::GameModeInfos::New();
    settings.airplaneInfos.reserve(PROPELLER_AIRPLANES_COUNT);
    for (std::int32_t type = 0; type < PROPELLER_AIRPLANES_COUNT; ++type)
        settings.airplaneInfos.push_back(Models::Airplane::AirplaneInfo::New(static_cast<AirplaneType>(type)));
    settings.statistics = Models::Statistics::New();
    settings.achievementsInfo = Models::AchievementsInfo::New();
    settings.boostersInfo = Models::BoostersInfo::New();
    settings.splitTestInfo = Models::SplitTestInfo::New();
    return settings;
}

GameSettings GameSettings::Load(int version, const std::string& settingsKey, bool versionSettingsNotFound) {
    // A lost version record rules out the direct reading even when `version` equals the current
    // one, since that number is then only a substitute.
    const bool direct = version == VersionSettings::LAST_VERSION && !versionSettingsNotFound;
    auto read = DataManager::ReadVersioned<GameSettings>(settingsKey, direct, [] { return New(); });
    read.record.EnsureAirplaneRecords();
    if (read.merged) HardUpdate(versionSettingsNotFound ? 112 : version, read.record);
    // `read.record` is a member of a local, which a plain return would copy; the move avoids
    // copying the whole record.
    return std::move(read.record);
}

// The bounds overlap on purpose of the order: version 112 runs both steps, 113 only the second,
// 114 neither.
void GameSettings::HardUpdate(int version, GameSettings& gameSettings) {
    if (version <= 112) {
        auto& boosters = gameSettings.boostersInfo;
        // Only the last entry is replaced and earlier ones stay; an empty list gains its first
        // entry, because `back()` on an empty vector is undefined.
        if (boosters.activeBoosters_.empty()) boosters.activeBoosters_.push_back(BoosterTypes::ReactiveForce);
        else boosters.activeBoosters_.back() = BoosterTypes::ReactiveForce;
        const auto rockets = boosters.GetBoosterModel(BoosterTypes::Rockets);
        // The legacy values must reach the models before the clearing below: a `rockets_` of 7
        // becomes the model's count and only then turns 0.
        rockets->SetCount(boosters.rockets_);
        rockets->SetTutorialShown(boosters.rocketsTutorial_);
        const auto reactiveForce = boosters.GetBoosterModel(BoosterTypes::ReactiveForce);
        reactiveForce->SetCount(boosters.reactiveForce_);
        reactiveForce->SetTutorialShown(boosters.reactiveForceTutorial_);
        boosters.rockets_ = 0;
        boosters.reactiveForce_ = 0;
        boosters.rocketsTutorial_ = false;
        boosters.reactiveForceTutorial_ = false;
        gameSettings.splitTestInfo.useBoostersSplit_ = false;
        SaveRequests::Call<GameSettings>();
    }
    if (version <= 113) {
        gameSettings.gameModeInfos.companyModeInfo.tutorialVariantNumber_ = ::Game::Params::CompanyTutorialType::TutorialA;
        gameSettings.splitTestInfo.useTutorialSplitTest_ = false;
    }
}

std::int32_t GameSettings::VersionFromShape(std::string_view text) {
    const auto document = DataManager::ParseObject(text);
    if (!document) return VersionSettings::LAST_VERSION;
    const auto boosters = document->find("boostersInfo");
    // A boosters record that is absent or not an object does not count as old; only an object
    // without the map does.
    if (boosters != document->end() && boosters->is_object() && !boosters->contains("_modelsMap")) return 112;
    return VersionSettings::LAST_VERSION;
}

void GameSettings::EnsureAirplaneRecords() {
    for (std::int32_t type = 0; type < PROPELLER_AIRPLANES_COUNT; ++type) {
        bool found = false;
        // Searches by type and not by position, since a record added below goes to the end: a list
        // of 0, 1, 3, 4, 5, 6 gets type 2 at index 6.
        for (const auto& record : airplaneInfos) found = found || static_cast<std::int32_t>(record.Type()) == type;
        if (found) continue;
        const auto airplane = static_cast<AirplaneType>(type);
        engine::Log::Warning("The progress record has no record of the airplane " + ::Settings::EnumName(airplane) +
                             "; a new one is added.");
        airplaneInfos.push_back(Models::Airplane::AirplaneInfo::New(airplane));
    }
}

}  // namespace Settings::Game
