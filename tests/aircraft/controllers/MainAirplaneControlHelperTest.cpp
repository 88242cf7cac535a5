/*
 * Builds player airplanes with known expected counts and drives their hub by hand, checking what
 * it counts, binds, announces and unlocks. Ready reports raise three counters, and the report that
 * completes them starts the wiring of armors, parts and icons, which sets the loaded flag when it
 * succeeds. The registered hub and the loaded flag are static state shared by the tests, while the
 * fixture collects load and pause announcements in its own fields. Pause tests start from an
 * airplane that is already loaded, whereas the height and aim tests use counts that are never
 * reached, since those features run without loading.
 */
#include "aircraft/controllers/MainAirplaneControlHelper.h"

#include <gtest/gtest.h>

#include <memory>

#include "aircraft/components/FuelUpgrade.h"
#include "aircraft/components/WingComponent.h"
#include "aircraft/controllers/PlayerAirplane.h"
#include "engine/physics/Rigidbody2D.h"
#include "foundation/settings/AchievementsInfo.h"
#include "foundation/settings/MainSettingsManager.h"
#include "foundation/settings/RecordHooks.h"
#include "services/achievements/AchievementsManager.h"
#include "tests/aircraft/controllers/HubFixture.h"

namespace hub_test {
namespace {

using Hub = Controllers::MainAirplaneControlHelper;
using engine::LogType;

class HubTest : public HubFixture {};

// ---- ready counting

TEST_F(HubTest, LoadsExactlyOnceOnTheLastOfTheExpectedReports) {
    // The airplane has no armor, icon or part of its own, so the counters move only through the
    // reports sent below.
    BuildPlayer(2, 1, 3);
    Step();
    ASSERT_EQ(Hub::Instance(), helper);
    EXPECT_EQ(Controllers::PlayerAirplane::Hub(), helper);
    // Kinds 0, 1 and 2 count armors, icons and parts. The counters run 1,0,0, then 1,0,1, then
    // 1,1,1; kinds 3 and 7 are ignored; then 2,1,1 and 2,1,2, one part short of the expected
    // 2,1,3.
    const std::uint16_t reports[] = {0, 2, 1, 3, 7, 0, 2};
    for (std::uint16_t kind : reports) {
        helper->SetReady(kind);
        EXPECT_FALSE(Hub::IsLoaded()) << "after kind " << kind;
    }
    EXPECT_EQ(helper->ReadyCounts(), (std::array<std::int16_t, 3>{2, 1, 2}));
    helper->SetReady(2);
    EXPECT_TRUE(Hub::IsLoaded());
    EXPECT_TRUE(Controllers::PlayerAirplane::IsLoaded());
    EXPECT_EQ(loads, 1);
    EXPECT_EQ(Hub::Instance(), helper);

    // Later reports of an unknown kind and later wiring attempts change nothing.
    helper->SetReady(3);
    // Both calls are other ways into the wiring. On a loaded airplane they must not announce a
    // second load, or listeners would run their start work twice.
    helper->TryCreateDependences();
    controller->Initialize({0.0f, 10.0f}, 0.0f);
    EXPECT_EQ(loads, 1);
    EXPECT_EQ(helper->ReadyCounts(), (std::array<std::int16_t, 3>{2, 1, 3}));
}

// With nothing expected, the counts match from the start but no report arrives to trigger the
// wiring. Placement through Initialize is what starts it, so an airplane without armor still
// loads.
TEST_F(HubTest, ExactCountsAtPlacementLoadThroughTheControllersInitialize) {
    BuildPlayer(0, 0, 0);
    EXPECT_FALSE(Hub::IsLoaded());
    controller->Initialize({12.0f, 30.0f}, 15.0f, glm::vec2(4.0f, 1.0f));
    EXPECT_TRUE(Hub::IsLoaded());
    EXPECT_EQ(loads, 1);
    EXPECT_FLOAT_EQ(player->transform().position().x, 12.0f);
    EXPECT_FLOAT_EQ(player->transform().position().y, 30.0f);
    EXPECT_NEAR(player->transform().eulerAngles().z, 15.0f, 1e-3f);
    EXPECT_EQ(body_->velocity(), glm::vec2(4.0f, 1.0f));
    EXPECT_EQ(body_->bodyType(), engine::RigidbodyType2D::Dynamic);
}

// The second armor report passes the expected 1 and logs; the third raises the count to 3 without
// another message. Completing the icon count afterwards does not load the airplane, because the
// counts must match exactly and a counter never goes back down here.
TEST_F(HubTest, AnOvershootLogsOncePerKindNamingTheAirplaneAndTheCountsAndStaysUnloaded) {
    BuildPlayer(1, 1, 0);
    Step();
    // Clearing after the first step leaves only the messages caused by the reports below, which
    // the exact error counts rely on.
    log->Clear();
    helper->SetReady(0);
    helper->SetReady(0);
    helper->SetReady(0);
    helper->SetReady(1);
    EXPECT_FALSE(Hub::IsLoaded());
    EXPECT_EQ(loads, 0);
    ASSERT_EQ(log->Count(LogType::Error), 1u);
    const std::string message = log->Texts(LogType::Error).front();
    EXPECT_NE(message.find("Player"), std::string::npos) << message;
    EXPECT_NE(message.find("2 armor ready reports, 1 expected"), std::string::npos) << message;
    helper->SetReady(1);
    EXPECT_EQ(log->Count(LogType::Error), 2u);
    EXPECT_TRUE(log->Contains(LogType::Error, "2 armor icon ready reports, 1 expected"));
}

// Clearing the loaded flag also drops the registered hub, and that frees the slot for another one.
// Until then a second Initialize leaves the first hub in place.
TEST_F(HubTest, InitializeRegistersOnlyTheFirstHubAndClearingTheFlagClearsIt) {
    BuildPlayer(5, 5, 5);
    ASSERT_EQ(Hub::Instance(), helper);
    auto* other = Make("Other")->AddComponent<Hub>();
    other->Initialize();
    EXPECT_EQ(Hub::Instance(), helper);
    Hub::SetIsLoaded(false);
    EXPECT_EQ(Hub::Instance(), nullptr);
    other->Initialize();
    EXPECT_EQ(Hub::Instance(), other);
}

// ---- wiring

class HubWiringTest : public HubFixture {
public:
    // Builds five armors, four icons and up to two parts, then runs one frame in which they report
    // ready. The expected part count follows withWingPart, so the counts complete in either case
    // and a missing piece shows up as a wiring error instead of an endless wait.
    void BuildWired(bool withWingIcon = true, bool withWingPart = true) {
        const std::string wing = withWingPart ? R"({"type": "Game::Airplane::Components::WingComponent",
            "_component_tag": "WingLeft", "infos": [{"procedurename": "full_0", "critical_value": 0}]})"
                                              : "";
        BuildPlayer(5, 4, withWingPart ? 2 : 1,
                    {ArmorChild("Plate1", "Armor1", 10), ArmorChild("Plate2", "Armor2", 10),
                     ArmorChild("Wing", "WingLeft", 40, wing), ArmorChild("Gun", "GunMachine0", 25),
                     ArmorChild("Hull", "Null", 5), R"({"name": "Textures"})"});
        // The slot, the texture switcher and the icons are attached before the step, so that the
        // parts and icons report in the same frame as the armors.
        gunSlot = ArmorOf("Gun")->gameObject().AddComponent<UnusedSlot>();
        textures = player->transform().Find("Textures")->gameObject().AddComponent<StubTextures>();
        plateIcon1 = Icon(AirplaneTagName::Armor1);
        plateIcon2 = Icon(AirplaneTagName::Armor2);
        // An icon with another tag takes the place of the wing icon. The icon count still reaches
        // 4 and the wiring starts, but no icon matches the wing armor.
        if (withWingIcon) wingIcon = Icon(AirplaneTagName::WingLeft);
        else Icon(AirplaneTagName::Pilot);
        gunIcon = Icon(AirplaneTagName::GunMachine0);
        Step();
    }

    UnusedSlot* gunSlot = nullptr;
    StubTextures* textures = nullptr;
    StubIcon *plateIcon1 = nullptr, *plateIcon2 = nullptr, *wingIcon = nullptr, *gunIcon = nullptr;
};

TEST_F(HubWiringTest, BindsArmorsToPartsAndIconsAndTakesHitPointsAndMassFromTheUpgrades) {
    BuildWired();
    ASSERT_TRUE(Hub::IsLoaded());
    EXPECT_EQ(loads, 1);

    auto* plate1 = ArmorOf("Plate1");
    auto* plate2 = ArmorOf("Plate2");
    // The plates were written with 10 hit points; the upgrade level replaces that with 70 each, so
    // the surface total is 140. The wing is no surface plate and keeps its 40.
    EXPECT_EQ(plate1->MaxHp(), kPlateHp);
    EXPECT_EQ(plate1->Hp(), kPlateHp);
    EXPECT_EQ(plate2->MaxHp(), kPlateHp);
    EXPECT_FLOAT_EQ(helper->SurfaceArmorsMaxHp(), 2.0f * kPlateHp);
    EXPECT_FLOAT_EQ(body_->mass(), kMass);

    auto* wingArmor = ArmorOf("Wing");
    auto* wing = wingArmor->gameObject().GetComponent<Game::Airplane::Components::WingComponent>();
    EXPECT_EQ(wing->Armor(), wingArmor);
    EXPECT_EQ(wingArmor->MaxHp(), 40);
    EXPECT_EQ(plateIcon1->bound, (std::vector<const Game::Fight::Armor::IArmor*>{plate1}));
    EXPECT_EQ(plateIcon2->bound, (std::vector<const Game::Fight::Armor::IArmor*>{plate2}));
    EXPECT_EQ(wingIcon->bound, (std::vector<const Game::Fight::Armor::IArmor*>{wingArmor}));
    // The list holds every armor under the airplane, including the unused gun and the hull, whose
    // Null tag needs neither icon nor part.
    EXPECT_EQ(helper->ArmorControllers().size(), 5u);

    // The unused gun slot: its armor is marked, its part and its icon are off, nothing is bound.
    auto* gunArmor = ArmorOf("Gun");
    EXPECT_TRUE(gunArmor->WasNotUsed());
    EXPECT_FALSE(gunSlot->gameObject().activeSelf());
    EXPECT_FALSE(gunIcon->gameObject().activeSelf());
    EXPECT_TRUE(gunIcon->bound.empty());
    EXPECT_EQ(gunSlot->Armor(), nullptr);
    EXPECT_EQ(log->Count(LogType::Error), 0u);
}

// One way to break the wiring: which wing piece is present, and a part of the error text expected
// when the other is absent.
struct MissingCase {
    const char* name;
    bool wingIcon;
    bool wingPart;
    const char* error;
};

class HubWiringFailure : public HubWiringTest, public ::testing::WithParamInterface<MissingCase> {};

// All ready reports arrive in both cases, so it is the wiring itself that stops the load. The
// error must name the tag, since that is what leads to the piece absent from the template.
TEST_P(HubWiringFailure, AMissingIconOrPartIsAnErrorAndTheAirplaneNeverLoads) {
    const MissingCase& c = GetParam();
    BuildWired(c.wingIcon, c.wingPart);
    EXPECT_FALSE(Hub::IsLoaded());
    EXPECT_EQ(loads, 0);
    EXPECT_TRUE(log->Contains(LogType::Error, c.error));
    EXPECT_TRUE(log->Contains(LogType::Error, "(tag WingLeft)"));
    // Nothing retries the wiring: the armor bound before the failure stays bound once.
    controller->Initialize({0.0f, 10.0f}, 0.0f);
    EXPECT_FALSE(Hub::IsLoaded());
    EXPECT_EQ(plateIcon1->bound.size(), 1u);
}

INSTANTIATE_TEST_SUITE_P(Missing, HubWiringFailure,
                         ::testing::Values(MissingCase{"Icon", false, true, "no armor icon shows the armor"},
                                           MissingCase{"Part", true, false, "no part carries the tag"}),
                         [](const auto& info) { return std::string(info.param.name); });

// The fraction is the hit points left on all surface plates divided by their total, not the state
// of the plate that was hit.
TEST_F(HubWiringTest, SurfaceDamageSendsTheRemainingShareToTheTexturesUnlessLockedOrNotAlive) {
    BuildWired();
    ASSERT_TRUE(Hub::IsLoaded());
    // Drops anything sent while loading, so that the sizes below count hits only.
    textures->fractions.clear();
    // Plate1 falls from 70 to 35, leaving 105 of 140, or 0.75. Taking all 70 from Plate2 then
    // leaves 35 of 140, or 0.25.
    ArmorOf("Plate1")->DecreaseHp(35);
    ASSERT_EQ(textures->fractions.size(), 1u);
    EXPECT_FLOAT_EQ(textures->fractions[0], 105.0f / 140.0f);
    ArmorOf("Plate2")->DecreaseHp(70);
    ASSERT_EQ(textures->fractions.size(), 2u);
    EXPECT_FLOAT_EQ(textures->fractions[1], 35.0f / 140.0f);

    // A hit on a part that is no surface plate changes no texture.
    ArmorOf("Wing")->DecreaseHp(1);
    EXPECT_EQ(textures->fractions.size(), 2u);

    // The two conditions are tried one at a time: first a lock on a living airplane, then a
    // damaged airplane with the lock released. Either alone is enough to hold back the texture.
    textures->locked = true;
    ArmorOf("Plate1")->DecreaseHp(1);
    textures->locked = false;
    controller->DamageAirplane();
    ArmorOf("Plate1")->DecreaseHp(1);
    EXPECT_EQ(textures->fractions.size(), 2u);
}

// ---- pause and release

class HubPauseTest : public HubFixture {
public:
    // Zero expected counts let Initialize load the airplane at once, with a known velocity for the
    // pause to save. Clearing the record leaves only the announcements each test causes.
    void SetUp() override {
        HubFixture::SetUp();
        BuildPlayer(0, 0, 0);
        controller->Initialize({0.0f, 10.0f}, 0.0f, glm::vec2(6.0f, -1.0f));
        ASSERT_TRUE(Hub::IsLoaded());
        pauses.clear();
    }
};

TEST_F(HubPauseTest, APauseMakesTheBodyStaticAndTheReleaseRestoresItsVelocityAndMass) {
    Step();
    // Taken after one step, so it is the velocity the pause has to save and the release has to
    // give back exactly.
    const glm::vec2 flying = body_->velocity();
    EXPECT_NEAR(flying.x, 6.0f, 1e-4f);
    helper->SetIsPaused(true);
    EXPECT_TRUE(helper->IsPaused());
    EXPECT_EQ(body_->bodyType(), engine::RigidbodyType2D::Static);
    EXPECT_FLOAT_EQ(body_->mass(), kMass);
    EXPECT_FALSE(helper->CheckSpeedNullEnabled());
    Step(10);
    // Only the single step before the pause moved the airplane; the ten paused steps add nothing.
    EXPECT_NEAR(player->transform().position().y, 10.0f + flying.y * 0.02f, 1e-4f);

    helper->SetIsPaused(false);
    EXPECT_EQ(body_->bodyType(), engine::RigidbodyType2D::Dynamic);
    EXPECT_FLOAT_EQ(body_->mass(), kMass);
    EXPECT_EQ(body_->velocity(), flying);
    EXPECT_EQ(pauses, (std::vector<bool>{true, false}));

    // The game-over check stays off for 1 s of game time after the release.
    Step(49);
    // 49 steps of 0.02 s make 0.98 s, so the check is still off; the fiftieth completes the
    // second.
    EXPECT_FALSE(helper->CheckSpeedNullEnabled());
    Step();
    EXPECT_TRUE(helper->CheckSpeedNullEnabled());
}

// The fuel component is created after the hub has loaded, so pause and release must also reach one
// that the wiring never saw.
TEST_F(HubPauseTest, FuelUseStopsWhilePausedAndRestartsOnRelease) {
    auto* fuel = Make("Fuel")->AddComponent<Game::Airplane::Upgrades::FuelUpgrade>();
    helper->SetIsPaused(true);
    EXPECT_FALSE(fuel->IsInvoking("FuelUpdate"));
    helper->SetIsPaused(false);
    EXPECT_TRUE(fuel->IsInvoking("FuelUpdate"));
}

// Each pause saves the current velocity and overwrites the one saved before. A second pause finds
// a static body at rest, so the release restores zero and the flight speed is gone. Each call is
// announced, repeated or not.
TEST_F(HubPauseTest, PausingTwiceTakesTheVelocityOfTheStaticBody) {
    Step();
    helper->SetIsPaused(true);
    const glm::vec2 resting = body_->velocity();
    helper->SetIsPaused(true);
    helper->SetIsPaused(false);
    EXPECT_EQ(body_->velocity(), resting);
    EXPECT_EQ(resting, glm::vec2(0.0f));
    EXPECT_EQ(pauses, (std::vector<bool>{true, true, false}));
}

// The release starts a one-second wait and the new pause comes after 0.5 s of it. Another 50 steps
// run well past the end of that wait, which must not switch the check on during the pause.
TEST_F(HubPauseTest, APauseDuringTheSecondAfterAReleaseKeepsTheCheckOff) {
    helper->SetIsPaused(true);
    helper->SetIsPaused(false);
    Step(25);
    helper->SetIsPaused(true);
    Step(50);
    EXPECT_FALSE(helper->CheckSpeedNullEnabled());
}

TEST_F(HubPauseTest, TheMassSetByTheWiringMovesTheBodyAfterTheRelease) {
    // A force of 7 N for one step on 3.5 kg: dv = 0.04 units per second.
    helper->SetIsPaused(true);
    helper->SetIsPaused(false);
    // Sampled after the release, so the restored flight velocity cancels out. With a mass of 1
    // instead of 3.5 the change would be 0.14, which the tolerance tells apart from 0.04.
    const glm::vec2 before = body_->velocity();
    body_->AddForce({7.0f, 0.0f});
    runtime->Frame(0.02f);
    EXPECT_NEAR(body_->velocity().x - before.x, 0.04f, 1e-4f);
}

// A disabled hub must not stay reachable through the static accessor, and listeners are told to
// pause because nothing will drive the airplane any more.
TEST_F(HubPauseTest, DisablingTheHubUnloadsTheAirplaneAndAnnouncesAPause) {
    helper->set_enabled(false);
    EXPECT_FALSE(Hub::IsLoaded());
    EXPECT_EQ(Hub::Instance(), nullptr);
    EXPECT_EQ(pauses, (std::vector<bool>{true}));
}

// ---- height achievements

class RecordingAchievements : public Settings::IAchievementsHook {
public:
    std::vector<std::pair<int, Common::CompareOperation>> unlocked;
    void Unlock(Settings::Game::Models::AchievementTypes type, int value, Common::CompareOperation op) override {
        // Other achievement types are dropped, so the record shows height unlocks alone.
        if (type == Settings::Game::Models::AchievementTypes::Climber) unlocked.emplace_back(value, op);
    }
};

TEST_F(HubTest, HeightAchievementsUnlockOnePerSecondInAscendingOrder) {
    using namespace Settings::Game::Models;
    auto hook = std::make_shared<RecordingAchievements>();
    Settings::RecordHooks::SetAchievements(hook);
    // The entries are out of order on purpose. The hub has to sort them, skip the one already
    // unlocked at 200 and leave out the one of another type, which gives 500, 1000, 5000.
    Settings::MainSettingsManager::GameSettings().achievementsInfo.Invoke([](AchievementsInfo::Entries& entries) {
        entries.push_back(std::make_shared<FloorAchievement>(AchievementTypes::Climber, 1, 1000));
        entries.push_back(std::make_shared<FloorAchievement>(AchievementTypes::Climber, 0, 500));
        entries.push_back(std::make_shared<FloorAchievement>(AchievementTypes::Climber, 2, 5000));
        entries.push_back(std::make_shared<FloorAchievement>(AchievementTypes::Climber, 3, 200, true));
        entries.push_back(std::make_shared<FloorAchievement>(AchievementTypes::Swimmer, 0, 100));
        return true;
    });
    // Height 100 is 1100 displayed: the bounds 500 and 1000 are reached, 5000 is not.
    BuildPlayer(9, 9, 9, {}, R"("bodyType": "Static")");
    // The static body holds this height for the whole test, so the set of reached bounds cannot
    // change between unlocks.
    player->transform().set_position({0.0f, 100.0f, 0.0f});
    Step();
    EXPECT_EQ(helper->HeightsForUnlock(), (std::vector<int>{500, 1000, 5000}));
    // The one-second wait runs from the first step, not from the build. That step and these 0.98 s
    // come just short of it, and the next step brings the first unlock.
    Advance(0.98f);
    EXPECT_TRUE(hook->unlocked.empty());
    Step();
    ASSERT_EQ(hook->unlocked.size(), 1u);
    EXPECT_EQ(hook->unlocked[0], std::make_pair(500, Common::CompareOperation::Equals));
    Advance(1.0f);
    ASSERT_EQ(hook->unlocked.size(), 2u);
    EXPECT_EQ(hook->unlocked[1].first, 1000);
    // Three more seconds show that an unreached bound stays in the list, while unlocked ones have
    // left it and are not sent again.
    Advance(3.0f);
    EXPECT_EQ(hook->unlocked.size(), 2u);
    EXPECT_EQ(helper->HeightsForUnlock(), (std::vector<int>{5000}));
}

// The hub's height unlocks reach the achievement manager: the reached levels unlock one a second in the record in
// use, each with its service id.
TEST_F(HubTest, HeightAchievementsUnlockTheLevelsOfTheRecordThroughTheManager) {
    using namespace Settings::Game::Models;
    // The test adds nothing to the record itself: the three flags read at the end belong to these
    // designer levels, brought in by the manager's Initialize.
    auto designer = std::make_shared<Data::AchievementsData>();
    designer->floorAchievements = {{AchievementTypes::Climber, 1, 500, "climb_1"},
                                   {AchievementTypes::Climber, 2, 1000, "climb_2"},
                                   {AchievementTypes::Climber, 3, 5000, "climb_3"}};
    auto* achievements = Make("Achievements")->AddComponent<Services::Achievements::AchievementsManager>();
    achievements->achievementsData = engine::AssetRef<Data::AchievementsData>("AchievementsData", designer);
    achievements->Initialize();
    std::vector<std::string> unlocked;
    achievements->onAchievementUnlocked.Connect([&](BaseAchievement& entry) { unlocked.push_back(entry.GpgsKey()); });
    BuildPlayer(9, 9, 9, {}, R"("bodyType": "Static")");
    player->transform().set_position({0.0f, 100.0f, 0.0f});
    // The two reached levels need about two seconds. The rest of the time would expose a wrong
    // unlock at 5000.
    Advance(4.0f);
    EXPECT_EQ(unlocked, (std::vector<std::string>{"climb_1", "climb_2"}));
    std::vector<bool> flags;
    for (const auto& entry : Settings::MainSettingsManager::GameSettings().achievementsInfo.GetCollection())
        flags.push_back(entry->Unlocked());
    EXPECT_EQ(flags, (std::vector<bool>{true, true, false}));
}

TEST_F(HubTest, TheAimMarkerFollowsThePlayersAimFlag) {
    auto& player = Settings::MainSettingsManager::GameSettings().playerInfo;
    player.SetIsAimActive(false);
    BuildPlayer(9, 9, 9, {R"({"name": "Aim"})"});
    // The local reference to the player's settings hides the fixture's airplane of the same name,
    // hence the explicit this.
    auto* aim = &this->player->transform().Find("Aim")->gameObject();
    // Set before the first step, in which the hub applies the current flag. Later changes of the
    // flag show at once, without a step.
    helper->aimObject = engine::Ref<engine::GameObject>(aim);
    Step();
    EXPECT_FALSE(aim->activeSelf());
    player.SetIsAimActive(true);
    EXPECT_TRUE(aim->activeSelf());
    // Disabling ends the hub's interest in the flag, so the marker keeps its last state.
    helper->set_enabled(false);
    player.SetIsAimActive(false);
    EXPECT_TRUE(aim->activeSelf());
}

}  // namespace
}  // namespace hub_test
