/*
 * Drives the level progress bar and keeps the best progress per company level. Setup takes the
 * start position and length of the level from its airdromes and places the flags; then a repeating
 * reading turns the airplane's x into a share of that length. Marker, record and end-panel
 * distances all derive from this one share, so setup must come before anything that reads them.
 * Level number 0 stands for a flight without a numbered level: it takes its airdromes from the
 * tutorial list and has no record.
 */
#include "gameplay/modes/LevelDuration.h"

#include <algorithm>
#include <stdexcept>

#include "aircraft/controllers/MainAirplaneControlHelper.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/platform/Log.h"
#include "engine/scene/FieldCodec.h"
#include "engine/ui/RectTransform.h"
#include "foundation/launch/GameLoadParams.h"
#include "gameplay/display/EndPanelSources.h"
#include "foundation/launch/GameSettings.h"
#include "foundation/settings/CompanyModeInfo.h"
#include "foundation/settings/MainSettingsManager.h"
#include "gameplay/control_points/ControlPointSources.h"
#include "gameplay/levels/LevelLoadController.h"
#include "gameplay/modes/GameEnd.h"
#include "gameplay/scenario/DistanceController.h"

namespace Game::Modes {

namespace {

using Airplane::Controls::Controllers::MainAirplaneControlHelper;
using ::Game::Params::CompanyMode;

constexpr const char* kUpdateProgress = "UpdateProgress";

// Throws with the name of the missing point, so that a gap in the level data is reported instead
// of a null being followed.
float X(const engine::Ref<engine::Transform>& point, const char* what) {
    const auto* t = point.Get();
    if (!t) throw std::runtime_error(std::string("The level's bar data has no ") + what);
    return t->position().x;
}

void Place(const engine::Ref<engine::RectTransform>& flag, float x, float y) {
    if (auto* rect = flag.Get()) rect->set_anchoredPosition({x, y});
}

void Show(const engine::Ref<engine::RectTransform>& flag, bool shown) {
    if (auto* rect = flag.Get()) rect->gameObject().SetActive(shown);
}

// A missing loader also gives 0, so callers then take the tutorial path.
int LevelNumber() {
    const auto* loader = Levels::LevelLoadController::Instance();
    return loader ? loader->LvlNumber() : 0;
}

}  // namespace

engine::Transform* LevelDuration::AerodromesInfo::StartAerodrome() const {
    return checkPoints.empty() ? nullptr : checkPoints.front().Get();
}

engine::Transform* LevelDuration::AerodromesInfo::LastAerodrome() const {
    return checkPoints.empty() ? nullptr : checkPoints.back().Get();
}

std::vector<engine::Transform*> LevelDuration::AerodromesInfo::MiddlePoints() const {
    std::vector<engine::Transform*> middle;
    // Writing `i + 1 < size` instead of `i < size - 1` keeps an empty list from wrapping around to
    // a huge bound. Four airdromes give the indices 1 and 2. Null entries keep their place, so
    // flag k still belongs to middle airdrome k.
    for (std::size_t i = 1; i + 1 < checkPoints.size(); ++i) middle.push_back(checkPoints[i].Get());
    return middle;
}

float LevelDuration::AerodromesInfo::Duration() const {
    if (checkPoints.size() < 2) return 0.0f;
    return X(checkPoints.back(), "last airdrome") - X(checkPoints.front(), "start airdrome");
}

float LevelDuration::AerodromesInfo::GetDistanceBetween(int i, int j) const {
    // A negative index becomes a huge one in the cast, so `at` throws for it too.
    const auto& from = checkPoints.at(static_cast<std::size_t>(i));
    const auto& to = checkPoints.at(static_cast<std::size_t>(j));
    return X(to, "airdrome") - X(from, "airdrome");
}

// Gives a reference to the record itself, so what `SaveRecord` sets through it changes the stored
// progress.
Settings::Game::Models::BaseCompanyModeInfo& LevelDuration::BaseCompanyModeInfo() {
    auto* record = Menu::Settings::GameSettings::CompanyRecordOf(
        Menu::Settings::GameLoadParams::Settings().GetStoryMode().GetCompanyMode());
    if (!record) throw std::runtime_error("Story mode was not set!");
    return *record;
}

void LevelDuration::Awake() {
    Singleton<LevelDuration>::Awake();
    // A second bar that did not become the registered instance must not replace the sources of the
    // first.
    if (!IsRegisteredInstance()) return;
    // The landings and the loss reach the record through these, also after the bar has gone.
    ControlPoints::ControlPointSources::SetLevelDurationSaveRecord(&LevelDuration::SaveRecord);
    GameEndSources::SetSaveRecord(::Game::Params::GameMode::Company, &LevelDuration::SaveRecord);
    const engine::Ref<LevelDuration> self(this);
    // The end panel may ask after the bar was destroyed; the `Ref` then gives null and the answer
    // is a default set of distances.
    Display::EndPanelSources::SetCompany([self](int levelIndex, int startIndex) {
        const auto* bar = self.Get();
        return bar ? bar->EndPanelDistances(levelIndex, startIndex) : Display::CompanyLevelDistances{};
    });
}

void LevelDuration::OnDisable() {
    // Only the registered bar withdraws the end-panel source, so a duplicate going away leaves it
    // in place. The two `SaveRecord` registrations stay on purpose.
    if (IsRegisteredInstance()) Display::EndPanelSources::SetCompany(nullptr);
    MarkDestroyed();
    CancelInvoke();
}

void LevelDuration::Initialize() {
    SetUpObjects();
    // An exact comparison is enough: `Duration` returns a literal 0 for fewer than two airdromes,
    // and equal x positions subtract to 0.
    if (_levelDurationValue == 0.0f) {
        // Every share of such a level would divide by zero.
        engine::Log::Error("Level bar " + Path() + ": level " + std::to_string(LevelNumber()) +
                           " has a length of 0 in its airdromes (checkPoints); the bar does not follow the airplane");
        return;
    }
    StartCoroutine(FollowAirplane());
}

const LevelDuration::AerodromesInfo& LevelDuration::LevelData() const {
    const int level = LevelNumber();
    // Level numbers start at 1 and the list at 0, so level 3 reads entry 2. A number beyond the
    // list throws instead of falling back to the tutorial's airdromes.
    if (level != 0) {
        if (level < 1 || static_cast<std::size_t>(level) > levelAerodromeInfos.size())
            throw std::out_of_range("Level bar " + Path() + " has no airdromes for level " + std::to_string(level));
        return levelAerodromeInfos[static_cast<std::size_t>(level - 1)];
    }
    const auto variant = Menu::Settings::GameSettings::CompanyModeInfo().TutorialType();
    for (const auto& pair : tutorialAerodromesInfo.pairs)
        if (pair.tutorialType == variant) return pair.aerodromesInfo;
    throw std::runtime_error("Can't find settings for type '" + Settings::EnumName(variant) + "'");
}

void LevelDuration::SetUpObjects() {
    if (auto* container = objectsContainer.Get()) container->SetActive(true);
    const AerodromesInfo& level = LevelData();
    const auto* start = level.StartAerodrome();
    if (!start) throw std::runtime_error("Level bar " + Path() + " has no start airdrome (checkPoints)");
    // Start and length are stored before any flag is placed, because `barX` below reads both.
    _startAerodromePosition = start->position().x;
    _levelDurationValue = level.Duration();
    // Leaves before the first division by the length; the flags then stay as the scene has them.
    if (_levelDurationValue == 0.0f) return;

    // With a start at x 100 and a length of 2000, an airdrome at x 1100 has the share 0.5 and
    // lands at 0.5 x 592 - 300 = -4.
    const auto barX = [this](float x) { return FlagsInfo::BarX((x - _startAerodromePosition) / _levelDurationValue); };
    if (level.repair.Get())
        Place(flagInfo.repairFlag, barX(X(level.repair, "repair airdrome")), FlagsInfo::VERTICAL_SHIFT);
    const auto middle = level.MiddlePoints();
    // Runs over the flags, not the airdromes: spare flags are hidden, and airdromes beyond the
    // number of flags get none.
    for (std::size_t k = 0; k < flagInfo.middleFlags.size(); ++k) {
        const bool used = k < middle.size() && middle[k];
        Show(flagInfo.middleFlags[k], used);
        if (used) Place(flagInfo.middleFlags[k], barX(middle[k]->position().x), FlagsInfo::VERTICAL_SHIFT);
    }
    const int number = LevelNumber();
    const auto& record = BaseCompanyModeInfo();
    // The test for 0 comes first, so that a tutorial never asks for record index -1. The record is
    // itself a share of the level and goes into `BarX` without conversion.
    const bool hasRecord = number != 0 && record.AnyRecord(number - 1);
    Show(flagInfo.recordFlag, hasRecord);
    if (hasRecord)
        Place(flagInfo.recordFlag, FlagsInfo::BarX(record.GetLevelRecord(number - 1)),
              FlagsInfo::VERTICAL_RECORD_SHIFT);
}

engine::Routine LevelDuration::FollowAirplane() {
    co_await MainAirplaneControlHelper::LoadAwait();
    auto* hub = MainAirplaneControlHelper::Instance();
    // Without an airplane hub no reading starts, and the progress stays at 0.
    if (!hub) co_return;
    _airplaneTransform = engine::Ref<engine::Transform>(&hub->Transform());
    InvokeRepeating(kUpdateProgress, 0.0f, kProgressPeriod);
}

void LevelDuration::UpdateProgress() {
    const auto* airplane = _airplaneTransform.Get();
    // When the airplane has gone the last share is kept, so a record saved afterwards still uses
    // the point it reached.
    if (!airplane) return;
    // `Initialize` starts the readings only for a length other than 0. The share is negative while
    // the airplane is behind the start airdrome.
    _levelPercentDistance = (airplane->position().x - _startAerodromePosition) / _levelDurationValue;
    Place(t_airplane, FlagsInfo::BarX(_levelPercentDistance), FlagsInfo::VERTICAL_RECORD_SHIFT);
}

void LevelDuration::SaveRecord() {
    auto& statistics = Settings::MainSettingsManager::GameSettings().statistics;
    if (const auto* distance = Scenario::DistanceController::Instance()) {
        // Ending behind the start adds nothing: from 100 back to 80 would be -20 and counts as 0,
        // so the total never shrinks here.
        const float flown = std::max(0.0f, Scenario::DistanceController::CurrentPosition() - distance->StartPosition());
        statistics.SetTotalDistance(statistics.TotalDistance() + flown * ::Game::Params::DISTANCE_SCALER);
    }
    const int number = LevelNumber();
    // A tutorial's distance has been counted by now, but it has no level record to update.
    if (number == 0) return;
    const auto* bar = Instance();
    if (!bar) return;
    auto& record = BaseCompanyModeInfo();
    // Only an improvement is written: with 0.4 stored, 0.55 replaces it and 0.3 does not.
    if (record.GetLevelRecord(number - 1) < bar->_levelPercentDistance)
        record.SetLevelRecord(number - 1, bar->_levelPercentDistance);
}

// `levelIndex` counts from 0, unlike `LevelNumber`. An index outside either list throws
// std::out_of_range.
float LevelDuration::PointStartDistance(int levelIndex, int startPointIndex) const {
    return levelAerodromeInfos.at(static_cast<std::size_t>(levelIndex)).GetDistanceBetween(0, startPointIndex);
}

// The share times the length is the distance from the first airdrome. At 0.5 of 2000 with a start
// point at 600 this gives 400; before that point it is negative.
float LevelDuration::PointCurrentDistance(float startPointDistance) const {
    return _levelPercentDistance * _levelDurationValue - startPointDistance;
}

// `pointDuration` must not be 0. A distance of 400 on a leg of 800 gives 0.5; a negative distance
// gives 0 and one past the leg's end gives 1.
float LevelDuration::PointPercentageDistance(float distance, float pointDuration) {
    return std::clamp(distance / pointDuration, 0.0f, 1.0f);
}

float LevelDuration::PointRecordPercentageDistance(float startPointDistance, int levelIndex,
                                                   float pointDuration) const {
    // The record is scaled by the length of the level being flown, so `levelIndex` has to be that
    // level's. A record of 0.6 on 2000 with a start at 600 and a leg of 800 gives (1200 - 600) /
    // 800 = 0.75.
    const float record = BaseCompanyModeInfo().GetLevelRecord(levelIndex);
    return std::clamp((record * _levelDurationValue - startPointDistance) / pointDuration, 0.0f, 1.0f);
}

// Checkpoints 1, 2 and 3 give 0, 1 and 2, and checkpoint 4 starts again at 0. Checkpoint 0 gives
// -1, since the remainder keeps the sign.
int LevelDuration::GetStartAerodromeIndex(int checkpointNumber) { return (checkpointNumber - 1) % 3; }

Display::CompanyLevelDistances LevelDuration::EndPanelDistances(int levelIndex, int startIndex) const {
    Display::CompanyLevelDistances distances;
    const auto level = static_cast<std::size_t>(levelIndex);
    // The signs are tested on the ints, because a negative value turns into a huge one when cast
    // to `size_t`.
    if (levelIndex < 0 || level >= levelAerodromeInfos.size() || startIndex < 0) {
        // A tutorial flies no numbered level: its leg is the whole bar.
        distances.legEnd = _levelDurationValue;
    } else {
        const auto& points = levelAerodromeInfos[level].checkPoints;
        const auto next = static_cast<std::size_t>(startIndex) + 1;
        // With airdromes at x 100, 700 and 1500, index 1 gives a leg from 600 to 1400; index 2,
        // the last, gives 1400 for both ends.
        distances.legStart = PointStartDistance(levelIndex, startIndex);
        // The last airdrome has no leg after it: the leg ends there.
        distances.legEnd = next < points.size() ? PointStartDistance(levelIndex, static_cast<int>(next))
                                                : distances.legStart;
    }
    // A start distance of 0 measures from the first airdrome, the same origin as the leg's ends.
    distances.reached = PointCurrentDistance(0.0f);
    // The stored share becomes world units here, to be comparable with `reached`. Without a
    // numbered level the field keeps its default.
    if (LevelNumber() != 0) distances.record = BaseCompanyModeInfo().GetLevelRecord(levelIndex) * _levelDurationValue;
    return distances;
}

}  // namespace Game::Modes

WL_DEFINE_RECORD(Game::Modes::LevelDuration::AerodromesInfo, checkPoints, repair)
WL_DEFINE_RECORD(Game::Modes::LevelDuration::TutorialAerodromesPair, tutorialType, aerodromesInfo)
WL_DEFINE_RECORD(Game::Modes::LevelDuration::TutorialAerodromesInfo, pairs)
WL_DEFINE_RECORD(Game::Modes::LevelDuration::FlagsInfo, middleFlags, repairFlag, recordFlag)
WL_DEFINE_FIELDS(Game::Modes::LevelDuration, Core::Singleton<Game::Modes::LevelDuration>, sortId, objectsContainer,
                 t_airplane, flagInfo, tutorialAerodromesInfo, levelAerodromeInfos)
