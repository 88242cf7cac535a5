/*
 * Checks the progress bar of a company or tutorial level: where its flags stand, how the
 * airplane's marker moves, and what a flight leaves in the records and statistics. Start runs the
 * chain the bar depends on, from the launch choice through the level loader and the airplane to
 * the bar itself. FlyTo then places the airplane elsewhere, and the tests read the bar or call
 * SaveRecord. The expected bar positions follow one formula, progress * 592 - 300, so the start
 * lies at -300 and the level's end at 292.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

#include "engine/ui/RectTransform.h"
#include "foundation/settings/MainSettingsManager.h"
#include "gameplay/modes/LevelDuration.h"
#include "gameplay/scenario/DistanceController.h"
#include "tests/gameplay/levels/LevelsFixture.h"

namespace modes_test {
namespace {

using Game::Modes::LevelDuration;
using levels_test::CompanyMode;
using levels_test::CompanyTutorialType;

/// Two company levels of four airdromes 600 units apart (level 2 starting at x 2000), a repair airdrome halfway along
/// each level's second leg, a tutorial-A level, the loader that picks them, and a bar with three middle flags.
class LevelDurationTest : public levels_test::LevelsFixture {
public:
    void SetUp() override {
        LevelsFixture::SetUp();
        levelInfos.clear();
        Make("Services")->AddComponent<Game::Scenario::DistanceController>();
        loader = MakeLoader();
        // Neighbouring levels share a checkpoint: the first gets 1 to 4 and the second 4 to 7,
        // stored under their last numbers 4 and 7. A launch from checkpoint 4 therefore has two
        // candidates, and the first test expects the level that begins there, not the one that
        // ends there.
        for (int level = 0; level < 2; ++level) {
            const int first = 3 * level + 1;
            auto* object = MakeLevel("Level" + std::to_string(level + 1), {first, first + 1, first + 2, first + 3});
            loader->levelsMap.push_back({first + 3, engine::Ref<engine::GameObject>(object)});
            levelInfos.push_back(Airdromes(2000.0f * level, 4, "L" + std::to_string(level + 1)));
        }
        auto* tutorial = MakeLevel("TutorialA", {-1});
        loader->tutorialMap.pairs = {{CompanyTutorialType::TutorialA, engine::Ref<engine::GameObject>(tutorial)}};

        auto* canvas = engine::RectTransform::CreateObject("Canvas");
        container = engine::RectTransform::CreateObject("Bar", canvas);
        // Hidden at first, so that a visible container later proves that the bar's set-up switched
        // it on.
        container->SetActive(false);
        auto flag = [&](const std::string& name) {
            return engine::Ref<engine::RectTransform>(
                engine::RectTransform::Of(*engine::RectTransform::CreateObject(name, container)));
        };
        bar = Make("LevelDuration")->AddComponent<LevelDuration>();
        bar->objectsContainer = engine::Ref<engine::GameObject>(container);
        bar->t_airplane = flag("Airplane");
        // One flag more than a four-airdrome level needs: without its first and last airdromes two
        // remain, so the third flag must be hidden.
        bar->flagInfo.middleFlags = {flag("Middle0"), flag("Middle1"), flag("Middle2")};
        bar->flagInfo.repairFlag = flag("Repair");
        bar->flagInfo.recordFlag = flag("Record");
        bar->levelAerodromeInfos = levelInfos;
        // Three airdromes at x -500, 100 and 700, which makes the tutorial 1200 long.
        bar->tutorialAerodromesInfo.pairs = {{CompanyTutorialType::TutorialA, Airdromes(-500.0f, 3, "T")}};
    }

    /// `count` airdromes 600 apart from `startX`, the repair airdrome 900 after the start.
    LevelDuration::AerodromesInfo Airdromes(float startX, int count, const std::string& prefix) {
        LevelDuration::AerodromesInfo info;
        for (int i = 0; i < count; ++i)
            info.checkPoints.push_back(At(prefix + "Airdrome" + std::to_string(i), startX + 600.0f * i));
        // 900 is one and a half legs of 600, the middle of the second leg; in a level of four
        // airdromes that is also half of its 1800 units.
        info.repair = At(prefix + "Repair", startX + 900.0f);
        return info;
    }
    engine::Ref<engine::Transform> At(const std::string& name, float x) {
        auto* object = Make(name);
        object->transform().set_position({x, 0.0f, 0.0f});
        return engine::Ref<engine::Transform>(&object->transform());
    }
    /// A launch from `checkpoint`, the level chosen, the airplane loaded at `x` and the bar started.
    void Start(CompanyMode mode, int checkpoint, float x) {
        // The order matters: the loader picks the level from the launch record, and the bar is
        // started last, when both the level and the airplane exist.
        LaunchCompany(mode, checkpoint);
        loader->Initialize();
        LoadAirplane({x, 10.0f});
        bar->Initialize();
        Step(2);
    }
    void FlyTo(float x) {
        // Initialising the flight controller again puts the airplane at x at once, without flying
        // there; the two frames after it let the bar catch up.
        controller->Initialize({x, 10.0f}, 0.0f, glm::vec2(0.0f));
        Step(2);
    }
    float BarX(const engine::Ref<engine::RectTransform>& flag) const { return flag->anchoredPosition().x; }

    Game::Levels::LevelLoadController* loader = nullptr;
    std::vector<LevelDuration::AerodromesInfo> levelInfos;
    engine::GameObject* container = nullptr;
    LevelDuration* bar = nullptr;
};

// Checkpoint 4 selects the second level, so distances count from x 2000 and not from 0.
TEST_F(LevelDurationTest, TheBarShowsTheLevelsAirdromesAndFollowsTheAirplaneBeyondItsEnd) {
    Start(CompanyMode::Base, 4, 2100.0f);
    EXPECT_TRUE(container->activeSelf());
    EXPECT_FLOAT_EQ(bar->StartAerodromePosition(), 2000.0f);
    EXPECT_FLOAT_EQ(bar->LevelDurationValue(), 1800.0f);
    // Middle airdromes at a third and two thirds, the third flag has no airdrome; repair at half.
    EXPECT_NEAR(BarX(bar->flagInfo.middleFlags[0]), 592.0f / 3.0f - 300.0f, 1e-3f);
    EXPECT_NEAR(BarX(bar->flagInfo.middleFlags[1]), 592.0f * 2.0f / 3.0f - 300.0f, 1e-3f);
    EXPECT_FALSE(bar->flagInfo.middleFlags[2]->gameObject().activeSelf());
    // Half of 592 is 296, less 300 gives -4.
    EXPECT_NEAR(BarX(bar->flagInfo.repairFlag), -4.0f, 1e-3f);
    EXPECT_NEAR(bar->flagInfo.repairFlag->anchoredPosition().y, 25.0f, 1e-4f);
    EXPECT_FALSE(bar->flagInfo.recordFlag->gameObject().activeSelf()) << "no record yet";

    // The airplane stands at 2100, 100 units into a level of 1800, so the progress is about 0.056.
    EXPECT_NEAR(bar->LevelPercentDistance(), 100.0f / 1800.0f, 1e-4f);
    EXPECT_NEAR(bar->t_airplane->anchoredPosition().y, -18.8f, 1e-4f);
    // A quarter of the length past the last airdrome: x 4250 gives progress 1.25, and the marker
    // goes to 740 - 300 = 440, beyond the bar's end at 292.
    FlyTo(2000.0f + 1800.0f * 1.25f);
    EXPECT_NEAR(bar->LevelPercentDistance(), 1.25f, 1e-4f) << "not clamped";
    EXPECT_NEAR(BarX(bar->t_airplane), 1.25f * 592.0f - 300.0f, 1e-2f);
}

TEST_F(LevelDurationTest, TheRecordIsTheBestProgressOfTheLaunchesCompanyAndItsFlagMayLieBeyondTheBar) {
    struct Case {
        CompanyMode mode;
        bool hard;
    };
    // The same flight is made under both company modes, to show that a record goes to the launched
    // mode and leaves the other at 0.
    for (const Case c : {Case{CompanyMode::Base, false}, Case{CompanyMode::Hardmode, true}}) {
        SCOPED_TRACE(c.hard ? "hard" : "base");
        if (c.hard) {
            // The second case needs fresh records and a fresh scene, or the first case's record of
            // 1.1 would still be in the other mode. Loader, bar and container are created anew
            // here, so pointers taken before this are no longer valid.
            TearDown();
            SetUp();
        }
        Start(c.mode, 1, 0.0f);
        FlyTo(1800.0f * 1.1f);
        LevelDuration::SaveRecord();
        // The cast gives both branches the common base type, so that the references bind to the
        // stored records themselves and see what SaveRecord writes.
        auto& written = c.hard ? static_cast<Settings::Game::Models::BaseCompanyModeInfo&>(Hard()) : Company();
        auto& other = c.hard ? static_cast<Settings::Game::Models::BaseCompanyModeInfo&>(Company()) : Hard();
        EXPECT_NEAR(written.GetLevelRecord(0), 1.1f, 1e-4f);
        EXPECT_FLOAT_EQ(other.GetLevelRecord(0), 0.0f);
        // A shorter flight keeps the record.
        FlyTo(900.0f);
        // 900 of 1800 is a progress of 0.5, less than the stored 1.1, so saving must not lower it.
        LevelDuration::SaveRecord();
        EXPECT_NEAR(written.GetLevelRecord(0), 1.1f, 1e-4f);
    }
    // The next flight's bar shows the stored record past the bar's end.
    bar->Initialize();
    // The loop ended with the hard case, so the bar reads the hard mode's record here: 1.1 * 592 -
    // 300 = 351.2.
    EXPECT_TRUE(bar->flagInfo.recordFlag->gameObject().activeSelf());
    EXPECT_NEAR(BarX(bar->flagInfo.recordFlag), 1.1f * 592.0f - 300.0f, 1e-2f);
    EXPECT_NEAR(bar->flagInfo.recordFlag->anchoredPosition().y, -18.8f, 1e-4f);
}

TEST_F(LevelDurationTest, SavingAddsTheFlownDistanceButNothingForAFlightEndingBehindItsStart) {
    Start(CompanyMode::Base, 1, 550.0f);
    // Takes the airplane's present place, x 550, as the origin of the flown distance, so it has to
    // follow Start, which loads the airplane.
    Game::Scenario::DistanceController::Instance()->SetUpPosition();
    auto& statistics = Settings::MainSettingsManager::GameSettings().statistics;
    const float before = statistics.TotalDistance();
    FlyTo(1650.0f);
    LevelDuration::SaveRecord();
    // Statistics count kilometres of 1100 units: from 550 to 1650 is 1100 units, or 1 km.
    EXPECT_NEAR(statistics.TotalDistance() - before, 1100.0f / 1100.0f, 1e-4f);
    // 450 units behind the origin. A negative distance must not be subtracted from the total,
    // which stays at 1 km.
    FlyTo(100.0f);
    LevelDuration::SaveRecord();
    EXPECT_NEAR(statistics.TotalDistance() - before, 1.0f, 1e-4f);
}

TEST_F(LevelDurationTest, TheTutorialLevelTakesItsVariantsAirdromesAndKeepsNoRecord) {
    SetVariant(CompanyTutorialType::TutorialA);
    Start(CompanyMode::Tutorial, -1, -500.0f);
    EXPECT_FLOAT_EQ(bar->LevelDurationValue(), 1200.0f);
    EXPECT_FALSE(bar->flagInfo.recordFlag->gameObject().activeSelf());
    // The last tutorial airdrome, a complete flight. Progress 1 would be a record in a company
    // level, so the zeros below show that the tutorial stores none.
    FlyTo(700.0f);
    LevelDuration::SaveRecord();
    for (int level = 0; level < 7; ++level) EXPECT_FLOAT_EQ(Company().GetLevelRecord(level), 0.0f);

    // Without bar data for the saved variant the set-up stops with its name.
    SetVariant(CompanyTutorialType::TutorialB);
    // The message is compared as well as the type, because the variant's name in it tells which
    // bar data is absent.
    try {
        bar->Initialize();
        FAIL() << "expected an error";
    } catch (const std::runtime_error& error) {
        EXPECT_STREQ(error.what(), "Can't find settings for type 'TutorialB'");
    }
}

TEST_F(LevelDurationTest, ALaunchWithoutCompanyModeHasNoCompanyRecord) {
    LaunchCompany(CompanyMode::Null, 1);
    try {
        // Called without starting a bar: the lookup depends on the launch record alone, and a
        // launch with no company mode has no records to choose from.
        LevelDuration::BaseCompanyModeInfo();
        FAIL() << "expected an error";
    } catch (const std::runtime_error& error) {
        EXPECT_STREQ(error.what(), "Story mode was not set!");
    }
}

TEST_F(LevelDurationTest, ALevelOfLengthZeroIsAnErrorAtStartAndTheBarDoesNotFollow) {
    // Moves the four airdromes of the first level onto one point before Start measures them. The
    // length becomes 0, by which progress could not be divided.
    for (auto& point : bar->levelAerodromeInfos[0].checkPoints) point->set_position({300.0f, 0.0f, 0.0f});
    Start(CompanyMode::Base, 1, 400.0f);
    EXPECT_EQ(log->Count(engine::LogType::Error), 1u);
    EXPECT_TRUE(log->Contains(engine::LogType::Error, "length of 0"));
    EXPECT_FALSE(bar->IsInvoking("UpdateProgress"));
    EXPECT_FLOAT_EQ(bar->LevelPercentDistance(), 0.0f);
    // The error was expected, so it is taken out of the log before the fixture is torn down.
    log->Clear();
}

TEST_F(LevelDurationTest, EndPanelDistances) {
    Start(CompanyMode::Base, 1, 0.0f);
    FlyTo(1500.0f);
    // The third airdrome lies two legs after the start, 2 * 600 = 1200; from there the airplane at
    // 1500 is 300 further on.
    EXPECT_FLOAT_EQ(bar->PointStartDistance(1, 2), 1200.0f);
    EXPECT_NEAR(bar->PointCurrentDistance(1200.0f), 300.0f, 1e-2f);
    EXPECT_FLOAT_EQ(LevelDuration::PointPercentageDistance(300.0f, 600.0f), 0.5f);
    // Shares of a leg are held between 0 and 1: a point not yet reached gives 0, and 900 of 600
    // gives 1 rather than 1.5.
    EXPECT_FLOAT_EQ(LevelDuration::PointPercentageDistance(-10.0f, 600.0f), 0.0f);
    EXPECT_FLOAT_EQ(LevelDuration::PointPercentageDistance(900.0f, 600.0f), 1.0f);
    Company().SetLevelRecord(0, 0.75f);
    // A record of 0.75 is 1350 units of the level's 1800. That is 150 past the point at 1200, a
    // quarter of the 600 leg; measured from 0 it is more than the whole leg, so the next result is
    // 1.
    EXPECT_NEAR(bar->PointRecordPercentageDistance(1200.0f, 0, 600.0f), 0.25f, 1e-4f);
    EXPECT_FLOAT_EQ(bar->PointRecordPercentageDistance(0.0f, 0, 600.0f), 1.0f);

    struct Case {
        int checkpoint, index;
    };
    // The expected values equal (checkpoint - 1) % 3 with the sign C++ gives a remainder: 21 gives
    // 20 % 3 = 2, 0 gives -1 and -2 gives -3 % 3 = 0. Callers can therefore get a negative index
    // for 0 and -1.
    for (const Case c : {Case{1, 0}, Case{2, 1}, Case{3, 2}, Case{4, 0}, Case{6, 2}, Case{21, 2}, Case{0, -1},
                         Case{-1, -2}, Case{-2, 0}})
        EXPECT_EQ(LevelDuration::GetStartAerodromeIndex(c.checkpoint), c.index) << c.checkpoint;
}

}  // namespace
}  // namespace modes_test
