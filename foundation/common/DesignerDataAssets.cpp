// Lookups of the designer data assets (CompanyMoneyMultiplier.h, RewardedMoneyTable.h,
// MissionDescriptionContainer.h, AchievementsData.h, PanelShowFlightsConfig.h).
#include <algorithm>
#include <cmath>
#include <limits>
#include <stdexcept>
#include <string>

#include "foundation/common/AchievementsData.h"
#include "foundation/common/CompanyMoneyMultiplier.h"
#include "foundation/common/MissionDescriptionContainer.h"
#include "foundation/common/PanelShowFlightsConfig.h"
#include "foundation/common/RewardedMoneyTable.h"
#include "engine/scene/FieldCodec.h"

namespace Data {
namespace {

// Takes the index as a signed 64-bit value so a negative index appears in the message as the
// caller passed it. It does not return, so the lookups below can call it as a guard and carry on
// with a valid index.
[[noreturn]] void OutOfRange(const char* asset, const char* array, long long index, std::size_t size) {
    throw std::out_of_range(std::string(asset) + ": index " + std::to_string(index) + " is outside " + array +
                            " (" + std::to_string(size) + " entries)");
}

// Rounds towards minus infinity, not towards zero: 1.5 * 3 = 4.5 gives 4, while -1.5 * 3 gives -5.
std::int32_t FloorMoney(const char* asset, float multiplier, float value) {
    // NaN fails both comparisons, so the negated test rejects it along with infinities and values
    // that are too large.
    const float money = std::floor(multiplier * value);
    // The cast is defined only inside the range; 2^31 is exactly representable as a float.
    if (!(money >= -2147483648.0f && money < 2147483648.0f))
        throw std::out_of_range(std::string(asset) + ": money " + std::to_string(money) + " is out of range");
    return static_cast<std::int32_t>(money);
}

// Shared by the distance and kill lookups; `array` only names the list in the error text. The
// index is checked before the element is read, and an empty list rejects every index.
std::int32_t MultipliedMoney(const std::vector<float>& multipliers, const char* array, int index, float value) {
    if (index < 0 || static_cast<std::size_t>(index) >= multipliers.size())
        OutOfRange(CompanyMoneyMultiplier::kAssetName, array, index, multipliers.size());
    return FloorMoney(CompanyMoneyMultiplier::kAssetName, multipliers[static_cast<std::size_t>(index)], value);
}

}  // namespace

std::int32_t CompanyMoneyMultiplier::GetDistanceMoney(int index, float distance) const {
    return MultipliedMoney(DistanceMultipliers, "DistanceMultipliers", index, distance);
}

std::int32_t CompanyMoneyMultiplier::GetKillMoney(int index, float killScore) const {
    return MultipliedMoney(KillScoreMultipliers, "KillScoreMultipliers", index, killScore);
}

// Levels outside the table use the nearest end: with 5 levels, -2 reads level 0 and 9 reads level
// 4. An empty table or an empty amounts list throws instead.
std::int32_t RewardedMoneyTable::GetRewardedMoney(int progressLevel) const {
    // Must come before the clamp, whose upper bound would be -1 for an empty table, and std::clamp
    // is undefined when the upper bound is below the lower.
    if (levels.empty()) OutOfRange(kAssetName, "levels", progressLevel, 0);
    const auto level = static_cast<std::size_t>(std::clamp(progressLevel, 0, static_cast<int>(levels.size()) - 1));
    const auto& amounts = levels[level].amounts;
    if (amounts.empty()) OutOfRange(kAssetName, "amounts", 0, 0);
    // Integer division drops the remainder: a first amount of 1250 gives 62. Later amounts of the
    // level are not read.
    return amounts.front() / 20;
}

// Returns a reference into `data`, so it stays valid only while the container lives and its vector
// is not changed.
const MissionDescription& MissionDescriptionContainer::Get(int missionIndex) const {
    if (missionIndex < 0 || static_cast<std::size_t>(missionIndex) >= data.size())
        OutOfRange(kAssetName, "data", missionIndex, data.size());
    return data[static_cast<std::size_t>(missionIndex)];
}

// Flat achievements come first, then floor achievements, each group in asset order. Every call
// creates new objects, so two callers do not share entries.
std::vector<std::shared_ptr<Settings::Game::Models::BaseAchievement>> AchievementsData::Achievements() const {
    std::vector<std::shared_ptr<Settings::Game::Models::BaseAchievement>> entries;
    entries.reserve(flatAchievements.size() + floorAchievements.size());
    for (const auto& flat : flatAchievements)
        entries.push_back(
            std::make_shared<Settings::Game::Models::FlatAchievement>(flat.achievementType, false, flat.gpgsKey));
    for (const auto& floor : floorAchievements)
        entries.push_back(std::make_shared<Settings::Game::Models::FloorAchievement>(
            floor.achievementType, floor.achievementLevel, floor.bound, false, floor.gpgsKey));
    return entries;
}

}  // namespace Data

namespace Data::Corvessa {

// An exact match in a linear search; the list needs no sorting, and an empty list gives false for
// every count.
bool PanelShowFlightsConfig::IsCorrectFlightToShow(std::int32_t flightCount) const {
    return std::find(flightsToShowPanel.begin(), flightsToShowPanel.end(), flightCount) != flightsToShowPanel.end();
}

}  // namespace Data::Corvessa

// These definitions stand outside the namespaces, hence the qualified names. The listed names must
// match the struct members.
WL_DEFINE_RECORD(Data::FlatAchievementData, achievementType, gpgsKey)
WL_DEFINE_RECORD(Data::FloorAchievementData, achievementType, achievementLevel, bound, gpgsKey)
WL_DEFINE_RECORD(Data::AchievementsData, flatAchievements, floorAchievements)

WL_DEFINE_RECORD(Data::CompanyMoneyMultiplier, DistanceMultipliers, KillScoreMultipliers)

WL_DEFINE_RECORD(Data::MissionDescription, header, icon, description)
WL_DEFINE_RECORD(Data::MissionDescriptionContainer, data)

WL_DEFINE_RECORD(Data::Corvessa::PanelShowFlightsConfig, flightsToShowPanel)

WL_DEFINE_RECORD(Data::RewardedMoneyList, amounts)
WL_DEFINE_RECORD(Data::RewardedMoneyTable, levels)
