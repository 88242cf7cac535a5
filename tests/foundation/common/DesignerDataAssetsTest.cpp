/*
 * Exercises the lookup rules of the designer data types in two ways. The plain tests fill the
 * structs by hand and probe matching, clamping, flooring and the out_of_range errors. The fixture
 * tests write JSON into a temporary asset folder, load it through DataAssets and run the same
 * lookups on the result, so that a field or enum that is parsed wrongly shows up as a wrong
 * answer. Failed lookups go through OutOfRange, which hands back the message so that a test can
 * check that it names the asset and the offending list or member.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <limits>
#include <stdexcept>
#include <string>

#include <unistd.h>

#include "engine/scene/AssetFolder.h"
#include "engine/scene/DataAssets.h"
#include "foundation/common/AchievementsData.h"
#include "foundation/common/AirplaneComponentsSettings.h"
#include "foundation/common/CompanyMoneyMultiplier.h"
#include "foundation/common/MissionDescriptionContainer.h"
#include "foundation/common/PanelShowFlightsConfig.h"
#include "foundation/common/RewardedMoneyTable.h"
#include "tests/support/EngineFixture.h"

namespace {
using Game::Airplane::Params::AdditionalComponents;
using Game::Airplane::Params::AirplaneTagName;
using Game::Airplane::Params::AirplaneType;

/// The error of `call`, which must throw std::out_of_range.
template <typename F>
std::string OutOfRange(F&& call) {
    // Any exception other than out_of_range is not caught here and fails the calling test on its
    // own.
    try {
        call();
    } catch (const std::out_of_range& error) {
        return error.what();
    }
    // ADD_FAILURE records the failure but lets the test go on. The empty string returned next
    // contains none of the searched names, so the caller's find() checks fail as well.
    ADD_FAILURE() << "no std::out_of_range";
    return {};
}

TEST(DesignerDataAssets, UpgradeValuesComeFromTheFirstMatchingEntry) {
    Data::Settings::AirplaneData data;
    data.airplane = AirplaneType::PE2;
    // Canon1 appears twice to show that the first entry wins (2, not 5). The Null entry carries a
    // 9 that must never be returned.
    data.components = {{AirplaneTagName::Canon1, 2}, {AirplaneTagName::Canon1, 5}, {AirplaneTagName::Null, 9}};
    data.additionalComponents = {{AdditionalComponents::BombType, 3}, {AdditionalComponents::Null, 4}};
    using Data::Settings::Extensions::GetUpgradeValue;
    EXPECT_EQ(GetUpgradeValue(data, AirplaneTagName::Canon1), 2);
    // A component without an entry counts as not upgraded and yields 0 rather than an error. A
    // missing airplane, checked below, throws instead.
    EXPECT_EQ(GetUpgradeValue(data, AirplaneTagName::Engine0), 0);
    EXPECT_EQ(GetUpgradeValue(data, AirplaneTagName::Null), 0);  // without looking
    EXPECT_EQ(GetUpgradeValue(data, AdditionalComponents::BombType), 3);
    EXPECT_EQ(GetUpgradeValue(data, AdditionalComponents::FuelTankVolume), 0);
    EXPECT_EQ(GetUpgradeValue(data, AdditionalComponents::Null), 0);

    Data::Settings::AirplaneComponentsSettings settings;
    settings.datas = {data};
    // Comparing addresses proves that the lookup returns a reference to the stored element and not
    // a copy, so the result is valid only as long as the settings and their list are.
    EXPECT_EQ(&settings.GetAirplaneData(AirplaneType::PE2), &settings.datas[0]);
    const auto message = OutOfRange([&] { settings.GetAirplaneData(AirplaneType::B29); });
    EXPECT_NE(message.find("AirplaneComponentsSettings"), std::string::npos);
    EXPECT_NE(message.find("B29"), std::string::npos);
}

TEST(DesignerDataAssets, CompanyMoneyIsTheFlooredProduct) {
    Data::CompanyMoneyMultiplier multiplier;
    multiplier.DistanceMultipliers = {1.0f, 1.5f};
    multiplier.KillScoreMultipliers = {2.5f};
    // 1.5 x 3.9 = 5.85 gives 5, where rounding to nearest would give 6. The next two lines do the
    // same with 0.99 to 0 and 7.5 to 7.
    EXPECT_EQ(multiplier.GetDistanceMoney(1, 3.9f), 5);
    EXPECT_EQ(multiplier.GetDistanceMoney(0, 0.99f), 0);
    EXPECT_EQ(multiplier.GetKillMoney(0, 3.0f), 7);
    // With two multipliers the valid indexes are 0 and 1, so -1 and 2 are the nearest bad values
    // on either side. Unlike the reward table below, this lookup does not clamp.
    for (int index : {-1, 2}) {
        const auto message = OutOfRange([&] { multiplier.GetDistanceMoney(index, 1.0f); });
        EXPECT_NE(message.find("CompanyMoneyMultiplier"), std::string::npos);
        EXPECT_NE(message.find("DistanceMultipliers"), std::string::npos);
    }
    EXPECT_NE(OutOfRange([&] { multiplier.GetKillMoney(1, 1.0f); }).find("KillScoreMultipliers"), std::string::npos);
    // The index is valid here, but 2.5 x 1e10 does not fit in a 32-bit integer. The product has to
    // be checked before it is converted, since an out-of-range float to int conversion is
    // undefined behaviour in C++.
    EXPECT_NE(OutOfRange([&] { multiplier.GetKillMoney(0, 1e10f); }).find("CompanyMoneyMultiplier"),
              std::string::npos);
    // NaN compares false with everything, so a range check written as "too small or too large"
    // would let it through. It must end in the same error.
    EXPECT_THROW(multiplier.GetKillMoney(0, std::numeric_limits<float>::quiet_NaN()), std::out_of_range);
}

TEST(DesignerDataAssets, RewardedMoneyClampsTheLevelAndUsesTheFirstAmount) {
    Data::RewardedMoneyTable table;
    // Each level holds a list of amounts, and the 1 and the 5000 must not influence the result.
    // The expected money equals the first amount divided by 20 and rounded down: 400 gives 20,
    // 1000 gives 50, and 1999 gives 99 (99.95 cut).
    table.levels = {{{400, 1}}, {{1000}}, {{1999, 5000}}};
    // Levels below 0 use the first level and levels past the end use the last, so -3 acts as 0 and
    // 7 acts as 2.
    EXPECT_EQ(table.GetRewardedMoney(-3), 20);
    EXPECT_EQ(table.GetRewardedMoney(0), 20);
    EXPECT_EQ(table.GetRewardedMoney(1), 50);
    EXPECT_EQ(table.GetRewardedMoney(2), 99);
    EXPECT_EQ(table.GetRewardedMoney(7), 99);

    // Level 9 now clamps to index 3, the new level, which has no first amount to read. Clamping
    // therefore does not rule out an error.
    table.levels.push_back({});
    EXPECT_NE(OutOfRange([&] { table.GetRewardedMoney(9); }).find("RewardedMoneyTable"), std::string::npos);
    // Without any level there is no index to clamp to, so even level 0 must throw.
    table.levels.clear();
    EXPECT_NE(OutOfRange([&] { table.GetRewardedMoney(0); }).find("RewardedMoneyTable"), std::string::npos);
}

TEST(DesignerDataAssets, MissionsFlightCountsAndAchievements) {
    Data::MissionDescriptionContainer missions;
    missions.data = {{"Fly", "icon_fly", "Fly far"}};
    EXPECT_EQ(missions.Get(0).icon, "icon_fly");
    EXPECT_NE(OutOfRange([&] { missions.Get(1); }).find("MissionDescriptionContainer"), std::string::npos);

    Data::Corvessa::PanelShowFlightsConfig flights;
    // An empty list matches no count, not even 0.
    for (int count : {0, 1, 10}) EXPECT_FALSE(flights.IsCorrectFlightToShow(count));
    flights.flightsToShowPanel = {3, 10};
    EXPECT_TRUE(flights.IsCorrectFlightToShow(10));
    // The list is a set of exact counts and not a threshold: 4 lies between 3 and 10 and is still
    // refused.
    EXPECT_FALSE(flights.IsCorrectFlightToShow(4));

    using Settings::Game::Models::AchievementTypes;
    Data::AchievementsData achievements;
    achievements.floorAchievements = {{AchievementTypes::HellBent, 2, 50, "gpgs_hell_2"}};
    achievements.flatAchievements = {{AchievementTypes::SafeLand, "gpgs_safe"}, {AchievementTypes::Swimmer, "gpgs_swim"}};
    // Flat achievements come first in their own order and the floor ones follow, although the
    // floor list was filled first here. Code that indexes the result depends on this order.
    const auto entries = achievements.Achievements();
    // ASSERT stops the test here if the size is wrong, because the lines below index up to
    // entries[2].
    ASSERT_EQ(entries.size(), 3u);
    EXPECT_EQ(entries[0]->GpgsKey(), "gpgs_safe");
    EXPECT_EQ(entries[1]->GpgsKey(), "gpgs_swim");
    // The entries are held through a common base type, so the level and the bound can be reached
    // only after a cast to FloorAchievement. A flat entry in this place would give a null pointer,
    // which the next line catches before it is used.
    const auto* floor = dynamic_cast<const Settings::Game::Models::FloorAchievement*>(entries[2].get());
    ASSERT_NE(floor, nullptr);
    EXPECT_EQ(floor->AchievementLevel(), 2);
    EXPECT_EQ(floor->Bound(), 50);
    EXPECT_FALSE(floor->Unlocked());
}

// Gives each test its own asset root on disk. SetUp points AssetFolder at a fresh temporary
// folder, Write puts JSON files where DataAssets::Load finds them by name, and TearDown undoes
// both in reverse order.
class DesignerDataFiles : public testing_support::EngineFixture {
public:
    void SetUp() override {
        EngineFixture::SetUp();
        // The process id keeps test processes that run side by side from sharing a folder.
        folder = std::filesystem::temp_directory_path() / ("wingline-foundation-data-" + std::to_string(::getpid()));
        // Process ids are reused, so an aborted earlier run may have left files under this name
        // that would otherwise be loaded.
        std::filesystem::remove_all(folder);
        std::filesystem::create_directories(folder / "data");
        engine::AssetFolder::SetRoot(folder.string());
    }
    void TearDown() override {
        // The root is reset before the folder is deleted, so AssetFolder does not point at a
        // removed directory.
        engine::AssetFolder::ResetRoot();
        std::filesystem::remove_all(folder);
        EngineFixture::TearDown();
    }
    // The stream is a temporary, so the file is flushed and closed at the end of the statement and
    // can be loaded straight away. Writing the same name again replaces the old content.
    void Write(const std::string& name, const std::string& text) { std::ofstream(folder / "data" / (name + ".json")) << text; }
    std::filesystem::path folder;
};

TEST_F(DesignerDataFiles, AssetsReadFromTheirFiles) {
    // Enum members may be given by number: 3 has to load as PE2 and key 22 as Canon1 for the
    // lookup below to return 2.
    Write("AirplaneComponentsSettings", R"({"datas": [{"airplane": 3, "components": [{"key": 22, "value": 2}],
        "additionalComponents": [{"key": 2, "value": 3}]}]})");
    Write("RewardedMoneyTable", R"({"levels": [{"amounts": [1999]}]})");
    Write("PanelShowFlightsConfig", R"({"flightsToShowPanel": [5]})");
    Write("AchievementsData", R"({"flatAchievements": [{"achievementType": 0, "gpgsKey": "k"}]})");

    const auto settings = engine::DataAssets::Load<Data::Settings::AirplaneComponentsSettings>("AirplaneComponentsSettings");
    EXPECT_EQ(Data::Settings::Extensions::GetUpgradeValue(settings->GetAirplaneData(AirplaneType::PE2),
                                                          AirplaneTagName::Canon1),
              2);
    // The file has a single level, so level 4 clamps to index 0 and 1999 gives 99.
    EXPECT_EQ(engine::DataAssets::Load<Data::RewardedMoneyTable>("RewardedMoneyTable")->GetRewardedMoney(4), 99);
    EXPECT_TRUE(engine::DataAssets::Load<Data::Corvessa::PanelShowFlightsConfig>("PanelShowFlightsConfig")
                    ->IsCorrectFlightToShow(5));
    EXPECT_EQ(engine::DataAssets::Load<Data::AchievementsData>("AchievementsData")->Achievements().size(), 1u);

    // "Kill" matches neither of the two multiplier lists. The load must throw a LoadError instead
    // of dropping the key, which would leave the designer's values unused without notice.
    Write("CompanyMoneyMultiplier", R"({"DistanceMultipliers": [1.5], "Kill": []})");
    EXPECT_THROW(engine::DataAssets::Load<Data::CompanyMoneyMultiplier>("CompanyMoneyMultiplier"), engine::LoadError);
}

TEST_F(DesignerDataFiles, EnumerationsAreSpelledByMemberName) {
    Write("AirplaneComponentsSettings", R"({"datas": [{"airplane": "Spad"}]})");  // a misspelt member
    try {
        engine::DataAssets::Load<Data::Settings::AirplaneComponentsSettings>("AirplaneComponentsSettings");
        FAIL();
    } catch (const engine::LoadError& e) {
        const std::string message = e.what();
        EXPECT_NE(message.find("AirplaneComponentsSettings"), std::string::npos) << message;
        // The search covers just the start of the list of accepted names, so members added at the
        // end of the enum do not break this test.
        EXPECT_NE(message.find("\"Spad\" is not one of SPAD_S7, IL_2"), std::string::npos) << message;
    }

    // Overwrites the file that has just failed to load. The second load must read the new text, so
    // the failure may not stick to the asset name.
    Write("AirplaneComponentsSettings", R"({"datas": [{"airplane": "PE2", "components": [{"key": "Canon1", "value": 2},
        {"key": "Armor3", "value": 4}], "additionalComponents": [{"key": "BombType", "value": 3}]}]})");
    Write("AchievementsData", R"({"floorAchievements": [{"achievementType": "HellBent", "achievementLevel": 1,
        "bound": 100, "gpgsKey": "k"}]})");
    const auto settings = engine::DataAssets::Load<Data::Settings::AirplaneComponentsSettings>("AirplaneComponentsSettings");
    const auto& pe2 = settings->GetAirplaneData(AirplaneType::PE2);
    EXPECT_EQ(Data::Settings::Extensions::GetUpgradeValue(pe2, AirplaneTagName::Canon1), 2);
    EXPECT_EQ(Data::Settings::Extensions::GetUpgradeValue(pe2, AirplaneTagName::Armor3), 4);
    EXPECT_EQ(Data::Settings::Extensions::GetUpgradeValue(pe2, AdditionalComponents::BombType), 3);
    // The whole message is compared here, including the airplane's member name in place of its
    // number.
    EXPECT_EQ(OutOfRange([&] { settings->GetAirplaneData(AirplaneType::JU88); }),
              "AirplaneComponentsSettings has no entry for airplane JU88");
    const auto achievements = engine::DataAssets::Load<Data::AchievementsData>("AchievementsData")->Achievements();
    ASSERT_EQ(achievements.size(), 1u);
    EXPECT_EQ(achievements[0]->Type(), Settings::Game::Models::AchievementTypes::HellBent);
}

}  // namespace
