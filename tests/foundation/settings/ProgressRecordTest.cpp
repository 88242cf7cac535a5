// The setters and rules of the progress record's own sub-records.
#include <gtest/gtest.h>

#include "engine/platform/Random.h"
#include "foundation/common/AchievementMarkers.h"
#include "tests/foundation/settings/RecordsFixture.h"

namespace {
using namespace records_test;
using Strings = std::vector<std::string>;

// Outcomes are read from the fixture's recorders and save counter as well as from the record,
// since many of these rules concern what must not be sent or saved.
class ProgressRecordTest : public RecordsTest {};

TEST_F(ProgressRecordTest, FirstLoadFlagsOnlyClear) {
    auto& info = UseNewProgress().firstRunInfo;
    // Clearing the flag sends the "run" event. The second call finds the flag already cleared, so
    // it neither sends nor saves.
    info.SetIsFirstMenuLoad(false);
    info.SetIsFirstMenuLoad(false);
    EXPECT_EQ(analytics->calls, Strings{"LogEvent:run"});
    EXPECT_EQ(progressSaves, 2) << "one for the event, one for the flag";
    // Passing true is ignored, so a first load cannot be brought back.
    info.SetIsFirstMenuLoad(true);
    EXPECT_FALSE(info.IsFirstMenuLoad());

    ClearCounts();
    // Unlike the menu flag, this one does not check for a change before saving. Only the call with
    // true is left out of the count.
    info.SetIsFirstMapLoad(false);
    info.SetIsFirstMapLoad(false);
    info.SetIsFirstMapLoad(true);
    EXPECT_EQ(progressSaves, 2) << "the map flag saves on every clearing call";
    EXPECT_FALSE(info.IsFirstMapLoad());

    ClearCounts();
    // Three flags change once each, which makes three saves out of seven calls. The panel flag
    // runs the other way round from the first two: it can be set to true but not back to false.
    info.SetIsFirstHangarEntry(false);
    info.SetIsFirstHangarEntry(false);
    info.SetIsFirstCompanyLoad(false);
    info.SetIsFirstCompanyLoad(true);
    info.SetIsCorvessaPanelShown(true);
    info.SetIsCorvessaPanelShown(true);
    info.SetIsCorvessaPanelShown(false);
    EXPECT_EQ(progressSaves, 3);
    EXPECT_FALSE(info.IsFirstHangarEntry());
    EXPECT_FALSE(info.IsFirstCompanyLoad());
    EXPECT_TRUE(info.IsCorvessaPanelShown());
}

TEST_F(ProgressRecordTest, BonusActionsNeedTheirFlightCount) {
    auto& info = UseNewProgress().firstRunInfo;
    auto& tellFriend = info.BonusActionInfos()[1];
    // This action needs 105 flights. At 104 the call is refused and leaves nothing to save, and at
    // 105 it marks the action as done and saves once.
    EXPECT_FALSE(tellFriend.Invoke(104));
    EXPECT_EQ(progressSaves, 0);
    EXPECT_TRUE(tellFriend.Invoke(105));
    EXPECT_TRUE(tellFriend.Done());
    EXPECT_EQ(progressSaves, 1);
}

TEST_F(ProgressRecordTest, OnceOnlyEventsAreSentOnceAndNeverByDevelopers) {
    auto& record = UseNewProgress();
    auto& events = record.firstRunInfo.firebaseEventsInfo;
    record.playerInfo.SetIsDeveloper(true);
    // Clearing after the developer flag is set keeps anything that setter causes out of the
    // expectations below.
    ClearCounts();
    // For a developer the event is neither sent nor marked as completed, so it is not used up: the
    // same event still goes out once the flag is off.
    events.RegisterEvent("run");
    EXPECT_TRUE(analytics->calls.empty());
    EXPECT_FALSE(events.IsEventCompleted("run"));
    EXPECT_EQ(progressSaves, 0);

    record.playerInfo.SetIsDeveloper(false);
    ClearCounts();
    events.RegisterEvent("run");
    events.RegisterEvent("run");
    EXPECT_EQ(analytics->calls, Strings{"LogEvent:run"});
    EXPECT_EQ(progressSaves, 1);
    // A name outside the known events throws instead of being sent. Code that reports finished
    // levels therefore has to leave out level 0.
    EXPECT_THROW(events.RegisterEvent("complete_level_0"), std::invalid_argument);
}

TEST_F(ProgressRecordTest, AKnownEventThatTheStoredMapLacksCanStillBeSent) {
    auto& record = UseNewProgress();
    // The stored map has an entry for "run" only. That event counts as sent and stays silent,
    // while "skip_tutorial" is missing from the map and is treated as not yet sent.
    Settings::Json::FromText(R"({"_completedEventMap":{"run":true}})", record.firstRunInfo.firebaseEventsInfo);
    record.firstRunInfo.firebaseEventsInfo.RegisterEvent("run");
    record.firstRunInfo.firebaseEventsInfo.RegisterEvent("skip_tutorial");
    EXPECT_EQ(analytics->calls, Strings{"LogEvent:skip_tutorial"});
}

TEST_F(ProgressRecordTest, CheckpointEventsGoOutInOrderOncePerCheckpoint) {
    auto& record = UseNewProgress();
    auto& events = record.firstRunInfo.firebaseEventsInfo;
    // One checkpoint sends its calls in a fixed order, and checkpoint 5 adds a tutorial call that
    // checkpoint 0 does not have. The repeated 5 sends nothing.
    events.RegisterCheckPointEvent(0);
    events.RegisterCheckPointEvent(5);
    events.RegisterCheckPointEvent(5);
    EXPECT_EQ(analytics->calls, (Strings{"CheckpointProgress:0", "BoosterSplitRetention:0", "EnemyPlanesSplit:0",
                                         "CheckpointProgress:5", "BoosterSplitRetention:5", "EnemyPlanesSplit:5",
                                         "TutorialTestProgress:5"}));
    // There is one save for each newly started checkpoint, not one for each of the seven analytics
    // calls.
    EXPECT_EQ(progressSaves, 2);
    EXPECT_THROW(events.RegisterCheckPointEvent(23), std::out_of_range);

    // Developers are kept out here too: the checkpoint is neither sent nor marked as started.
    record.playerInfo.SetIsDeveloper(true);
    ClearCounts();
    events.RegisterCheckPointEvent(-4);
    EXPECT_TRUE(analytics->calls.empty());
    // Find may have no entry for -4 or one that holds false, and both mean not started. The result
    // has to be tested before it is dereferenced.
    EXPECT_FALSE(events.CheckPointStarted().StartedCheckPointIndexMap().Find(-4) &&
                 *events.CheckPointStarted().StartedCheckPointIndexMap().Find(-4));
}

TEST_F(ProgressRecordTest, PlayerSettersTellTheirListeners) {
    auto& player = UseNewProgress().playerInfo;
    std::vector<bool> aims;
    // The listener receives the new value. Setting the money afterwards must not raise this
    // signal, so the list ends with a single element.
    player.onAimSetActivate.Connect([&](bool value) { aims.push_back(value); });
    player.SetIsAimActive(true);
    player.SetMoney(77);
    EXPECT_EQ(aims, std::vector<bool>{true});
    EXPECT_EQ(player.Money(), 77);

    std::vector<::Game::Params::DifficultyType> difficulties;
    player.difficultyInfo.onDifficultyChanged.Connect([&](auto type) { difficulties.push_back(type); });
    player.difficultyInfo.SetType(::Game::Params::DifficultyType::Easy);
    EXPECT_EQ(difficulties.size(), 1u);

    auto& bombs = player.nuclearBombInfo;
    // Activating the bombs is also passed on to the launch modifiers, which is where the
    // NuclearBombs entry below comes from.
    bombs.SetIsActive(true);
    EXPECT_TRUE(bombs.IsActive());
    bombs.SetIsAvailable(false);
    EXPECT_TRUE(bombs.IsAvailable()) << "availability only sets";
    EXPECT_EQ(launch->calls, Strings{"NuclearBombs:true"});
    // Five setters ran and four saves were asked for: the refused SetIsAvailable(false) changes
    // nothing and saves nothing.
    EXPECT_EQ(progressSaves, 4);
}

TEST_F(ProgressRecordTest, StatisticsAskForTheirAchievements) {
    auto& statistics = UseNewProgress().statistics;
    // The flight and bomb counts are passed on with their new value, so the achievement side
    // decides whether the bound is reached. The boarding setter asks for its unlock without a
    // value, and the death count only saves.
    statistics.SetFlightsCount(100);
    statistics.SetSuccessfulBoarding(3);
    statistics.SetBombsDropped(25);
    statistics.SetDeathsCount(2);
    EXPECT_EQ(achievements->calls,
              (Strings{"Unlock:HellBent:100:0", "Unlock:SafeLand", "Unlock:BlackEye:25:0"}));
    EXPECT_EQ(progressSaves, 4);
}

TEST_F(ProgressRecordTest, KillCountsWrapAtAMillion) {
    auto& statistics = UseNewProgress().statistics;
    // The last argument decides whether a save is asked for, so this call changes the count
    // without one.
    statistics.UpdateKillStats(EnemyTags::Soldier, 999'998, false);
    EXPECT_EQ(progressSaves, 0);
    // 999,998 plus 3 is 1,000,001, which wraps to 1. Other tags keep their own count.
    statistics.UpdateKillStats(EnemyTags::Soldier, 3, true);
    EXPECT_EQ(statistics.GetKillsCount(EnemyTags::Soldier), 1);
    EXPECT_EQ(statistics.GetKillsCount(EnemyTags::Device), 0);
    // The sum, 2,147,483,648, is one more than a 32-bit integer can hold, so it has to be formed
    // in a wider type before wrapping. The result is 483,648.
    statistics.UpdateKillStats(EnemyTags::Soldier, std::numeric_limits<std::int32_t>::max(), false);
    EXPECT_EQ(statistics.GetKillsCount(EnemyTags::Soldier), (1 + 2147483647LL) % 1'000'000);

    ClearCounts();
    // A tag may occur more than once in a batch, and its values add up: 2 and 1 give 3 for Device.
    // The whole batch asks for one save.
    const std::pair<EnemyTags, std::int32_t> pairs[] = {{EnemyTags::Device, 2}, {EnemyTags::Citizen, 1}, {EnemyTags::Device, 1}};
    statistics.UpdateKillStats(pairs);
    EXPECT_EQ(statistics.GetKillsCount(EnemyTags::Device), 3);
    EXPECT_EQ(progressSaves, 1);
}

TEST_F(ProgressRecordTest, HangarHighlightsComeAfterTheSecondOpening) {
    auto& statistics = UseNewProgress().statistics;
    // The first two openings give no highlight, but both are counted and saved.
    EXPECT_FALSE(statistics.NewHangarOpen());
    EXPECT_FALSE(statistics.NewHangarOpen());
    EXPECT_EQ(progressSaves, 2);
    int trues = 0;
    // Whether an opening brings a highlight is partly random, so many rounds are played. A
    // highlight sets the count back to 0, and the next round starts from there.
    for (int round = 0; round < 300; ++round) {
        // Counts the refusals within one round. At most 11 are accepted, which makes the twelfth
        // opening the latest one that can bring a highlight.
        int calls = 0;
        while (!statistics.NewHangarOpen()) ASSERT_LT(++calls, 12) << "at 12 openings a highlight is certain";
        EXPECT_EQ(statistics.HangarOpenCount(), 0);
        ++trues;
    }
    EXPECT_EQ(trues, 300);
}

TEST_F(ProgressRecordTest, PlayTimeCountsToNinetyMinutes) {
    auto& record = UseNewProgress();
    auto& statistics = record.statistics;
    // Each call adds five seconds. Twelve calls make 60 seconds and report minute 1, while
    // eighteen make 90 seconds, which is no whole minute.
    for (int call = 1; call <= 18; ++call) statistics.UpdateInGameTime();
    EXPECT_EQ(analytics->calls, Strings{"InGameTime:1"}) << "the 12th call is a minute, the 18th is not";
    // Starts five seconds short of 90 minutes. The first call reaches 5400 and reports minute 90,
    // and the second adds nothing, reports nothing and saves nothing.
    Settings::Json::FromText(R"({"_inGameTimeCount":5395})", statistics);
    ClearCounts();
    statistics.UpdateInGameTime();
    statistics.UpdateInGameTime();
    EXPECT_EQ(statistics.InGameTimeCount(), 5400);
    EXPECT_EQ(analytics->calls, Strings{"InGameTime:90"});
    EXPECT_EQ(progressSaves, 1);

    record.playerInfo.SetIsDeveloper(true);
    // One more call would complete a minute from 55 seconds, but for a developer the time does not
    // advance at all.
    Settings::Json::FromText(R"({"_inGameTimeCount":55})", statistics);
    ClearCounts();
    statistics.UpdateInGameTime();
    EXPECT_EQ(statistics.InGameTimeCount(), 55);
    EXPECT_TRUE(analytics->calls.empty());
}

TEST_F(ProgressRecordTest, AchievementEntriesCompareByKindTypeAndLevel) {
    using Models::AchievementTypes;
    // flatA and flatB differ only in the unlocked flag, and floor1 and floor1b only in the bound,
    // so both pairs must count as equal.
    const Models::FlatAchievement flatA(AchievementTypes::Swimmer), flatB(AchievementTypes::Swimmer, true),
        flatOther(AchievementTypes::Skittle);
    const Models::FloorAchievement floor1(AchievementTypes::Swimmer, 1, 10), floor1b(AchievementTypes::Swimmer, 1, 99),
        floor2(AchievementTypes::Swimmer, 2, 10);
    const auto& same = Models::BaseAchievement::Comparer;
    const struct {
        const Models::BaseAchievement* a;
        const Models::BaseAchievement* b;
        bool equal;
    } cases[] = {{&flatA, &flatA, true},   {&flatA, &flatB, true},   {&flatA, &flatOther, false},
                 {&flatA, &floor1, false}, {&floor1, &floor1b, true}, {&floor1, &floor2, false},
                 {&flatA, nullptr, false}, {nullptr, nullptr, false}};
    // Kind, type and, for floor entries, level decide. A null pointer equals nothing, not even
    // another null.
    for (const auto& c : cases) EXPECT_EQ(same(c.a, c.b), c.equal);
    // The hash uses the type alone. Equal entries therefore share a hash, as hash containers
    // require, and floors of different levels share it too and are told apart by the comparison.
    EXPECT_EQ(same.Hash(floor2), static_cast<std::size_t>(AchievementTypes::Swimmer));
}

TEST_F(ProgressRecordTest, AchievementTypesCarryTheirGroupAndGroupsTheirStepCount) {
    using Models::AchievementGroups;
    using Models::AchievementTypes;
    const struct {
        AchievementTypes type;
        AchievementGroups group;
    } cases[] = {
        {AchievementTypes::SafeLand, AchievementGroups::Flat},        {AchievementTypes::EmptyFuelLand, AchievementGroups::Flat},
        {AchievementTypes::Swimmer, AchievementGroups::Flat},         {AchievementTypes::Climber, AchievementGroups::Floor},
        {AchievementTypes::HellBent, AchievementGroups::Floor},       {AchievementTypes::BlackEye, AchievementGroups::Floor},
        {AchievementTypes::BetterSafeThanSorry, AchievementGroups::Floor},
        {AchievementTypes::CropperHater, AchievementGroups::Flat},    {AchievementTypes::Skittle, AchievementGroups::Flat},
        {AchievementTypes::Kamikaze, AchievementGroups::Flat},        {AchievementTypes::LuckyOne, AchievementGroups::Flat},
    };
    for (const auto& c : cases) {
        // Adds the type's name to a failure message, since all the cases share the same lines.
        SCOPED_TRACE(Settings::EnumName(c.type));
        const auto data = Common::EnumExtension::GetAchievementGroup(c.type);
        EXPECT_EQ(data.AchievementGroup, c.group);
        EXPECT_EQ(data.MaxStepCount, -1) << "the step count is the group's default";
    }
    // These defaults apply where a type carries -1: one step for a flat achievement and three for
    // a floor one.
    EXPECT_EQ(Common::EnumExtension::GetAchievementGroupDefaultStepsCount(AchievementGroups::Flat), 1);
    EXPECT_EQ(Common::EnumExtension::GetAchievementGroupDefaultStepsCount(AchievementGroups::Floor), 3);
    EXPECT_EQ(Common::EnumExtension::GetDescription(AchievementTypes::BetterSafeThanSorry), "BetterSafeThanSorry");
    try {
        // No achievement type with a group has the value 11, so the lookup throws, and the message
        // shows the bare number.
        Common::EnumExtension::GetAchievementGroup(static_cast<AchievementTypes>(11));
        // Reached only if nothing was thrown. It marks the test as failed and leaves it.
        FAIL();
    } catch (const std::exception& e) {
        EXPECT_STREQ(e.what(), "There is no AchievementGroupAttribute at value \"11\"");
    }
}

TEST_F(ProgressRecordTest, UnlockingAnEntryTellsTheManagerAndSaves) {
    auto& info = UseNewProgress().achievementsInfo;
    // The entries come from the fixture's achievement hook. The assertion stops the test before
    // the indexing below if one is missing.
    ASSERT_EQ(info.GetCollection().size(), 2u);
    EXPECT_EQ(info.GetCollection()[0]->GpgsKey(), "gpgs_safe");
    EXPECT_NE(info.GetCollection()[0].get(), achievements->SetUpAchievements()[0].get());

    // The probe only describes which entry is meant. Its bound of 0 differs from the configured
    // 100 but plays no part in the match, so kind, type and level find the second entry.
    Models::FloorAchievement probe(Models::AchievementTypes::HellBent, 1, 0);
    // The entry in the collection is changed and handed to the manager, while the probe itself
    // stays locked.
    info.Unlock(probe, true);
    EXPECT_TRUE(info.GetCollection()[1]->Unlocked());
    EXPECT_FALSE(probe.Unlocked());
    ASSERT_EQ(achievements->unlocked.size(), 1u);
    EXPECT_EQ(achievements->unlocked[0], info.GetCollection()[1].get());
    info.Unlock(probe, true);
    EXPECT_EQ(achievements->unlocked.size(), 1u) << "an unlocked entry is not unlocked again";
    // This type is not in the collection, so the call has no effect: one entry remains locked and
    // one unlocked.
    info.Unlock(*std::make_shared<Models::FlatAchievement>(Models::AchievementTypes::LuckyOne), true);
    EXPECT_EQ(info.GetCollection(true).size(), 1u);
    EXPECT_EQ(info.GetCollection(false).size(), 1u);

    ClearCounts();
    // Unlock skips entries that are already unlocked, but the entry's own setter has no such
    // check. Calling it directly tells the manager and saves again.
    info.GetCollection()[1]->SetUnlocked(true);
    EXPECT_EQ(achievements->unlocked.size(), 1u) << "the setter tells even without a change";
    EXPECT_EQ(progressSaves, 1);
    // Invoke hands the collection to the function and saves only if the function returns true, so
    // the first call leaves the count at 1.
    info.Invoke([](auto&) { return false; });
    info.Invoke([](auto& entries) { return !entries.empty(); });
    EXPECT_EQ(progressSaves, 2);
}

TEST_F(ProgressRecordTest, BoostersActivateAfterTheTutorial) {
    auto& record = UseNewProgress();
    auto& boosters = record.boostersInfo;
    auto& company = record.gameModeInfos.companyModeInfo;
    // While the tutorial is open the countdown does not start: it stays at 7 and nothing is saved.
    EXPECT_FALSE(boosters.ContributeToActivate()) << "tutorial not completed";
    EXPECT_EQ(boosters.FlightsToActivate(), 7);
    EXPECT_EQ(progressSaves, 0);

    company.SetIsTutorialCompleted(true);
    // Six calls bring the countdown from 7 to 1, and the seventh enables the boosters. Later calls
    // keep answering true.
    for (int call = 1; call <= 6; ++call) EXPECT_FALSE(boosters.ContributeToActivate()) << call;
    EXPECT_TRUE(boosters.ContributeToActivate());
    EXPECT_TRUE(boosters.IsEnabled());
    EXPECT_TRUE(boosters.ContributeToActivate());

    // From here on only the new record is current. The references taken above belong to the
    // replaced one and must not be used again.
    auto& fresh = UseNewProgress();
    // At checkpoint 4, which is level 2, the first call already enables the boosters without
    // counting down flights.
    fresh.gameModeInfos.companyModeInfo.SetCheckpointNumber(4);
    EXPECT_TRUE(fresh.boostersInfo.ContributeToActivate());
    EXPECT_TRUE(fresh.boostersInfo.IsEnabled());
}

TEST_F(ProgressRecordTest, BoosterModelsAreFoundByType) {
    auto& boosters = UseNewProgress().boostersInfo;
    // The second active type is read from the record instead of being assumed, and the test then
    // picks a type that is not active.
    const auto second = boosters.ActiveTypes()[1];
    const auto inactive = second == BoosterTypes::ReactiveForce ? BoosterTypes::TimeFreeze : BoosterTypes::ReactiveForce;
    std::shared_ptr<Models::BaseBoosterModel> model;
    // This lookup covers only the active types and leaves the pointer null when it fails.
    // GetBoosterModel below also finds the inactive type.
    EXPECT_FALSE(boosters.TryGetBoosterModel(inactive, model));
    EXPECT_EQ(model, nullptr);
    EXPECT_TRUE(boosters.TryGetBoosterModel(BoosterTypes::Rockets, model));
    EXPECT_EQ(model->Count(), 2);
    EXPECT_EQ(boosters.GetBoosterModel(inactive)->Type(), inactive);
    EXPECT_EQ(boosters.GetAvailableModels().size(), 2u);
    EXPECT_EQ(boosters.SplitTestType(), second);
    model->SetTutorialShown(true);
    EXPECT_EQ(progressSaves, 1);

    Models::BoostersInfo stored;
    // With no active boosters there is no second type to report, so the split test type is empty.
    Settings::Json::FromText(R"({"_activeBoosters":[]})", stored);
    EXPECT_EQ(stored.SplitTestType(), std::nullopt);
    EXPECT_EQ(stored.GetBoosterModel(BoosterTypes::TimeFreeze)->Count(), 0) << "a missing model reads as an empty one";
    // The empty model must still have the class that belongs to its type, not just the base class.
    EXPECT_NE(dynamic_cast<Models::TimeFreezeBoosterModel*>(stored.GetBoosterModel(BoosterTypes::TimeFreeze).get()), nullptr);
}

}  // namespace
