/*
 * Follows achievements from the manager's start to their unlock. The start merges the designer
 * list into the entries saved in the progress record and fills the lists of locked entries; an
 * unlock marks a saved entry, raises the event, reaches the game service and queues a save. The
 * tests view this from three sides: the saved entries, the locked lists and the recorded events.
 * The managers must be made, and the records loaded, before Initialize runs. Clearing or rewriting
 * the record replaces its entries, after which the locked lists must point into the new ones.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "foundation/common/Errors.h"
#include "foundation/settings/CloudSettings.h"
#include "services/achievements/AchievementsManager.h"
#include "tests/services/achievements/AchievementsFixture.h"

namespace {

using Common::CompareOperation;
using Services::Achievements::AchievementsManager;
using Settings::Game::Models::AchievementTypes;
using Settings::Game::Models::BaseAchievement;
using Settings::Game::Models::FlatAchievement;
using Settings::Game::Models::FloorAchievement;

class AchievementsManagerTest : public services_test::AchievementsFixture {
protected:
    // The elements are shared pointers, so changing an entry through the result changes the
    // record's own entry.
    AchievementsManager::Entries Saved() { return AchievementsManager::AchievementsInfo().GetCollection(); }

    /// "<type>" or "<type>/<level>:<bound>", with "+" for unlocked and the service id after "@".
    static std::string Describe(const BaseAchievement& entry) {
        // An unlocked HellBent entry of level 2 with bound 200 becomes "HellBent/2:200+@hell_2"; a
        // locked flat one is just "Swimmer@swim". Only floor entries have a level and a bound,
        // hence the cast.
        std::string text = Common::EnumMemberName(entry.Type());
        if (const auto* floor = dynamic_cast<const FloorAchievement*>(&entry))
            text += "/" + std::to_string(floor->AchievementLevel()) + ":" + std::to_string(floor->Bound());
        if (entry.Unlocked()) text += "+";
        return text + "@" + entry.GpgsKey();
    }
    std::vector<std::string> DescribeSaved() {
        std::vector<std::string> texts;
        for (const auto& entry : Saved()) texts.push_back(Describe(*entry));
        return texts;
    }
    std::vector<std::string> DescribeLocked() {
        std::vector<std::string> texts;
        for (const auto& entry : achievements->LockedAchievements()) texts.push_back(Describe(*entry));
        return texts;
    }
};

TEST_F(AchievementsManagerTest, ANewPlayerGetsLockedCopiesOfTheDesignerListWithoutASave) {
    MakeManagers();
    achievements->Initialize();
    EXPECT_TRUE(AchievementsManager::IsInitialized());
    EXPECT_EQ(DescribeSaved(),
              (std::vector<std::string>{"SafeLand@safe", "Swimmer@swim", "Kamikaze@kami", "CropperHater@crop",
                                        "HellBent/1:100@hell_1", "HellBent/2:200@hell_2", "HellBent/3:300@hell_3",
                                        "BetterSafeThanSorry/1:25@armor_1", "BetterSafeThanSorry/2:50@armor_2",
                                        "BetterSafeThanSorry/3:100@armor_3"}));
    // The designer list has four flat entries and two floor types with three levels each, so a
    // full set of locked entries is 4 + 6 = 10.
    EXPECT_EQ(achievements->LockedFlatAchievements().size(), 4u);
    EXPECT_EQ(achievements->LockedFloorAchievements().size(), 6u);
    EXPECT_FALSE(ProgressSaveQueued()) << "nothing removed, nothing appended";
    EXPECT_THROW(achievements->SortId(), std::logic_error);
}

// An old player's list: a stale entry is removed, kept entries take their service ids and bounds from the
// designer list, and what the designer list added is appended locked, in designer order; the record is saved.
TEST_F(AchievementsManagerTest, ReconciliationRemovesStaleEntriesRefreshesKeptOnesAndAppendsNewOnes) {
    MakeManagers();
    AchievementsManager::AchievementsInfo().Invoke([](AchievementsManager::Entries& saved) {
        // Each entry tests one rule. HellBent 2 has an outdated bound, 999, that must become 200
        // while its unlocked state stays. Skittle is a type the designer list lacks. SafeLand must
        // gain its service id. HellBent 7 has a known type but an unknown level, so a match needs
        // both type and level.
        saved = {std::make_shared<FloorAchievement>(AchievementTypes::HellBent, 2, 999, true),
                 std::make_shared<FlatAchievement>(AchievementTypes::Skittle),
                 std::make_shared<FlatAchievement>(AchievementTypes::SafeLand, true),
                 std::make_shared<FloorAchievement>(AchievementTypes::HellBent, 7, 700)};
        return false;
    });
    achievements->Initialize();
    // The two kept entries stay in their saved order at the front, and the eight others follow,
    // which makes ten again. HellBent 1 and 3 therefore come after HellBent 2.
    EXPECT_EQ(DescribeSaved(),
              (std::vector<std::string>{"HellBent/2:200+@hell_2", "SafeLand+@safe", "Swimmer@swim", "Kamikaze@kami",
                                        "CropperHater@crop", "HellBent/1:100@hell_1", "HellBent/3:300@hell_3",
                                        "BetterSafeThanSorry/1:25@armor_1", "BetterSafeThanSorry/2:50@armor_2",
                                        "BetterSafeThanSorry/3:100@armor_3"}));
    EXPECT_EQ(DescribeLocked(),
              (std::vector<std::string>{"Swimmer@swim", "Kamikaze@kami", "CropperHater@crop", "HellBent/1:100@hell_1",
                                        "HellBent/3:300@hell_3", "BetterSafeThanSorry/1:25@armor_1",
                                        "BetterSafeThanSorry/2:50@armor_2", "BetterSafeThanSorry/3:100@armor_3"}));
    EXPECT_TRUE(ProgressSaveQueued());
}

TEST_F(AchievementsManagerTest, WithoutItsDesignerListTheStartFailsAndKeepsTheSavedEntries) {
    MakeManagers();
    // Taken before the failing start, so the comparison below shows that the error came before any
    // entry was changed.
    const auto before = DescribeSaved();
    achievements->achievementsData.Reset();
    EXPECT_THROW(achievements->Initialize(), std::runtime_error);
    EXPECT_EQ(DescribeSaved(), before);
    EXPECT_FALSE(AchievementsManager::IsInitialized());
}

// One floor unlock call and the service ids it must raise, in order from the lowest level up; an
// empty list means that nothing unlocks.
struct FloorCase {
    const char* name;
    AchievementTypes type;
    int value;
    CompareOperation operation;
    std::vector<std::string> unlocked;
    // Makes GoogleTest print the case's name in a failure message instead of the raw bytes of the
    // struct.
    friend void PrintTo(const FloorCase& c, std::ostream* os) { *os << c.name; }
};

// Joins the manager fixture with the parameter interface, so each case runs on managers of its
// own.
class FloorUnlocks : public AchievementsManagerTest, public ::testing::WithParamInterface<FloorCase> {};

TEST_P(FloorUnlocks, EveryLockedLevelWhoseBoundPassesUnlocksLowestFirst) {
    StartManagers();
    const auto& c = GetParam();
    AchievementsManager::Unlock(c.type, c.value, c.operation);
    EXPECT_EQ(unlocks, c.unlocked);
    EXPECT_EQ(gameService->unlocked, c.unlocked);
    // All six floor entries start locked, so each expected id takes one away: the case that raises
    // armor_1 and armor_2 leaves four.
    EXPECT_EQ(achievements->LockedFloorAchievements().size(), 6u - c.unlocked.size());
}

// The value stands left of the operation and the bound right. 60 GreaterOrEqual holds for 25 and
// 50 but not for 100, which gives armor_1 and armor_2; 150 Less holds for 200 and 300, which gives
// hell_2 and hell_3. The lambda at the end turns the case name into part of the test name, so
// names must be unique and contain no spaces.
INSTANTIATE_TEST_SUITE_P(
    Operations, FloorUnlocks,
    ::testing::Values(
        FloorCase{"EqualsMatchesABoundExactly", AchievementTypes::HellBent, 100, CompareOperation::Equals, {"hell_1"}},
        FloorCase{"EqualsPassingNoBoundExactly", AchievementTypes::HellBent, 250, CompareOperation::Equals, {}},
        FloorCase{"GreaterOrEqualUnlocksEveryPassedLevel",
                  AchievementTypes::BetterSafeThanSorry,
                  60,
                  CompareOperation::GreaterOrEqual,
                  {"armor_1", "armor_2"}},
        FloorCase{"GreaterLeavesTheEqualBound",
                  AchievementTypes::BetterSafeThanSorry,
                  50,
                  CompareOperation::Greater,
                  {"armor_1"}},
        FloorCase{
            "LessUnlocksTheBoundsAbove", AchievementTypes::HellBent, 150, CompareOperation::Less, {"hell_2", "hell_3"}},
        FloorCase{"LessOrEqualTakesTheEqualBound",
                  AchievementTypes::HellBent,
                  200,
                  CompareOperation::LessOrEqual,
                  {"hell_2", "hell_3"}},
        FloorCase{"OtherTypesStayLocked", AchievementTypes::Climber, 100000, CompareOperation::GreaterOrEqual, {}}),
    [](const auto& info) { return std::string(info.param.name); });

// The flights count is compared with Equals: a count that passed a level's bound without equalling it can never
// unlock that level later.
TEST_F(AchievementsManagerTest, AFlightsCountThatJumpsPastABoundNeverUnlocksThatLevel) {
    StartManagers();
    auto& statistics = Settings::MainSettingsManager::GameSettings().statistics;
    // Going from 99 to 101 skips the bound 100, so level 1 stays locked. 200 then equals the bound
    // of level 2. Setting the count back to 100 shows that level 1 can still be unlocked by an
    // exact match, which is why hell_2 comes before hell_1.
    statistics.SetFlightsCount(99);
    statistics.SetFlightsCount(101);
    statistics.SetFlightsCount(200);
    statistics.SetFlightsCount(100);
    EXPECT_EQ(unlocks, (std::vector<std::string>{"hell_2", "hell_1"}));
    statistics.SetFlightsCount(200);
    EXPECT_EQ(unlocks.size(), 2u) << "an unlocked level stays unlocked and is not raised again";
}

TEST_F(AchievementsManagerTest, AFlatUnlockSetsItsSavedEntryOnceAndReachesTheGameServiceWithItsId) {
    StartManagers();
    AchievementsManager::Unlock(AchievementTypes::Swimmer);
    // The repeated call finds the entry already unlocked and the Skittle call finds no entry; both
    // pass without an error or an event.
    AchievementsManager::Unlock(AchievementTypes::Swimmer);
    AchievementsManager::Unlock(AchievementTypes::Skittle);  // not in the designer list
    EXPECT_EQ(unlocks, (std::vector<std::string>{"swim"}));
    EXPECT_EQ(gameService->unlocked, (std::vector<std::string>{"swim"}));
    EXPECT_TRUE(ProgressSaveQueued());
    const auto locked = DescribeLocked();
    EXPECT_EQ(std::count(locked.begin(), locked.end(), "Swimmer@swim"), 0);
}

// Handlers run in subscription order: when a later subscriber (a kill component) hears of an unlock, the entry
// has already left the locked list and gone to the game service.
TEST_F(AchievementsManagerTest, TheManagerAndTheGameServiceHearOfAnUnlockBeforeLaterSubscribers) {
    StartManagers();
    std::vector<std::string> seen;
    achievements->onAchievementUnlocked.Connect([&](BaseAchievement& entry) {
        const auto& locked = achievements->LockedFlatAchievements();
        // Compares addresses, because the event hands over the same object that the locked list
        // held.
        const bool stillLocked =
            std::any_of(locked.begin(), locked.end(), [&](const auto& e) { return e.get() == &entry; });
        // Joins both facts in one text: "removed,1" means that the entry had left the list and
        // that one id had already reached the game service.
        seen.push_back(std::string(stillLocked ? "locked" : "removed") + "," +
                       std::to_string(gameService->unlocked.size()));
    });
    AchievementsManager::Unlock(AchievementTypes::Kamikaze);
    EXPECT_EQ(seen, (std::vector<std::string>{"removed,1"}));
}

TEST_F(AchievementsManagerTest, SettingAnUnlockedEntryAgainRaisesAndSavesWithoutChangingTheLists) {
    StartManagers();
    AchievementsManager::Unlock(AchievementTypes::SafeLand);
    // Empties the queue of the save the first unlock asked for, so the save found below can only
    // come from setting the entry again.
    settings->DequeueRequests();
    const auto lockedBefore = achievements->LockedAchievements().size();
    // SafeLand is the first saved entry. Setting it directly goes past Unlock, and the entry
    // raises its event even though its value does not change.
    Saved().front()->SetUnlocked(true);
    EXPECT_EQ(unlocks, (std::vector<std::string>{"safe", "safe"}));
    EXPECT_TRUE(ProgressSaveQueued());
    EXPECT_EQ(achievements->LockedAchievements().size(), lockedBefore);
}

TEST_F(AchievementsManagerTest, BeforeTheStartFloorUnlocksFindNothingWhileFlatOnesStillWork) {
    MakeManagers();
    RecordUnlocks();
    // After a start this call would raise hell_1, since 100 equals its bound; before it, the call
    // does nothing and reports no error. The flat call already raises "safe", so the saved entry
    // has its service id before Initialize.
    AchievementsManager::Unlock(AchievementTypes::HellBent, 100, CompareOperation::Equals);
    AchievementsManager::Unlock(AchievementTypes::SafeLand);
    EXPECT_EQ(unlocks, (std::vector<std::string>{"safe"}));
}

TEST_F(AchievementsManagerTest, MisusedUnlocksAreErrors) {
    StartManagers();
    EXPECT_THROW(AchievementsManager::Unlock(AchievementTypes::HellBent), std::invalid_argument)
        << "a floor type needs its value and operation while levels are locked";
    try {
        // A value that names no achievement type must end in an error rather than pass like a type
        // that merely has no entry.
        AchievementsManager::Unlock(static_cast<AchievementTypes>(42));
        FAIL() << "no error";
    } catch (const std::exception& error) {
        // Searching backwards from position 0 can only match at the start, so this is a prefix
        // test and the rest of the message is left free.
        EXPECT_EQ(std::string(error.what()).rfind("There is no AchievementGroupAttribute at value", 0), 0u)
            << error.what();
    }
    EXPECT_TRUE(unlocks.empty());
}

// After the settings manager replaced the progress record, the locked lists hold the new record's entries: a
// fresh record starts locked, unlocks reach it with their service ids, and each unlock is heard once.
TEST_F(AchievementsManagerTest, AfterClearTheReconciliationRunsOnTheFreshRecordWithoutSubscribingTwice) {
    StartManagers();
    AchievementsManager::Unlock(AchievementTypes::SafeLand);
    AchievementsManager::Unlock(AchievementTypes::HellBent, 100, CompareOperation::Equals);
    settings->Clear();
    EXPECT_EQ(DescribeSaved().front(), "SafeLand@safe") << "the fresh record starts locked";
    // Two entries were unlocked before the clear, which left eight locked; the fresh record brings
    // back all ten.
    EXPECT_EQ(achievements->LockedAchievements().size(), 10u);
    // Compares identity, not content. If the locked list held a copy or an entry of the old
    // record, an unlock would mark an object that is never saved. The raw pointer stays valid
    // because the record owns the entry too.
    const auto firstSaved = Saved().front().get();
    EXPECT_EQ(achievements->LockedFlatAchievements().front().get(), firstSaved);

    achievements->Initialize();  // the game scene or the menu may start it again
    AchievementsManager::Unlock(AchievementTypes::SafeLand);
    EXPECT_EQ(DescribeSaved().front(), "SafeLand+@safe");
    // The first two events belong to the old record and the last "safe" to the new one. A second
    // subscription during the repeated start would show up here as a doubled entry.
    EXPECT_EQ(unlocks, (std::vector<std::string>{"safe", "hell_1", "safe"}));
    EXPECT_EQ(gameService->unlocked, (std::vector<std::string>{"safe", "hell_1", "safe"}));
}

TEST_F(AchievementsManagerTest, AfterACloudRewriteTheLockedListsFollowTheRewrittenRecord) {
    StartManagers();
    // The cloud copy: this player's record with Swimmer unlocked and a stale entry only the designer removed.
    AchievementsManager::Unlock(AchievementTypes::Swimmer);
    AchievementsManager::AchievementsInfo().Invoke([](AchievementsManager::Entries& saved) {
        saved.push_back(std::make_shared<FlatAchievement>(AchievementTypes::Skittle));
        return true;
    });
    // The copy must be built before the clear, while the record still has Swimmer unlocked and the
    // stale entry.
    const auto cloud = Settings::CloudSettings::BuildFromLocal();
    settings->Clear();
    // Forgets the unlock made while preparing the copy, so the lists below show only what happens
    // after the rewrite.
    unlocks.clear();
    gameService->unlocked.clear();

    Settings::MainSettingsManager::RewriteLocal(cloud);
    const auto saved = DescribeSaved();
    EXPECT_EQ(std::count(saved.begin(), saved.end(), "Swimmer+@swim"), 1);
    EXPECT_EQ(std::count(saved.begin(), saved.end(), "Skittle@"), 0);
    // Swimmer arrives unlocked from the cloud copy, so this raises nothing. A locked list left
    // over from the cleared record would still hold it and report "swim". Kamikaze is still locked
    // and shows that unlocking works on the rewritten record.
    AchievementsManager::Unlock(AchievementTypes::Swimmer);
    AchievementsManager::Unlock(AchievementTypes::Kamikaze);
    EXPECT_EQ(unlocks, (std::vector<std::string>{"kami"}));
    EXPECT_EQ(gameService->unlocked, (std::vector<std::string>{"kami"}));
    for (const auto& locked : achievements->LockedAchievements()) {
        const auto current = Saved();
        // Shared pointers are equal only when they point to the same object, so an equal-looking
        // copy would fail.
        EXPECT_TRUE(std::any_of(current.begin(), current.end(), [&](const auto& e) { return e == locked; }))
            << Describe(*locked) << " is not an entry of the record in use";
    }
}

}  // namespace
