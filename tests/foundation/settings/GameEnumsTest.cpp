// Names of the game-wide enumerations: what designer data spells and what messages show.
#include "foundation/settings/GameEnums.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "foundation/common/CompareExtensions.h"
#include "foundation/core/EventType.h"
#include "foundation/launch/GameParams.h"
#include "foundation/launch/MenuLoadParams.h"
#include "foundation/launch/SceneLoader.h"
#include "foundation/settings/AchievementsInfo.h"
#include "foundation/settings/ComponentsInfo.h"
#include "foundation/settings/DataManager.h"
#include "foundation/settings/FirstRunInfo.h"
#include "foundation/settings/ModeInfos.h"

namespace {

// One expected entry. The value is signed because some enumerations have members below zero.
struct Member {
    std::int64_t value;
    std::string name;
};

/// Every member named, in order, each name reading back to its value; a value that names no member shows as its
/// number and no other text (a number included) reads as a member.
template <typename E>
void ExpectNames(const std::vector<Member>& members, std::int64_t unnamed) {
    std::vector<Member> listed;
    // The null pointer only carries the type E, which selects the name table; no enumeration
    // object is needed.
    for (const auto& entry : WlEnumNames(static_cast<E*>(nullptr))) listed.push_back({entry.value, entry.name});
    // The loop below indexes the listed names by the expected count, so a mismatch has to stop
    // here. The assertion leaves only this helper, and the calling test goes on to its next
    // enumeration.
    ASSERT_EQ(listed.size(), members.size());
    // Entries are compared position by position, so the table must list its members in the same
    // order as the expectation, not just contain them.
    for (std::size_t i = 0; i < members.size(); ++i) {
        EXPECT_EQ(listed[i].value, members[i].value) << members[i].name;
        EXPECT_EQ(listed[i].name, members[i].name);
        const auto value = static_cast<E>(members[i].value);
        EXPECT_EQ(Settings::EnumName(value), members[i].name);
        EXPECT_EQ(Settings::EnumFromName<E>(members[i].name), value);
    }
    // The caller must pass a value that no member has. For AirplaneType that is 8, which has to
    // show as "8".
    EXPECT_EQ(Settings::EnumName(static_cast<E>(unnamed)), std::to_string(unnamed));
    // Showing and reading are not symmetric for numbers: "0" must not read as SPAD_S7 although
    // that member's value is 0. Taking the front entry needs a non-empty expected list.
    EXPECT_FALSE(Settings::EnumFromName<E>(std::to_string(members.front().value)).has_value());
    EXPECT_FALSE(Settings::EnumFromName<E>("").has_value());
}

TEST(GameEnums, EveryMemberHasItsName) {
    using namespace Game::Airplane::Params;
    // The last argument is one above the highest member. A member added with that value fails the
    // size check first, and then both the list and this number need to change.
    ExpectNames<AirplaneType>({{0, "SPAD_S7"}, {1, "IL_2"}, {2, "BF109"}, {3, "PE2"}, {4, "JU88"}, {5, "FW190"},
                               {6, "B29"}, {7, "JetFight"}},
                              8);
    std::vector<Member> tags;
    // Counting down from 9 while negating gives ascending values, from -9 for Armor9 to -1 for
    // Armor1, which puts them in table order ahead of the members from 0 up.
    for (int armor = 9; armor >= 1; --armor) tags.push_back({-armor, "Armor" + std::to_string(armor)});
    // The position in this array is the member's value: Null is 0, WingLeft 5, Propeller0 12 and
    // Canon3 24. Inserting a name in the middle shifts every later one.
    const char* parts[] = {"Null",        "Engine0",     "Engine1",    "Engine2",    "Engine3",     "WingLeft",
                           "WingRight",   "RudderLeft",  "RudderRight", "GearFront", "Pilot",       "FuelTank",
                           "Propeller0",  "Propeller1",  "Propeller2", "Propeller3", "ElevatorControl",
                           "GunMachine0", "GunMachine1", "GunMachine2", "GunMachine3", "Canon0",    "Canon1",
                           "Canon2",      "Canon3"};
    // The bound is the last index of the array above, so the two must change together. With the
    // nine armor tags this makes 34 entries.
    for (int value = 0; value <= 24; ++value) tags.push_back({value, parts[value]});
    ExpectNames<AirplaneTagName>(tags, 25);
    ExpectNames<AdditionalComponents>(
        {{0, "Null"}, {1, "LightWeightMaterials"}, {2, "BombType"}, {3, "FuelTankVolume"}, {4, "AmmunitionCount"}}, 5);
    ExpectNames<::Game::Boosters::Utils::BoosterTypes>({{0, "Rockets"}, {1, "ReactiveForce"}, {2, "TimeFreeze"}}, 3);
    // Null is the last member here, not the first, so a zero value means Antiaircraft and not the
    // absence of a tag.
    ExpectNames<::Game::Params::EnemyTags>(
        {{0, "Antiaircraft"}, {1, "GunMachine"}, {2, "Soldier"}, {3, "Citizen"}, {4, "Device"}, {5, "Null"}}, 6);
    ExpectNames<::Game::Params::DifficultyType>({{0, "Easy"}, {1, "Normal"}}, 2);
    ExpectNames<::Game::Params::CompanyTutorialType>({{0, "TutorialA"}, {1, "TutorialB"}}, 2);
}

// These enumerations go through the same helper. Except for BonusActionTypes, their values run
// from 0 without gaps, and the unnamed value is the first free one after them.
TEST(GameEnums, TheOtherGameEnumerationsAreNamedToo) {
    using namespace Settings::Game::Models;
    ExpectNames<AchievementTypes>({{0, "SafeLand"}, {1, "EmptyFuelLand"}, {2, "Swimmer"}, {3, "Climber"},
                                   {4, "HellBent"}, {5, "BlackEye"}, {6, "BetterSafeThanSorry"},
                                   {7, "CropperHater"}, {8, "Skittle"}, {9, "Kamikaze"}, {10, "LuckyOne"}},
                                  11);
    ExpectNames<AchievementGroups>({{0, "Flat"}, {1, "Floor"}}, 2);
    // The values are sparse, so they cannot serve as positions in a list, and 0 is itself a value
    // without a name. That makes it usable as the unnamed one here, unlike in the other
    // enumerations, where 0 is a member.
    ExpectNames<BonusActionTypes>({{65, "Rate"}, {105, "TellFriend"}, {140, "JoinGroup"}, {190, "OtherGames"}}, 0);
    ExpectNames<MissionStatusTypes>({{0, "Available"}, {1, "Active"}, {2, "Completed"}}, 3);
    ExpectNames<Airplane::Components::PurchasedStatus>({{0, "Disabled"}, {1, "Enabled"}, {2, "AlreadySet"}}, 3);
    ExpectNames<Common::CompareOperation>(
        {{0, "Equals"}, {1, "Greater"}, {2, "Less"}, {3, "GreaterOrEqual"}, {4, "LessOrEqual"}}, 5);
    ExpectNames<Core::EventType>({{0, "SettingsLoaded"}, {1, "HangarAirplaneInfo"}, {2, "HangarAirplaneSwitch"},
                                  {3, "GameEnd"}, {4, "LockPause"}},
                                 5);
    ExpectNames<Core::SceneLoader::SceneOrder>({{0, "Menu"}, {1, "Game"}, {2, "Airdefence"}}, 3);
    ExpectNames<Menu::Settings::MenuLoadParams::MenuLoadPoint>(
        {{0, "StartMenu"}, {1, "ModeSelect"}, {2, "Map"}, {3, "Hangar"}, {4, "Constructor"}}, 5);
    ExpectNames<::Game::Params::GameMode>({{0, "Company"}, {1, "Save"}, {2, "Airfight"}, {3, "AntiAirCraft"},
                                         {4, "Free"}, {5, "Constructor"}, {6, "PilotSchool"}},
                                        7);
    // Null is a named member with value 0, so it shows as "Null" and reads back as a value, which
    // differs from the empty result for an unknown name.
    ExpectNames<::Game::Params::CompanyMode>(
        {{0, "Null"}, {1, "Tutorial"}, {2, "Base"}, {3, "Hardmode"}, {4, "LevelSelection"}}, 5);
    ExpectNames<::Game::Params::GameModifierTypes>({{0, "Gravitation"}, {1, "JetFighter"}, {2, "Skin"},
                                                  {3, "AmmoInfinity"}, {4, "NuclearBombs"}, {5, "NotSaveRecord"}},
                                                 6);
    ExpectNames<::Settings::JsonOperation>({{0, "Serialize"}, {1, "Deserialize"}}, 2);
}

}  // namespace
