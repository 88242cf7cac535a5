/*
 * Checks how attributes attached to enum members are looked up and what happens when they are
 * missing. The Markers namespace sets up enums with a full marker table, with engine reflection
 * alone and with neither, so that each fallback can be reached. An EnumMarkersOf overload beside
 * an enum links it to its table, and the lookups under test are then called with plain enum
 * values. Optional lookups return an empty result when nothing is found, while the achievement
 * lookups throw.
 */
#include "foundation/common/AchievementMarkers.h"
#include "foundation/common/EnumMarkers.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "engine/scene/Reflection.h"

namespace Markers {

// Unmarked is listed in the table but has no attributes, which gives the error test a member whose
// name is known and whose step count is not.
enum class Groups : std::int32_t { Flat = 0, Floor = 1, Unmarked = 2 };
// The pointer parameter is unnamed and unused; its type selects the overload for the enum. Being
// declared in the enum's own namespace, the function can be found by argument-dependent lookup.
inline const Common::EnumMarkers<Groups>& EnumMarkersOf(Groups*) {
    // Built on the first call and kept for the rest of the program, so the returned reference
    // stays valid.
    static const Common::EnumMarkers<Groups> markers{
        {Groups::Flat, "Flat", {Common::AchievementGroupDefaultStepsCountAttribute{1}}},
        {Groups::Floor, "Floor", {Common::AchievementGroupDefaultStepsCountAttribute{3}}},
        {Groups::Unmarked, "Unmarked", {}},
    };
    return markers;
}

// Secret is left out of the table below on purpose, whereas Kamikaze is listed there without
// attributes. The two cases give different descriptions.
enum class Achievements : std::int32_t { SafeLand = 0, Climber = 3, Kamikaze = 9, Secret = 12 };
inline const Common::EnumMarkers<Achievements>& EnumMarkersOf(Achievements*) {
    // SafeLand and Climber list their two attributes in opposite order, so a lookup that went by
    // position instead of by type would fail for one of them.
    static const Common::EnumMarkers<Achievements> markers{
        {Achievements::SafeLand,
         "SafeLand",
         {Common::AchievementGroupAttribute{{static_cast<Settings::Game::Models::AchievementGroups>(0), 1}},
          Common::DescriptionAttribute{"Land without a scratch"}}},
        {Achievements::Climber,
         "Climber",
         {Common::DescriptionAttribute{"Reach the ceiling"},
          Common::AchievementGroupAttribute{{static_cast<Settings::Game::Models::AchievementGroups>(1), 3}}}},
        {Achievements::Kamikaze, "Kamikaze", {}},
    };
    return markers;
}

/// Names only through the engine's reflection.
enum class Reflected { Alpha = 1, Beta = 2 };
WL_ENUM(Reflected, Alpha, Beta)

enum class Unnamed { First };

}  // namespace Markers

namespace {

using namespace Markers;
using namespace Common;

TEST(EnumMarkers, AttributesAreFoundByMemberOrByName) {
    const auto climber = Extensions::GetAttribute<DescriptionAttribute>(Achievements::Climber);
    // Stops the test before an empty optional is dereferenced.
    ASSERT_TRUE(climber.has_value());
    EXPECT_EQ(climber->Description, "Reach the ceiling");
    // Three ways to find nothing: a listed member without attributes, a member missing from the
    // table, and an enum that has no table at all. None of them is an error.
    EXPECT_FALSE(Extensions::GetAttribute<DescriptionAttribute>(Achievements::Kamikaze).has_value());
    EXPECT_FALSE(Extensions::GetAttribute<DescriptionAttribute>(Achievements::Secret).has_value());
    EXPECT_FALSE(Extensions::GetAttribute<DescriptionAttribute>(Unnamed::First).has_value());

    // When a name is passed it decides the member. Kamikaze supplies just the enum type here, and
    // the description found is SafeLand's.
    const auto byName = Extensions::GetAttribute<DescriptionAttribute>(Achievements::Kamikaze, "SafeLand");
    ASSERT_TRUE(byName.has_value());
    EXPECT_EQ(byName->Description, "Land without a scratch");
    // An unknown name gives nothing, and the lookup does not fall back to the value, although
    // SafeLand does have a description.
    EXPECT_FALSE(Extensions::GetAttribute<DescriptionAttribute>(Achievements::SafeLand, "Nobody").has_value());
}

TEST(EnumMarkers, DescriptionFallsBackToTheMembersName) {
    // The lines go down the fallback chain: the description, the name in the marker table, the
    // name known to reflection, and last the number. Secret has no name anywhere and shows as its
    // value, 12.
    EXPECT_EQ(EnumExtension::GetDescription(Achievements::SafeLand), "Land without a scratch");
    EXPECT_EQ(EnumExtension::GetDescription(Achievements::Kamikaze), "Kamikaze");
    EXPECT_EQ(EnumExtension::GetDescription(Achievements::Secret), "12");
    EXPECT_EQ(EnumExtension::GetDescription(Reflected::Beta), "Beta");
    EXPECT_EQ(EnumExtension::GetDescription(Unnamed::First), "0");
}

TEST(AchievementMarkers, GroupDataComesFromTheMarker) {
    const AchievementGroupData climber = EnumExtension::GetAchievementGroup(Achievements::Climber);
    // Group and step count come from the pair {1, 3} in Climber's marker, not from the member's
    // own value, which is 3 as well.
    EXPECT_EQ(static_cast<int>(climber.AchievementGroup), 1);
    EXPECT_EQ(climber.MaxStepCount, 3);
    EXPECT_EQ(EnumExtension::GetAchievementGroup(Achievements::SafeLand).MaxStepCount, 1);
    EXPECT_EQ(EnumExtension::GetAchievementGroupDefaultStepsCount(Groups::Flat), 1);
    EXPECT_EQ(EnumExtension::GetAchievementGroupDefaultStepsCount(Groups::Floor), 3);
}

TEST(AchievementMarkers, AMissingMarkerNamesTheMember) {
    try {
        EnumExtension::GetAchievementGroup(Achievements::Kamikaze);
        ADD_FAILURE();
    } catch (const NullReferenceError& e) {
        // The text is compared in full and names the member. The step count error below also names
        // the enum type, so the two messages cannot share one format.
        EXPECT_STREQ(e.what(), "There is no AchievementGroupAttribute at value \"Kamikaze\"");
    }
    try {
        EnumExtension::GetAchievementGroupDefaultStepsCount(Groups::Unmarked);
        ADD_FAILURE();
    } catch (const NullReferenceError& e) {
        EXPECT_STREQ(e.what(),
                     "There is no AchievementGroupDefaultStepsCountAttribute at value \"Unmarked\" of type Groups");
    }
}

}  // namespace
