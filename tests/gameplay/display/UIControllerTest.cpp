/*
 * Tests the flight display, first alone with hand-made widgets, then on a flying airplane, and
 * last in the loaded game scene. The display registers itself in static seams through which the
 * airplane, gun and score code reach it, and withdraws from them when it is destroyed. Most cases
 * build it with Display, take one Step so that it starts, and then call its setters and read the
 * widgets. The boost gauge also runs on named timers, so those tests move game time forward and
 * check which timer is active.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <stdexcept>
#include <string>
#include <vector>

#include "aircraft/components/EngineComponent.h"
#include "aircraft/components/PartSources.h"
#include "aircraft/controllers/FlightDisplay.h"
#include "aircraft/controllers/MainAirplaneController.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/physics/Physics2D.h"
#include "engine/physics/Physics2DSettings.h"
#include "engine/scene/Instantiate.h"
#include "engine/scene/Resources.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "foundation/launch/GameLoadParams.h"
#include "gameplay/display/BaseTextureController.h"
#include "gameplay/display/UIController.h"
#include "gameplay/scenario/DestroyScoreManager.h"
#include "tests/aircraft/weapons/GunFixture.h"
#include "tests/gameplay/flight/FlightFixture.h"
#include "tests/gameplay/scenario/ScenarioFixture.h"

namespace {

using Game::Airplane::Components::EngineComponent;
using Game::Display::UIController;

// Returns the object's z rotation as a signed angle, so that it can be compared with negative dial
// angles: 350.7 becomes -9.3. One turn at most is taken off, which suits readings from 0 to 360.
float Angle(const engine::GameObject* object) {
    float z = object->transform().localEulerAngles().z;
    if (z > 180.0f) z -= 360.0f;
    return z;
}

class UIControllerTest : public weapons_test::GunFixture {
public:
    /// A display with two speed and height texts, a speed arc, a three-band height dial, a fuel needle, the boost
    /// gauge and button, `readOuts` gun read-outs, three bomb icons and a count, the kill pop-up and the warning.
    UIController* Display(std::size_t readOuts = 3) {
        root = Make("FlightDisplay");
        // The component is added before its widgets are assigned. Its start waits for the first
        // Step, so a test may still change the fields between Display and Step.
        ui = root->AddComponent<UIController>();
        ui->t_airplaneSpeed = TextAt("Speed");
        ui->t_airplaneHeigth = TextAt("Height");
        ui->img_airplaneSpeedLine = ImageAt("SpeedLine");
        // Each entry holds a band's upper limit, then the heights at the two ends of its dial. The
        // last limit, 1e6, lies far above its dial's end at 1000, so greater heights still fall
        // into that band.
        const std::vector<std::pair<float, glm::vec2>> bands{
            {100.0f, {0.0f, 100.0f}}, {400.0f, {100.0f, 400.0f}}, {1e6f, {400.0f, 1000.0f}}};
        for (const auto& [ledge, ends] : bands) {
            UIController::HeightIndicatorInfo band;
            band.ledge = ledge;
            band.cursorZposition = ends;
            band._var = engine::Ref<engine::GameObject>(Make("Band", root));
            band._cursor = engine::Ref<engine::GameObject>(Make("Needle", band._var.Get()));
            ui->heightIndicatorInfoes.push_back(band);
        }
        ui->fuelInfo.t_onStartPositionise = 2.0f;
        // An empty tank points to 60 degrees and a full one to -60, so the needle turns by 120
        // degrees in the negative direction.
        ui->fuelInfo.clamps = {60.0f, -60.0f};
        ui->fuelInfo._cursor = engine::Ref<engine::GameObject>(Make("FuelNeedle", root));
        ui->boostEngineInfo.img_Value = ImageAt("BoostGauge");
        ui->boostEngineInfo.img_Touch = ImageAt("BoostButton");
        ui->boostEngineInfo.touchImg_startColor = engine::Color(1.0f, 1.0f, 1.0f, 1.0f);
        ui->boostEngineInfo.touchImg_endColor = engine::Color(1.0f, 0.0f, 0.0f, 0.5f);
        for (int i = 0; i < 3; ++i) ui->bombsTypes.emplace_back(Make("Bomb" + std::to_string(i), root));
        ui->bombsCount = TextAt("BombCount");
        for (std::size_t i = 0; i < readOuts; ++i) {
            engine::GameObject* parent = Make("Guns" + std::to_string(i), root);
            UIController::FireInfo info;
            info.parent = engine::Ref<engine::GameObject>(parent);
            info.type = engine::Ref<engine::Text>(Make("Type", parent)->AddComponent<engine::Text>());
            // The last read-out has no count text.
            if (i + 1 < readOuts)
                info.ammount = engine::Ref<engine::Text>(Make("Count", parent)->AddComponent<engine::Text>());
            ui->fireInfos.push_back(info);
        }
        engine::GameObject* kill = Make("KillScore", root);
        // The score's text sits on a child, because the pop-up's text is looked up among the
        // children of the kill object.
        Make("Label", kill)->AddComponent<engine::Text>();
        kill->SetActive(false);
        ui->killScore = engine::Ref<engine::GameObject>(kill);
        engine::GameObject* warning = Make("EnemySignal", root);
        warning->SetActive(false);
        ui->enemySignalObject = engine::Ref<engine::GameObject>(warning);
        return ui;
    }
    engine::Ref<engine::Text> TextAt(const std::string& name) {
        return engine::Ref<engine::Text>(Make(name, root)->AddComponent<engine::Text>());
    }
    engine::Ref<engine::Image> ImageAt(const std::string& name) {
        return engine::Ref<engine::Image>(Make(name, root)->AddComponent<engine::Image>());
    }
    engine::GameObject* Band(std::size_t i) const { return ui->heightIndicatorInfoes[i]._var.Get(); }
    std::string Text(const engine::Ref<engine::Text>& text) const { return text.Get()->text; }
    const UIController::BoostEngineInfo& Boost() const { return ui->boostEngineInfo; }
    // The boost lives in a static value of the engine component, so it can be checked without an
    // airplane. A value above 1 means that the boost is on.
    static bool Boosting() { return EngineComponent::BoostEffortValue() > 1.0f; }

    // Display sets both pointers. TextAt and ImageAt hang their objects under root and Band reads
    // ui, so none of the three is of use before that call.
    engine::GameObject* root = nullptr;
    UIController* ui = nullptr;
};

struct ReadoutCase {
    float value;
    const char* shown;
};

class ReadoutFormat : public ::testing::TestWithParam<ReadoutCase> {};

TEST_P(ReadoutFormat, IsALiteralSpaceThenTheWholeNumberRoundedHalfAwayFromZero) {
    EXPECT_EQ(UIController::FormatReadout(GetParam().value), GetParam().shown);
}

// The ties 0.5 and 2.5 settle the rounding rule: rounding to even would show 0 and 2 instead of 1
// and 3.
INSTANTIATE_TEST_SUITE_P(Cases, ReadoutFormat,
                         ::testing::Values(ReadoutCase{0.0f, " 0"}, ReadoutCase{123.4f, " 123"},
                                           ReadoutCase{0.5f, " 1"}, ReadoutCase{2.5f, " 3"},
                                           ReadoutCase{1234.5f, " 1235"}, ReadoutCase{98765.4f, " 98765"},
                                           // the sign goes before the literal space; a value rounding to 0 has none
                                           ReadoutCase{-5.0f, "- 5"}, ReadoutCase{-2.5f, "- 3"},
                                           ReadoutCase{-0.4f, " 0"}));

TEST_F(UIControllerTest, FillsTheAirplanesSeamsAndShowsSpeedZeroWhenItStarts) {
    Display();
    // The seams are filled as soon as the component exists, before its first Step; the speed text
    // stays empty until that Step.
    EXPECT_EQ(UIController::Instance(), ui);
    EXPECT_EQ(Game::Airplane::Controls::Controllers::FlightDisplay::Display(), ui);
    EXPECT_EQ(Game::Airplane::Upgrades::UpgradeSources::Display(), ui);
    EXPECT_EQ(Text(ui->t_airplaneSpeed), "");
    Step();
    EXPECT_EQ(Text(ui->t_airplaneSpeed), " 0");
    ui->SetAirplaneSpeed(97.2f);
    ui->SetAirplaneHeight(1100.0f);
    EXPECT_EQ(Text(ui->t_airplaneSpeed), " 97");
    EXPECT_EQ(Text(ui->t_airplaneHeigth), " 1100");

    runtime->Destroy(root);
    Step();
    // All three seams must be emptied, or airplane code would go on calling a display that no
    // longer exists.
    EXPECT_EQ(UIController::Instance(), nullptr);
    EXPECT_EQ(Game::Airplane::Controls::Controllers::FlightDisplay::Display(), nullptr);
    EXPECT_EQ(Game::Airplane::Upgrades::UpgradeSources::Display(), nullptr);
}

TEST_F(UIControllerTest, TheSpeedArcFillsAndReddensUpTo36UnitsPerSecond) {
    Display();
    Step();
    struct Case {
        float v, fill, red;
    };
    // Red rises by about 0.0284 per unit of speed, so 10 gives 0.284 and 36 gives 1.023, slightly
    // above full red. The fill starts at 0.1 and gains about 0.0153 per unit: 0.1 + 0.153 at 10.
    // At 80 both keep their values for 36.
    for (const Case c : {Case{0.0f, 0.1f, 0.0f}, Case{10.0f, 0.25347368f, 0.28421053f},
                         Case{36.0f, 0.6525f, 1.0231579f}, Case{80.0f, 0.6525f, 1.0231579f}}) {
        ui->SetAirplaneSpeedRound(c.v);
        const engine::Image* arc = ui->img_airplaneSpeedLine.Get();
        EXPECT_NEAR(arc->fillAmount(), c.fill, 1e-5f) << c.v;
        EXPECT_NEAR(arc->color.r, c.red, 1e-5f) << c.v;
        EXPECT_FLOAT_EQ(arc->color.g, 0.0f);
        EXPECT_FLOAT_EQ(arc->color.a, 1.0f);
    }
}

TEST_F(UIControllerTest, TheHeightDialShowsTheFirstBandWhoseLedgeIsAboveTheHeightElseTheLast) {
    Display();
    Step();
    struct Case {
        float h;
        std::size_t band;
        float angle;  // (h - low) / (high - low) x 92.4 - 9.3
    };
    // A height equal to a ledge belongs to the next band, so 100 starts band 1 at its low end.
    // Halfway up band 0 the needle stands at 0.5 x 92.4 - 9.3 = 36.9. Past the dial's end it keeps
    // turning: at 2000 the share is 1600 / 600, which gives 237.1 degrees, or -122.9 as Angle
    // reports it.
    for (const Case c : {Case{0.0f, 0, -9.3f}, Case{50.0f, 0, 36.9f}, Case{100.0f, 1, -9.3f}, Case{399.0f, 1, 82.792f},
                         Case{400.0f, 2, -9.3f}, Case{2000.0f, 2, 237.1f - 360.0f}}) {
        ui->SetAirplaneHeightIndicator(c.h);
        EXPECT_EQ(ui->HeightBand(c.h), c.band) << c.h;
        // Exactly one band may be visible, so the bands that do not match have to be switched off
        // too.
        for (std::size_t i = 0; i < 3; ++i) EXPECT_EQ(Band(i)->activeSelf(), i == c.band) << c.h << " band " << i;
        EXPECT_NEAR(Angle(ui->heightIndicatorInfoes[c.band]._cursor.Get()), c.angle, 1e-3f) << c.h;
    }
}

TEST_F(UIControllerTest, AHeightBandWithEqualDialEndsIsAnErrorAtStart) {
    Display();
    // Equal ends would make the divisor in the needle's formula zero, so the display refuses them
    // when it starts.
    ui->heightIndicatorInfoes[1].cursorZposition = {250.0f, 250.0f};
    EXPECT_THROW(Step(), std::invalid_argument);
}

TEST_F(UIControllerTest, TheFuelNeedleSweepsBetweenItsClampsAndTheRefuelRunsToItsEndThenCallsBack) {
    Display();
    Step();
    const engine::GameObject* needle = ui->fuelInfo._cursor.Get();
    // Fractions outside 0 to 1 are held at the ends of the scale. Between them the needle moves
    // evenly: 0.25 gives 60 - 0.25 x 120 = 30 degrees.
    for (const auto& [fraction, angle] : std::vector<std::pair<float, float>>{
             {-0.5f, 60.0f}, {0.0f, 60.0f}, {0.25f, 30.0f}, {1.0f, -60.0f}, {3.0f, -60.0f}}) {
        ui->Fuel_SetPosition(fraction);
        EXPECT_NEAR(Angle(needle), angle, 1e-3f) << fraction;
    }

    // From 0.2 to 0.7 of the scale at 2 s for the whole scale: 1 s of game time.
    int calls = 0;
    ui->Fuel_SetOnStart(
        0.7f, [&calls] { ++calls; }, 0.2f);
    // The needle jumps to the start value of 0.2 at once, before any time has passed.
    EXPECT_NEAR(Angle(needle), 60.0f - 0.2f * 120.0f, 1e-3f);
    Advance(0.5f);
    EXPECT_EQ(calls, 0);
    // Half a second covers 0.25 of the scale, from 0.2 to 0.45. The needle turns 60 degrees per
    // second, so the tolerance of 1.5 degrees allows for 0.025 s of frame timing.
    EXPECT_NEAR(Angle(needle), 60.0f - 0.45f * 120.0f, 1.5f);
    Advance(0.6f);
    EXPECT_EQ(calls, 1);
    EXPECT_NEAR(Angle(needle), 60.0f - 0.7f * 120.0f, 1e-3f);
    Advance(1.0f);
    // The callback belongs to the end of the refuel and must not come again while time runs on.
    EXPECT_EQ(calls, 1);
}

TEST_F(UIControllerTest, BombsKillScoreAndEnemyWarning) {
    Display();
    Step();
    // This bomb type selects the icon at index 1, and the other icons are hidden.
    ui->Bombs_SetType(Game::Airplane::Weapons::BombTypes::_50);
    EXPECT_FALSE(ui->bombsTypes[0].Get()->activeSelf());
    EXPECT_TRUE(ui->bombsTypes[1].Get()->activeSelf());
    EXPECT_FALSE(ui->bombsTypes[2].Get()->activeSelf());
    ui->Bombs_SetCount(6);
    EXPECT_EQ(Text(ui->bombsCount), "6 x");

    // The kill score reaches the pop-up through the score service's seam.
    Game::Scenario::DestroyScoreManager* scores = Make("Scores")->AddComponent<Game::Scenario::DestroyScoreManager>();
    scores->Initialize();
    scores->IncreaseDestroyScore(Game::Params::EnemyTags::GunMachine, 40);
    engine::GameObject* kill = ui->killScore.Get();
    EXPECT_TRUE(kill->activeSelf());
    EXPECT_EQ(kill->GetComponentInChildren<engine::Text>()->text, "+40");
    // A score of -1 is the signal that hides the pop-up again.
    ui->Kill_ShowScore(-1);
    EXPECT_FALSE(kill->activeSelf());

    ui->SignalAboutEnemy();
    EXPECT_TRUE(ui->enemySignalObject.Get()->activeSelf());
    ui->CancelSignalAboutEnemy();
    EXPECT_FALSE(ui->enemySignalObject.Get()->activeSelf());
}

TEST_F(UIControllerTest, HeldAt60FramesPerSecondTheGaugeFillsInSixSecondsAndEndsTheBoostOnce) {
    Display();
    Step();
    ui->BoostEngine_Set();
    EXPECT_TRUE(Boosting());
    // Each 0.02-s tick adds the frame's 1/60 s over 5 s: full after 300 ticks (adding the tick period would fill
    // it in 5 s).
    Advance(5.9f, 1.0f / 60.0f);
    // After 5.9 s about 295 of the 300 ticks are done, so the gauge stands near 0.98 and the boost
    // is still on.
    EXPECT_GT(Boost().Value(), 0.95f);
    EXPECT_LT(Boost().Value(), 1.0f);
    EXPECT_TRUE(Boosting());
    EXPECT_NEAR(ui->boostEngineInfo.img_Value.Get()->fillAmount(), Boost().Value(), 1e-6f);

    Advance(0.15f, 1.0f / 60.0f);
    // The full gauge drops the boost by itself and records that in this flag, which is how the
    // release further down is kept from doing it a second time.
    EXPECT_TRUE(Boost().b_dropIsCalled);
    EXPECT_FALSE(Boosting()) << "the overheat told the engine to end the boost";
    // The heating and cooling timers must never run together, or they would pull the gauge both
    // ways.
    EXPECT_TRUE(ui->IsInvoking("BoostEngine_Recover"));
    EXPECT_FALSE(ui->IsInvoking("BoostEngine_Heat"));
    const float cooling = Boost().Value();
    EXPECT_LT(cooling, 1.0f);

    // The later release does nothing more: the gauge keeps cooling at its rate.
    ui->BoostEngine_Drop();
    Advance(1.2f, 1.0f / 60.0f);
    EXPECT_NEAR(Boost().Value(), cooling - 0.1f, 0.01f) << "cooling by 1/60 s over 10 s fifty times a second";

    // Empty after 12 s, and the cooling timer ends.
    Advance(12.0f, 1.0f / 60.0f);
    EXPECT_FLOAT_EQ(Boost().Value(), 0.0f);
    EXPECT_FALSE(Boost().b_needRecover);
    EXPECT_FALSE(ui->IsInvoking("BoostEngine_Recover"));
}

TEST_F(UIControllerTest, APressWhileCoolingBoostsAgainFromTheHeatLeft) {
    Display();
    Step();
    ui->BoostEngine_Set();
    Advance(1.0f);
    ui->BoostEngine_Drop();
    EXPECT_FALSE(Boosting());
    Advance(1.0f);
    const float left = Boost().Value();
    EXPECT_GT(left, 0.0f);
    ui->BoostEngine_Set();
    EXPECT_TRUE(Boosting());
    // A new press has to stop the cooling timer before heating goes on.
    EXPECT_FALSE(ui->IsInvoking("BoostEngine_Recover"));
    Advance(0.5f);
    // Cooling takes twice as long as heating, so about half the heat of the first second is left.
    // Half a second of boost adds roughly as much again on top; a gauge that started over from
    // zero would not clearly pass the old level.
    EXPECT_GT(Boost().Value(), left);
}

TEST_F(UIControllerTest, TheGaugeAndTheButtonDarkenAndTintWithTheHeat) {
    Display();
    Step();
    ui->boostEngineInfo.SetValue(0.5f);
    const engine::Color gauge = ui->boostEngineInfo.img_Value.Get()->color;
    EXPECT_FLOAT_EQ(gauge.r, 0.85f);
    EXPECT_FLOAT_EQ(gauge.a, 0.85f);
    // At half heat the button's colour lies midway between its start and end colours: green
    // between 1 and 0, alpha between 1 and 0.5.
    const engine::Color touch = ui->boostEngineInfo.img_Touch.Get()->color;
    EXPECT_FLOAT_EQ(touch.g, 0.5f);
    EXPECT_FLOAT_EQ(touch.a, 0.75f);
    // A negative value is held at 0, and a gauge at 0 needs no further cooling.
    ui->boostEngineInfo.SetValue(-1.0f);
    EXPECT_FLOAT_EQ(Boost().Value(), 0.0f);
    EXPECT_FALSE(Boost().b_needRecover);
}

TEST_F(UIControllerTest, ABoostPressLockedByTheTutorialNeitherHeatsTheGaugeNorTellsTheEngine) {
    Display();
    Step();
    bool locked = true;
    // The lock is a function that is asked at the press, and it reads the local flag by reference.
    // Changing the flag below is therefore enough to unlock the boost.
    UIController::SetEngineBoostLock([&locked] { return locked; });
    ui->BoostEngine_Set();
    Advance(1.0f);
    EXPECT_FLOAT_EQ(Boost().Value(), 0.0f);
    EXPECT_FALSE(Boosting());
    EXPECT_FALSE(ui->IsInvoking("BoostEngine_Heat"));
    locked = false;
    // The refused press is not remembered, so a new one is needed after unlocking.
    ui->BoostEngine_Set();
    EXPECT_TRUE(Boosting());
}

TEST_F(UIControllerTest, GunReadOutsShowEachGroupsGunsAndCountAndHideTheRest) {
    using weapons_test::AirplaneTagName;
    Display(4);
    Step();
    // Three guns fire alone: three groups.
    auto guns = Wire({AirplaneTagName::GunMachine0, AirplaneTagName::GunMachine1, AirplaneTagName::Canon0});
    ASSERT_EQ(Groups().size(), 3u);
    for (std::size_t i = 0; i < 3; ++i) EXPECT_TRUE(ui->fireInfos[i].parent.Get()->activeSelf()) << i;
    EXPECT_FALSE(ui->fireInfos[3].parent.Get()->activeSelf());
    EXPECT_EQ(Text(ui->fireInfos[0].type), "1xMG");
    EXPECT_EQ(Text(ui->fireInfos[2].type), "1xCannon");
    EXPECT_EQ(Text(ui->fireInfos[0].ammount), "5");
    EXPECT_EQ(Text(ui->fireInfos[1].ammount), "5");

    PressFire();
    Advance(0.15f);
    ReleaseFire();
    // The expected text comes from the gun itself, because the number of shots fired in 0.15 s is
    // not what is being tested. The next check makes sure that at least one shot changed the
    // count.
    EXPECT_EQ(Text(ui->fireInfos[0].ammount), std::to_string(guns[0]->UpgradeAmmunitionData()->Count()));
    EXPECT_NE(Text(ui->fireInfos[0].ammount), "5");

    // Once the display is gone the groups report to nobody.
    runtime->Destroy(root);
    Step();
    // A handler left behind would call into the destroyed display at the next shot.
    for (auto* group : Groups()) EXPECT_EQ(group->onAmmunitionCountUpdate.Count(), 0u);
}

TEST_F(UIControllerTest, WithInfiniteAmmunitionEveryUsedReadOutShowsInfAndNoCountIsFollowed) {
    using weapons_test::AirplaneTagName;
    Display(3);
    // The modifier has to be in the launch record before the guns are wired, since that is when
    // the read-outs are filled.
    Menu::Settings::GameLoadParams::Settings().Modifiers().SetItem(Game::Params::GameModifierTypes::AmmoInfinity, true);
    Step();
    Wire({AirplaneTagName::GunMachine0, AirplaneTagName::GunMachine1});
    // Both machine guns form a single group here, so one read-out shows "2xMG" and the second one
    // is hidden.
    ASSERT_EQ(Groups().size(), 1u);
    EXPECT_EQ(Text(ui->fireInfos[0].type), "2xMG");
    EXPECT_EQ(Text(ui->fireInfos[0].ammount), "Inf");
    EXPECT_FALSE(ui->fireInfos[1].parent.Get()->activeSelf());
    // The display does not subscribe to the count, so no shot can replace "Inf" with a number.
    EXPECT_EQ(Groups()[0]->onAmmunitionCountUpdate.Count(), 0u);
}

TEST_F(UIControllerTest, FewerReadOutsThanGunGroupsIsLoggedAndOnlyTheReadOutsThereAreAreFilled) {
    using weapons_test::AirplaneTagName;
    // The single read-out is also the last one and therefore has no count text, so filling it must
    // work with that reference empty.
    Display(1);
    Step();
    Wire({AirplaneTagName::GunMachine0, AirplaneTagName::GunMachine1, AirplaneTagName::Canon0});
    ASSERT_EQ(Groups().size(), 3u);
    EXPECT_TRUE(log->Contains(engine::LogType::Error, "1 gun read-outs for 3 gun groups"));
    EXPECT_EQ(Text(ui->fireInfos[0].type), "1xMG");
}

class DisplayInFlight : public flight_test::FlightFixture {};

TEST_F(DisplayInFlight, TheTextsShowSpeedTimes972AndHeightTimes11EveryThreeTenthsOfASecond) {
    LoadRange(flight_test::AirplaneType::BF109);
    engine::GameObject* canvas = engine::GameObject::Find("/Canvas");
    ASSERT_NE(canvas, nullptr);
    // The display comes from the real template under the range's canvas, so its widgets are the
    // ones wired in the asset.
    auto* display =
        engine::Instantiate(engine::Resources::Load("UI/FlightDisplay"), canvas)->GetComponent<UIController>();
    ASSERT_NE(display, nullptr);
    auto* airplane = Game::Airplane::Controls::Controllers::MainAirplaneControlHelper::Instance()
                         ->GetComponent<Game::Airplane::Controls::Controllers::MainAirplaneController>();
    pilot->TapBreaks();  // the brakes are on while the airplane stands
    pilot->SetThrottle(1.0f);
    std::vector<float> changes;
    std::string shown = display->t_airplaneSpeed.Get()->text;
    for (int frame = 0; frame < 400; ++frame) {
        pilot->Frame();
        const std::string now = display->t_airplaneSpeed.Get()->text;
        // Frames on which the text stays the same are skipped; what gets recorded is the time of a
        // visible change.
        if (now == shown) continue;
        shown = now;
        changes.push_back(engine::Time::time());
        // The shown text must match the airplane's values on the very frame of the change, so the
        // display may not lag behind by a frame.
        EXPECT_EQ(now, UIController::FormatReadout(glm::length(airplane->Speed()) * 9.72f));
        EXPECT_EQ(display->t_airplaneHeigth.Get()->text, UIController::FormatReadout(airplane->RadarHeight() * 11.0f));
    }
    ASSERT_GE(changes.size(), 10u) << "the airplane accelerates along the runway";
    for (std::size_t i = 1; i < changes.size(); ++i) {
        // Gaps between changes have to be whole multiples of 0.3 s. A multiple is allowed because
        // a refresh whose rounded speed is unchanged leaves no trace in the text.
        const float periods = (changes[i] - changes[i - 1]) / 0.3f;
        EXPECT_NEAR(periods, std::round(periods), 1e-3f) << i;
    }
}

class DisplayInTheGameScene : public scenario_test::ScenarioFixture {};

TEST_F(DisplayInTheGameScene, ACompanyFlightFillsTheDisplayAndTheTextManagersShowThePopUps) {
    using Game::Airplane::Controls::Controllers::MainAirplaneControlHelper;
    const auto assets = std::filesystem::path(WINGLINE_SOURCE_DIR) / "assets";
    engine::Physics2D::Setup(engine::Physics2DSettings::Load(assets / "settings" / "Physics2D.json"));
    auto* holder = Make("LaunchFromMenu");
    params = holder->AddComponent<Menu::Settings::GameLoadParams>();
    // The launch record must survive the scene change, because the game scene reads from it which
    // mode and airplane to start.
    runtime->DontDestroyOnLoad(*holder);
    Launch(scenario_test::GameMode::Company, scenario_test::CompanyMode::Base, 1);
    Menu::Settings::GameLoadParams::Settings().airplane = ::Game::Airplane::Params::AirplaneType::BF109;
    std::string error;
    ASSERT_TRUE(engine::SceneManager::LoadSceneNow("Game", &error)) << error;
    // The airplane is not there right after the scene load, so up to 60 frames are allowed, and
    // the loop ends as soon as it is loaded.
    for (int frame = 0; frame < 60 && !MainAirplaneControlHelper::IsLoaded(); ++frame) Step();
    ASSERT_TRUE(MainAirplaneControlHelper::IsLoaded());
    Step(5);

    UIController* display = UIController::Instance();
    ASSERT_NE(display, nullptr);
    EXPECT_EQ(display->gameObject().Path(), "/Canvas/FlightDisplay");
    // The BF109's two machine guns and a cannon fire alone: three read-outs.
    for (std::size_t i = 0; i < display->fireInfos.size(); ++i)
        EXPECT_EQ(display->fireInfos[i].parent.Get()->activeSelf(), i < 3) << i;
    EXPECT_NE(display->fireInfos[0].ammount.Get()->text, "");
    // Searching backwards from position 0 tests whether the text starts with "1x"; the gun's name
    // after it is left open.
    EXPECT_EQ(display->fireInfos[0].type.Get()->text.rfind("1x", 0), 0u) << display->fireInfos[0].type.Get()->text;
    EXPECT_NE(display->bombsCount.Get()->text.find(" x"), std::string::npos);
    EXPECT_NE(engine::GameObject::Find("/Canvas/FlightDisplay/BF109"), nullptr) << "the damage model";
    EXPECT_NE(MainAirplaneControlHelper::Instance()->BaseTextureController(), nullptr);

    // Both calls go through the static seams of the airplane parts, so the pop-ups appear if the
    // scene's text managers have registered themselves there.
    Game::Airplane::Components::PartSources::ShowButtonText("FlapsOn");
    Game::Airplane::Components::PartSources::ShowDamageText("GunDamaged");
    EXPECT_NE(engine::GameObject::Find("/Canvas/ButtonTexts/FlapsOn"), nullptr);
    EXPECT_NE(engine::GameObject::Find("/Canvas/DamageTexts/GunDamaged"), nullptr);
    // The whole start of the scene has to run without a logged error or exception, which also
    // catches broken references in the scene data.
    EXPECT_EQ(log->Count(engine::LogType::Error), 0u);
    EXPECT_EQ(log->Count(engine::LogType::Exception), 0u);
}

}  // namespace
