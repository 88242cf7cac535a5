/*
 * Checks how a flight is judged lost or landed, with a real airplane on a test range and fake
 * control points in place of a level's. Frames flown by the pilot let the checker judge by itself,
 * while `ManualCheck` asks for a verdict at once. A loss sets the shared game-over flag
 * immediately, and the end event follows two seconds of game time later. An airplane standing with
 * no point registered is lost as soon as the checker runs, so tests that need another verdict
 * clear the flag first.
 */
#include "gameplay/modes/GameOverChecker.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "aircraft/components/PilotComponent.h"
#include "aircraft/controllers/MainAirplaneControlHelper.h"
#include "aircraft/controllers/TutorSources.h"
#include "engine/core/Time.h"
#include "foundation/core/EventManager.h"
#include "foundation/launch/GameLoadParams.h"
#include "foundation/settings/MainSettingsManager.h"
#include "gameplay/modes/GameEnd.h"
#include "aircraft/controllers/ResourceCompletion.h"
#include "gameplay/control_points/IControlPoint.h"
#include "tests/gameplay/flight/FlightFixture.h"

namespace {

using namespace flight_test;
using Game::Modes::GameEndType;
using Game::Modes::GameOverChecker;
using Game::ControlPoints::IControlPoint;
using ::Game::Params::GameMode;

// The settings are kept apart from the fake so that a test can name just the fields it changes;
// the fake has a constructor and virtual methods and could not be filled that way. The defaults
// describe an entered, unused point that accepts a landing.
struct PointState {
    std::string name;
    bool entered = true;
    // Three states: `true` is a start airdrome, where the airplane only has to be flyable, `false`
    // is a candidate for a landing, and empty means the point has no say.
    std::optional<bool> require{};
    bool used = false;
    bool conditions = true;
};

struct FakePoint : PointState, IControlPoint {
    explicit FakePoint(PointState state) : PointState(std::move(state)) {}

    // Not owned and may be null, in which case calls are not noted. Copying a point copies this
    // pointer too.
    std::vector<std::string>* journal = nullptr;
    // Stays empty until a landing is reported, which tells "never landed" from "landed whole".
    std::optional<bool> landedDestroyed;
    Game::Airplane::Params::ResourceCompletion completion;

    HandlerId AddSuccessLanded(LandedHandler) override { return 0; }
    void RemoveSuccessLanded(HandlerId) override {}
    int PointNum() const override { return 0; }
    Game::Airplane::Params::ResourceCompletion& Completion() override { return completion; }
    engine::Transform* AirdromeFlag() const override { return nullptr; }
    void Exit() override {}
    bool AlreadyEntered() const override { return entered; }
    std::optional<bool> RequireDefaultLoseCheck() override { return require; }
    bool IsUsed() const override { return used; }
    bool InternalSuccessLandConditions() override {
        if (journal) journal->push_back(name + " conditions");
        return conditions;
    }
    void SuccessLand(bool destroyed) override {
        if (journal) journal->push_back(name + " landed");
        landedDestroyed = destroyed;
    }
};

class GameOverCheckerTest : public FlightFixture {
public:
    void SetUp() override {
        FlightFixture::SetUp();
        LoadRange(AirplaneType::BF109);
        // A fatal failure inside `LoadRange` returns only from that function, so set-up has to
        // stop here itself.
        if (HasFatalFailure()) return;
        // The handler is keyed by the fixture, so `TearDown` can remove it with an empty function
        // under the same key.
        Core::EventManager::AddHandler(Core::EventType::GameEnd,
                                       Core::EventHandler::Keyed(this, [this](const Core::EventArgs& args) {
                                           ends.push_back(args);
                                       }));
        // The list is built anew at each request, so a test may replace `points` at any time. The
        // pointers lead into the vector and hold only until it next changes.
        GameOverChecker::SetPointSource([this] {
            GameOverChecker::Points list;
            for (auto& point : points) list.push_back(&point);
            return list;
        });
        Menu::Settings::GameLoadParams::Settings().gameMode = GameMode::Free;
        // Deaths are compared with this starting value, so the tests do not rely on the statistics
        // beginning at zero.
        deathsBefore = Deaths();
    }
    void TearDown() override {
        Core::EventManager::RemoveHandler(Core::EventType::GameEnd, Core::EventHandler::Keyed(this, {}));
        FlightFixture::TearDown();
    }
    /// A checker on the airplane, started and past its first check.
    void AddChecker() {
        checker = Range()->Airplane()->AddComponent<GameOverChecker>();
        pilot->Frame();
        pilot->Frame();
    }
    Game::Scenario::FlightRange* Range() const { return runtime->FindObjectOfType<Game::Scenario::FlightRange>(); }
    static int Deaths() { return Settings::MainSettingsManager::GameSettings().statistics.DeathsCount(); }
    void Fly(float seconds) {
        // Adding a half rounds to the nearest frame; without it, a quotient such as 94.9999 would
        // be cut to 94 frames.
        for (int i = 0; i < static_cast<int>(seconds / TestPilot::kStep + 0.5f); ++i) pilot->Frame();
    }

    GameOverChecker* checker = nullptr;
    std::vector<FakePoint> points;
    std::vector<Core::EventArgs> ends;
    int deathsBefore = 0;
};

TEST_F(GameOverCheckerTest, AStopOutsideEveryPointIsALossThatEndsTwoSecondsLaterWithOneDeath) {
    AddChecker();  // standing on the runway, no point registered
    EXPECT_TRUE(GameOverChecker::GameIsOver());
    // The loss was judged during `AddChecker`. Stopping at 1.9 s and then 2.1 s places the event
    // at the two-second delay.
    Fly(1.9f);
    EXPECT_TRUE(ends.empty());
    Fly(0.2f);
    ASSERT_EQ(ends.size(), 1u);
    ASSERT_EQ(ends[0].size(), 5u);
    EXPECT_EQ(std::any_cast<GameEndType>(ends[0][0]), GameEndType::Free);
    EXPECT_FALSE(std::any_cast<bool>(ends[0][1]));
    EXPECT_EQ(Deaths(), deathsBefore + 1);
    Fly(5.0f);
    EXPECT_EQ(ends.size(), 1u) << "a decided flight is not judged again";
}

TEST_F(GameOverCheckerTest, ALaterGameOverOfADecidedFlightDoesNothingAndTheManualCheckAnswersFalse) {
    AddChecker();
    Fly(1.0f);
    // One second into the delay the flight is already decided, so a second game over is refused
    // and adds neither an event nor a death.
    EXPECT_FALSE(checker->GameOver());  // the air-fight clock running out while the loss is pending
    EXPECT_FALSE(Game::Airplane::Controls::Controllers::TutorSources::ManualCheck());
    Fly(4.0f);
    EXPECT_EQ(ends.size(), 1u);
    EXPECT_EQ(Deaths(), deathsBefore + 1);
}

TEST_F(GameOverCheckerTest, PausingDelaysTheEndAndAPausedAirplaneIsNeverJudged) {
    auto* hub = Game::Airplane::Controls::Controllers::MainAirplaneControlHelper::Instance();
    hub->SetIsPaused(true);
    AddChecker();
    Fly(3.0f);
    EXPECT_FALSE(GameOverChecker::GameIsOver());
    hub->SetIsPaused(false);
    Fly(0.5f);
    EXPECT_FALSE(GameOverChecker::GameIsOver()) << "the stop check waits 1 s after a release";
    // This makes 2.1 s since the release: the one-second wait is over and the loss is judged, but
    // its own two seconds have not yet run out.
    Fly(1.6f);
    ASSERT_TRUE(GameOverChecker::GameIsOver());
    // With the time scale at zero frames still run but game time stands still, so the pending end
    // cannot come.
    engine::Time::set_timeScale(0.0f);
    Fly(5.0f);
    EXPECT_TRUE(ends.empty()) << "the 2 s are game time";
    engine::Time::set_timeScale(1.0f);
    Fly(2.1f);
    EXPECT_EQ(ends.size(), 1u);
}

TEST_F(GameOverCheckerTest, SinkingBelowTheLoseHeightKillsThePilotAndLosesEvenWhileMoving) {
    AddChecker();
    // A start airdrome that would accept a flyable airplane is in place, so the loss cannot be
    // blamed on a missing point.
    points.push_back(FakePoint(PointState{.name = "start", .require = true}));
    GameOverChecker::SetGameIsOver(false);
    auto* hub = Game::Airplane::Controls::Controllers::MainAirplaneControlHelper::Instance();
    hub->SetUpTransform({0.0f, -40.0f}, 0.0f);
    // The speed keeps the airplane from counting as stopped, which leaves the height as the reason
    // for the loss.
    hub->SetUpVelocity({20.0f, 0.0f});
    Fly(1.1f);
    EXPECT_TRUE(GameOverChecker::GameIsOver());
    EXPECT_FALSE(Game::Airplane::Components::PilotComponent::IsAlive());
}

TEST_F(GameOverCheckerTest, TheControlPointCheck) {
    struct Case {
        std::string what;
        std::vector<FakePoint> points;
        bool killPilot;
        bool result;
        std::vector<std::string> journal;
    };
    const std::vector<Case> cases = {
        {"no point entered", {FakePoint(PointState{.name = "a", .entered = false, .require = false})}, false, false, {}},
        {"start airdrome, flyable", {FakePoint(PointState{.name = "start", .require = true})}, false, true, {}},
        {"start airdrome, pilot dead", {FakePoint(PointState{.name = "start", .require = true})}, true, false, {}},
        {"first candidate fails",
         {FakePoint(PointState{.name = "a", .require = false, .conditions = false}), FakePoint(PointState{.name = "b", .require = false})},
         false,
         false,
         {"a conditions"}},
        {"used candidates and empty values are skipped",
         {FakePoint(PointState{.name = "used", .require = false, .used = true}), FakePoint(PointState{.name = "none"}),
          FakePoint(PointState{.name = "b", .require = false})},
         false,
         true,
         {"b conditions", "b landed"}},
    };
    AddChecker();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // `AddChecker` has already judged the standing airplane lost, and a decided flight answers
        // false whatever its points say.
        GameOverChecker::SetGameIsOver(false);
        if (c.killPilot) Game::Airplane::Components::PilotComponent::InstantKill();
        std::vector<std::string> journal;
        points = c.points;
        // The journal is attached after the copy because the points in the case table carry a null
        // pointer.
        for (auto& point : points) point.journal = &journal;
        EXPECT_EQ(checker->ManualCheck(), c.result);
        // The verdict and the flag go together: a refused check ends the game, an accepted one
        // leaves it running.
        EXPECT_EQ(GameOverChecker::GameIsOver(), !c.result);
        EXPECT_EQ(journal, c.journal);
        if (c.killPilot) break;  // the last case: the pilot stays dead
    }
}

TEST_F(GameOverCheckerTest, ALandingOfAWholeAirplaneIsNotDestroyedAndOfADeadPilotIs) {
    AddChecker();
    GameOverChecker::SetGameIsOver(false);
    points = {FakePoint(PointState{.name = "b", .require = false})};
    EXPECT_TRUE(checker->ManualCheck());
    ASSERT_TRUE(points[0].landedDestroyed.has_value());
    EXPECT_FALSE(*points[0].landedDestroyed);
    // A dead pilot does not prevent this landing, it only marks it as destroyed, whereas at a
    // start airdrome it means a loss. The flag needs no reset here because the accepted landing
    // left it clear.
    Game::Airplane::Components::PilotComponent::InstantKill();
    points = {FakePoint(PointState{.name = "b", .require = false})};
    EXPECT_TRUE(checker->ManualCheck());
    // Falling back to `false` makes a landing that was never reported fail the check without
    // reading an empty value.
    EXPECT_TRUE(points[0].landedDestroyed.value_or(false));
}

}  // namespace

namespace {

TEST_F(GameOverCheckerTest, TheLossEventsLayoutPerMode) {
    AddChecker();
    Fly(3.0f);  // the stop on the runway has been judged and ended
    ends.clear();
    std::vector<std::string> saved;
    // Pilot school gets no saver, so its event must have all three action slots empty.
    for (const auto mode : {GameMode::Company, GameMode::Airfight, GameMode::Free, GameMode::Constructor})
        Game::Modes::GameEndSources::SetSaveRecord(mode,
                                                   [&saved, mode] { saved.push_back(Settings::EnumName(mode)); });
    struct Case {
        GameMode mode;
        GameEndType type;
        int slotWithSaver;  // -1: none
    };
    for (const Case c : {Case{GameMode::Company, GameEndType::Company, 3}, Case{GameMode::Airfight, GameEndType::AirFight, 2},
                         Case{GameMode::Free, GameEndType::Free, 2}, Case{GameMode::Constructor, GameEndType::Constructor, 2},
                         Case{GameMode::PilotSchool, GameEndType::PilotSchool, -1}}) {
        SCOPED_TRACE(Settings::EnumName(c.mode));
        Menu::Settings::GameLoadParams::Settings().gameMode = c.mode;
        Menu::Settings::GameLoadParams::Settings().storyMode = Menu::Settings::StoryMode(
            c.mode == GameMode::Company ? ::Game::Params::CompanyMode::Base : ::Game::Params::CompanyMode::Null, 1);
        ends.clear();
        saved.clear();
        // Called directly, this sends the event at once, without the two-second wait and although
        // the flight is already decided.
        checker->DelayedGameOver();
        ASSERT_EQ(ends.size(), 1u);
        ASSERT_EQ(ends[0].size(), 5u);
        EXPECT_EQ(std::any_cast<GameEndType>(ends[0][0]), c.type);
        EXPECT_FALSE(std::any_cast<bool>(ends[0][1]));
        for (std::size_t slot = 2; slot <= 4; ++slot) {
            const auto action = Game::Modes::GameEndActionAt(ends[0], slot);
            // The slot is compared as a signed number so that -1 matches none of them. Running the
            // action found shows that it is the saver of this very mode: slot 3 for the company,
            // slot 2 for the other modes that have one.
            EXPECT_EQ(static_cast<bool>(action), static_cast<int>(slot) == c.slotWithSaver) << slot;
            if (action) action();
        }
        EXPECT_EQ(saved, c.slotWithSaver < 0 ? std::vector<std::string>{}
                                             : std::vector<std::string>{Settings::EnumName(c.mode)});
    }
}

}  // namespace
