// The shipped designer data assets (assets/data/) read as their records and keep the rules their readers rely on.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "engine/base/StaticState.h"
#include "engine/scene/DataAssets.h"
#include "foundation/common/AchievementsData.h"
#include "foundation/common/AirplaneComponentsSettings.h"
#include "foundation/common/CompanyMoneyMultiplier.h"
#include "foundation/common/MissionDescriptionContainer.h"
#include "foundation/common/PanelShowFlightsConfig.h"
#include "foundation/common/RewardedMoneyTable.h"

namespace {

using Game::Airplane::Params::AdditionalComponents;
using Game::Airplane::Params::AirplaneTagName;
using Game::Airplane::Params::AirplaneType;

// Airplane types are checked as the values 0 to 7, and this count also fixes the length of the
// tables indexed by type. A new airplane type therefore needs an entry in each of those assets as
// well as a new number here.
constexpr int kAirplaneTypes = 8;

// Each test loads one shipped asset by name and checks the rules between its records, so an edit
// to the data alone can fail here without a code change.
class DesignerDataTest : public ::testing::Test {
public:
    // Resetting before and after each test keeps static state from passing between tests, whatever
    // order they run in.
    void SetUp() override { engine::StaticState::ResetAll(); }
    void TearDown() override { engine::StaticState::ResetAll(); }

    // A failed load is recorded with the asset's name, but the empty reference is still returned,
    // because EXPECT does not stop the test. Callers must ASSERT on the result before they
    // dereference it.
    template <typename T>
    static engine::AssetRef<T> Load(const char* name) {
        auto asset = engine::DataAssets::Load<T>(name);
        EXPECT_TRUE(asset) << name;
        return asset;
    }
};

TEST_F(DesignerDataTest, DefaultLevelsHaveOneEntryPerAirplaneWithValidSlots) {
    const auto asset = Load<Data::Settings::AirplaneComponentsSettings>("AirplaneComponentsSettings");
    ASSERT_TRUE(asset);
    std::map<int, int> entries;
    for (const auto& data : asset->datas) ++entries[static_cast<int>(data.airplane)];
    // Indexing the map creates a zero for a type that has no entry, so a missing airplane shows as
    // 0 and a doubled one as 2.
    for (int type = 0; type < kAirplaneTypes; ++type) EXPECT_EQ(entries[type], 1) << "airplane type " << type;
    // The loop above looks only at types 0 to 7. Eight good entries plus one of type 9 would pass
    // it, but give a size of 9 here.
    EXPECT_EQ(asset->datas.size(), static_cast<std::size_t>(kAirplaneTypes));

    for (const auto& data : asset->datas) {
        SCOPED_TRACE("airplane type " + std::to_string(static_cast<int>(data.airplane)));
        std::set<int> parts;
        for (const auto& component : data.components) {
            const int key = static_cast<int>(component.key);
            // Part tags lie on both sides of zero, and zero itself is not a valid part: -9, -1, 1
            // and 24 pass, while -10, 0 and 25 fail.
            EXPECT_TRUE((key >= -9 && key <= -1) || (key >= 1 && key <= 24)) << "part tag " << key;
            EXPECT_TRUE(parts.insert(key).second) << "part tag " << key << " twice (only the first is read)";
            // Level 0 is allowed, as a default level may be no upgrade at all; only negative
            // levels are wrong.
            EXPECT_GE(component.value, 0);
        }
        // What every airplane flies with.
        for (auto part : {AirplaneTagName::Engine0, AirplaneTagName::Pilot, AirplaneTagName::FuelTank,
                          AirplaneTagName::WingLeft, AirplaneTagName::ElevatorControl})
            EXPECT_TRUE(parts.count(static_cast<int>(part))) << "part tag " << static_cast<int>(part);

        // Extras get a set of their own because their keys 1 to 3 overlap the numbers of the part
        // tags.
        std::set<int> extras;
        for (const auto& extra : data.additionalComponents) {
            const int key = static_cast<int>(extra.key);
            // Null and AmmunitionCount have no extra-upgrade slot.
            EXPECT_TRUE(key >= 1 && key <= 3) << "extra upgrade " << key;
            EXPECT_TRUE(extras.insert(key).second) << "extra upgrade " << key << " twice";
            EXPECT_GE(extra.value, 0);
        }
    }
    // The jet flies without propellers.
    const auto& jet = asset->GetAirplaneData(AirplaneType::JetFight);
    EXPECT_EQ(Data::Settings::Extensions::GetUpgradeValue(jet, AirplaneTagName::Propeller0), 0);
    // The upgrade value above covers only the first propeller. This looks at the list itself for
    // the tags from Propeller0 to Propeller3, so a propeller entry stored with level 0 fails too.
    EXPECT_TRUE(std::none_of(jet.components.begin(), jet.components.end(), [](const auto& c) {
        return c.key >= AirplaneTagName::Propeller0 && c.key <= AirplaneTagName::Propeller3;
    }));
}

TEST_F(DesignerDataTest, MoneyTablesCoverEveryAirplaneAndProgressLevel) {
    const auto multipliers = Load<Data::CompanyMoneyMultiplier>("CompanyMoneyMultiplier");
    ASSERT_TRUE(multipliers);
    // Indexed by the airplane type of the launch record.
    ASSERT_EQ(multipliers->DistanceMultipliers.size(), static_cast<std::size_t>(kAirplaneTypes));
    // Both size checks have to be fatal, since the loop below indexes the two tables up to type 7
    // and would read past the end of a shorter one.
    ASSERT_EQ(multipliers->KillScoreMultipliers.size(), static_cast<std::size_t>(kAirplaneTypes));
    for (int type = 0; type < kAirplaneTypes; ++type) {
        EXPECT_GT(multipliers->DistanceMultipliers[type], 0.0f);
        EXPECT_GT(multipliers->KillScoreMultipliers[type], 0.0f);
        // Type 0 has no predecessor to compare with. Neighbouring airplanes may pay the same, but
        // a later one may never pay less than the one before it.
        if (type > 0) {
            EXPECT_GE(multipliers->DistanceMultipliers[type], multipliers->DistanceMultipliers[type - 1]);
            EXPECT_GE(multipliers->KillScoreMultipliers[type], multipliers->KillScoreMultipliers[type - 1]);
        }
    }
    // The checks above would accept any positive table that does not fall, so one real amount is
    // pinned: 120 for type 0 over a distance of 10.
    EXPECT_EQ(multipliers->GetDistanceMoney(0, 10.0f), 120);

    const auto rewarded = Load<Data::RewardedMoneyTable>("RewardedMoneyTable");
    ASSERT_TRUE(rewarded);
    // One list per progress level: the highest available propeller airplane, 0 to 6.
    ASSERT_EQ(rewarded->levels.size(), 7u);
    // Starting from 0 makes the first level's reward positive, and the strict comparison then
    // rejects two levels with equal rewards.
    int last = 0;
    for (int level = 0; level < 7; ++level) {
        // An empty list ends the test before a reward is asked from it.
        ASSERT_FALSE(rewarded->levels[level].amounts.empty()) << "level " << level;
        const int reward = rewarded->GetRewardedMoney(level);
        EXPECT_GT(reward, last) << "level " << level;
        last = reward;
    }
    EXPECT_EQ(rewarded->GetRewardedMoney(0), 100);
}

TEST_F(DesignerDataTest, MissionTextsCoverTheTwentyFiveMissions) {
    const auto missions = Load<Data::MissionDescriptionContainer>("MissionDescriptionContainer");
    ASSERT_TRUE(missions);
    ASSERT_EQ(missions->data.size(), 25u);
    // Headers must be unique: insert reports false for a repeated one, and the failure prints it.
    std::set<std::string> headers;
    for (const auto& mission : missions->data) {
        EXPECT_FALSE(mission.header.empty());
        EXPECT_FALSE(mission.description.empty());
        EXPECT_FALSE(mission.icon.empty());
        EXPECT_TRUE(headers.insert(mission.header).second) << mission.header;
    }
}

TEST_F(DesignerDataTest, AchievementsFollowTheirGroupsWithThreeRisingLevels) {
    const auto achievements = Load<Data::AchievementsData>("AchievementsData");
    ASSERT_TRUE(achievements);
    // The same key set is used for both groups, so a key shared by a flat and a floor achievement
    // fails just like one repeated within a group.
    std::set<std::string> keys;
    // A multiset keeps repeats, so a type listed twice breaks the comparison below, where a plain
    // set would hide it.
    std::multiset<int> flat;
    for (const auto& entry : achievements->flatAchievements) {
        flat.insert(static_cast<int>(entry.achievementType));
        EXPECT_FALSE(entry.gpgsKey.empty());
        EXPECT_TRUE(keys.insert(entry.gpgsKey).second) << entry.gpgsKey;
    }
    // SafeLand, EmptyFuelLand, Swimmer, CropperHater, Skittle, Kamikaze, LuckyOne.
    EXPECT_EQ(flat, (std::multiset<int>{0, 1, 2, 7, 8, 9, 10}));

    std::map<int, std::vector<std::pair<int, int>>> floors;  // type -> (level, bound)
    for (const auto& entry : achievements->floorAchievements) {
        floors[static_cast<int>(entry.achievementType)].push_back({entry.achievementLevel, entry.bound});
        EXPECT_FALSE(entry.gpgsKey.empty());
        EXPECT_TRUE(keys.insert(entry.gpgsKey).second) << entry.gpgsKey;
    }
    // Climber, HellBent, BlackEye, BetterSafeThanSorry: three levels each, bounds rising with the level.
    ASSERT_EQ(floors.size(), 4u);
    // Four groups alone do not prove they are the right four. If type 11 stood in place of 6, the
    // lookup of 6 would give an empty list and fail the size check.
    for (int type : {3, 4, 5, 6}) {
        SCOPED_TRACE("achievement type " + std::to_string(type));
        auto levels = floors[type];
        ASSERT_EQ(levels.size(), 3u);
        // Pairs sort by level first, so the order of the entries in the asset does not matter to
        // the checks in the loop.
        std::sort(levels.begin(), levels.end());
        for (std::size_t i = 0; i < levels.size(); ++i) {
            // After sorting, the levels must read exactly 1, 2, 3. Levels 1, 2, 2 still count
            // three but fail at the last one.
            EXPECT_EQ(levels[i].first, static_cast<int>(i) + 1);
            EXPECT_GT(levels[i].second, i ? levels[i - 1].second : 0);
        }
    }
    // The armor achievement is a percentage of the full upgrade.
    EXPECT_LE(floors[6].back().second, 100);
    // Both groups come back in one list: 7 flat entries and 4 types times 3 levels, 19 together.
    EXPECT_EQ(achievements->Achievements().size(), 7u + 12u);
}

TEST_F(DesignerDataTest, SiblingPanelFlightCountsArePositiveAndRising) {
    const auto config = Load<Data::Corvessa::PanelShowFlightsConfig>("PanelShowFlightsConfig");
    ASSERT_TRUE(config);
    ASSERT_FALSE(config->flightsToShowPanel.empty());
    // The first count is compared with 0 and each later one with its predecessor, so 3, 5, 9
    // passes while 0, 5 and 3, 3 fail.
    for (std::size_t i = 0; i < config->flightsToShowPanel.size(); ++i)
        EXPECT_GT(config->flightsToShowPanel[i], i ? config->flightsToShowPanel[i - 1] : 0);
    EXPECT_FALSE(config->IsCorrectFlightToShow(0)) << "the first showing is not counted again at once";
}

}  // namespace
