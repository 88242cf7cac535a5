#pragma once
// Designer data asset: the configured achievements with the online service's ids, from which a new progress record
// takes its entries (through the achievement manager).
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/scene/Reflection.h"
#include "foundation/settings/AchievementsInfo.h"

namespace Data {

struct FlatAchievementData {
    ::Settings::Game::Models::AchievementTypes achievementType{};
    /// The online service's id.
    std::string gpgsKey;
    WL_FIELDS(FlatAchievementData)
};

struct FloorAchievementData {
    ::Settings::Game::Models::AchievementTypes achievementType{};
    std::int32_t achievementLevel = 0;
    std::int32_t bound = 0;
    /// The online service's id.
    std::string gpgsKey;
    WL_FIELDS(FloorAchievementData)
};

struct AchievementsData {
    static constexpr const char* kAssetName = "AchievementsData";

    std::vector<FlatAchievementData> flatAchievements;
    std::vector<FloorAchievementData> floorAchievements;

    /// New locked entries: the flat ones, then the floor ones, in array order.
    std::vector<std::shared_ptr<::Settings::Game::Models::BaseAchievement>> Achievements() const;

    WL_FIELDS(AchievementsData)
};

}  // namespace Data
