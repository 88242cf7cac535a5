/*
 * Pins the exact name, parameter and value that the analytics events hand on, as text of the form
 * name(parameter=value). A table drives one parameterised test: it writes the split flags, the
 * last booster and the tutorial variant into the progress record, runs the row's send function and
 * compares the whole recorded list, so an extra event fails as surely as a missing one. Two
 * further tests take away the sign-in or the whole game service and check that nothing arrives.
 * The record is read at the moment of sending, so state has to be set before the send.
 */
#include <gtest/gtest.h>

#include <functional>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "foundation/settings/BoostersInfo.h"
#include "foundation/settings/RecordJson.h"
#include "services/ads/AdTypes.h"
#include "services/analytics/FirebaseEvents.h"
#include "tests/services/ServicesFixture.h"

namespace {

using namespace Services::Analytics;
using Services::Ads::AdTypes;
// Short names keep the table rows readable. The expected event names start with the lower-case
// form, so TimeFreeze leads to timefreeze_retention_test.
constexpr auto TimeFreeze = Settings::Game::Models::BoosterTypes::TimeFreeze;
constexpr auto ReactiveForce = Settings::Game::Models::BoosterTypes::ReactiveForce;

// Adds setters for the progress state that event names depend on. They go through the stored JSON,
// so the keys used here must match the stored ones, leading underscores included.
class FirebaseEventsTest : public services_test::ServicesFixture {
protected:
    /// Rewrites members of a sub-record of the progress record through its stored form, as an upgrade step or a
    /// stored text would set them.
    template <typename T>
    static void Rewrite(T& record, const nlohmann::json& members) {
        // A merge patch works key by key on objects: members that are not named keep their stored
        // value, while an array or a plain value is replaced whole.
        auto document = nlohmann::json::parse(Settings::Json::ToText(record));
        document.merge_patch(members);
        // The text is read into a default-built T, and the live record changes in one assignment
        // once the reading is over.
        T changed{};
        Settings::Json::FromText(document.dump(), changed);
        record = changed;
    }
    // Both flags are written on each call, so SetSplit(false) turns the boosters off and also
    // turns the enemy planes on.
    void SetSplit(bool boosters, bool enemyPlanes = true) {
        Rewrite(Progress().splitTestInfo, {{"useBoostersSplit", boosters}, {"useEnemyPlanesSplit", enemyPlanes}});
    }
    // The wanted booster goes last because the events follow the last entry. The patch replaces
    // the array whole, so boosters from an earlier state do not survive.
    void SetLastBooster(Settings::Game::Models::BoosterTypes booster) {
        Rewrite(Progress().boostersInfo, {{"_activeBoosters", nlohmann::json::array({0, static_cast<int>(booster)})}});
    }
    // Variant 0 yields the tut_A event name and variant 1 the tut_B name, as the two tutorial rows
    // of the table show.
    void SetTutorialVariant(int variant) {
        Rewrite(Progress().gameModeInfos.companyModeInfo, {{"_tutorialVariantNumber", variant}});
    }
};

// One table row: the state to set, the call to make and the events it must produce. Rows are
// filled by position, so reordering these members changes the meaning of the table.
struct EventCase {
    const char* name;
    // Kept as a callable because the table is built before a fixture exists; the test runs it once
    // the state is in place.
    std::function<void()> send;
    /// The split flag of the boosters, the last active booster and the tutorial variant.
    bool boostersSplit = true;
    Settings::Game::Models::BoosterTypes lastBooster = Settings::Game::Models::BoosterTypes::TimeFreeze;
    int tutorialVariant = 0;
    // The complete list in sending order; an empty one means that the call must send nothing.
    std::vector<std::string> expected;
    // GoogleTest finds this by argument-dependent lookup; without it a failing row would be
    // printed as the raw bytes of the struct.
    friend void PrintTo(const EventCase& c, std::ostream* os) { *os << c.name; }
};

class EventCatalogue : public FirebaseEventsTest, public ::testing::WithParamInterface<EventCase> {};

TEST_P(EventCatalogue, EachEventHasItsNameParameterAndValue) {
    const auto& c = GetParam();
    // Writes (true, false) or (false, true), so the flags are unequal in each row and an event
    // that reads the wrong one ends up with the wrong name or goes missing.
    SetSplit(c.boostersSplit, !c.boostersSplit);
    SetLastBooster(c.lastBooster);
    SetTutorialVariant(c.tutorialVariant);
    c.send();
    EXPECT_EQ(analytics->events, c.expected);
}

// Checkpoints up to zero come out as Tutorial_ and positive ones as Company_: -4 gives
// Tutorial_-4, 0 gives Tutorial_0 and 5 gives Company_5. With the booster split off, the retention
// and income events send nothing, while the enemy-planes event is still sent under a name ending
// in _not.
INSTANTIATE_TEST_SUITE_P(
    Catalogue, EventCatalogue,
    ::testing::Values(
        EventCase{"TutorialCheckpointZero",
                  [] { CheckpointProgressEvent::LogEvent(0); },
                  true,
                  TimeFreeze,
                  0,
                  {"checkpoint_progress(progress_checkpoint=Tutorial_0)"}},
        EventCase{"FirstTutorialCheckpoint",
                  [] { CheckpointProgressEvent::LogEvent(-4); },
                  true,
                  TimeFreeze,
                  0,
                  {"checkpoint_progress(progress_checkpoint=Tutorial_-4)"}},
        EventCase{"CompanyCheckpoint",
                  [] { CheckpointProgressEvent::LogEvent(5); },
                  true,
                  TimeFreeze,
                  0,
                  {"checkpoint_progress(progress_checkpoint=Company_5)"}},
        EventCase{"RetentionByTheLastBooster",
                  [] { BoosterSplitRetentionEvent::LogEvent(3); },
                  true,
                  TimeFreeze,
                  0,
                  {"timefreeze_retention_test(progress_checkpoint=Company_3)"}},
        EventCase{"RetentionOfReactiveForce",
                  [] { BoosterSplitRetentionEvent::LogEvent(-1); },
                  true,
                  ReactiveForce,
                  0,
                  {"reactiveforce_retention_test(progress_checkpoint=Tutorial_-1)"}},
        EventCase{"NoRetentionWithoutTheBoosterSplit",
                  [] { BoosterSplitRetentionEvent::LogEvent(3); },
                  false,
                  TimeFreeze,
                  0,
                  {}},
        // The enemy-planes flag is set opposite to the boosters flag: the boosters flag decides the suffix.
        EventCase{"EnemyPlanesWithTheBoosterSplit",
                  [] { EnemyPlanesSplitEvent::LogEvent(2); },
                  true,
                  TimeFreeze,
                  0,
                  {"enemy_planes_progress(progress_checkpoint=Company_2)"}},
        EventCase{"EnemyPlanesWithoutTheBoosterSplit",
                  [] { EnemyPlanesSplitEvent::LogEvent(0); },
                  false,
                  TimeFreeze,
                  0,
                  {"enemy_planes_progress_not(progress_checkpoint=Tutorial_0)"}},
        EventCase{"TutorialVariantA",
                  [] { TutorialTestProgressEvent::LogEvent(4); },
                  true,
                  TimeFreeze,
                  0,
                  {"tut_A_test_progress(progress_checkpoint=Company_4)"}},
        EventCase{"TutorialVariantB",
                  [] { TutorialTestProgressEvent::LogEvent(22); },
                  true,
                  TimeFreeze,
                  1,
                  {"tut_B_test_progress(progress_checkpoint=Company_22)"}},
        EventCase{"PlayTime",
                  [] { InGameTimeEvent::LogEvent(7); },
                  true,
                  TimeFreeze,
                  0,
                  {"in_game_time(simulation_time=m_7)"}},
        EventCase{"IncomeOfAMoneyAdvertisement",
                  [] { BoosterSplitIncomeEvent::LogEvent(AdTypes::RewardedMoney); },
                  true,
                  ReactiveForce,
                  0,
                  {"reactiveforce_income_test(income_type=rewardedmoney)"}},
        EventCase{"IncomeWithNumbers",
                  [] {
                      // The numbers are appended in list order with underscores, so {2, 15} turns
                      // rewardedbooster into rewardedbooster_2_15. Without a list the type stands
                      // alone.
                      BoosterSplitIncomeEvent::LogEvent(AdTypes::RewardedBooster, {2, 15});
                  },
                  true,
                  TimeFreeze,
                  0,
                  {"timefreeze_income_test(income_type=rewardedbooster_2_15)"}},
        EventCase{"NoIncomeWithoutTheBoosterSplit",
                  [] { BoosterSplitIncomeEvent::LogEvent(AdTypes::RewardedMoney); },
                  false,
                  TimeFreeze,
                  0,
                  {}}),
    [](const auto& info) { return std::string(info.param.name); });

// Tells two kinds of silence apart: without sign-in the event is still built and logged, while
// with the booster split off it is given up before a log line is written.
TEST_F(FirebaseEventsTest, WithoutSignInAnEventIsOnlyLoggedAndTheSplitOffEventsNotEvenThat) {
    gameService->loggedIn = false;
    InGameTimeEvent::LogEvent(3);
    EXPECT_TRUE(analytics->events.empty());
    EXPECT_TRUE(log->Contains(engine::LogType::Info,
                              "[Firebase]: Event '[Event: 'in_game_time']: [simulation_time: 'm_3']' was registered!"));
    // Signed in again, so that the silence in the second half can come from the split flag alone.
    gameService->loggedIn = true;
    SetSplit(false);
    // The first half left a [Firebase] line in the log, which would make the check below fail.
    log->Clear();
    BoosterSplitIncomeEvent::LogEvent(AdTypes::RewardedMoney);
    BoosterSplitRetentionEvent::LogEvent(1);
    EXPECT_FALSE(log->Contains(engine::LogType::Info, "[Firebase]"));
    EXPECT_TRUE(analytics->events.empty());
}

// Having no registered service is a different case from a service that reports no sign-in: both
// the query and the send must cope with the null.
TEST_F(FirebaseEventsTest, WithoutAGameServiceNobodyIsSignedIn) {
    Services::GameService::OnlineGameService::Set(nullptr);
    EXPECT_FALSE(CheckpointProgressEvent::CanLogEvent());
    CheckpointProgressEvent::LogEvent(1);
    EXPECT_TRUE(analytics->events.empty());
}

}  // namespace
