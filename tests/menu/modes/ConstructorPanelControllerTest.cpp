/*
 * Drives the constructor editor, where sliders shift and turn a wing and a rudder picture, and
 * checks what reaches the saved record and the launch record. Open builds a panel and starts it,
 * which loads the saved set-ups into the sliders; moving a slider leaves the record alone until
 * Apply or the start button writes it. Offsets are stored as fractions of a slider's range while
 * angles are stored as they are, so the tests deal with both units. The last test goes through a
 * loaded menu scene instead of a hand-built panel.
 */
#include "menu/modes/ConstructorPanelController.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>

#include "engine/platform/Log.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "tests/menu/MenuSceneFixture.h"
#include "tests/menu/modes/ModesFixture.h"

namespace {
using Game::Params::GameMode;
using Menu::Settings::StoryMode;
using Menu::UI::Modes::ConstructorPanelController;
using Menu::UI::Modes::UiWingSettings;
using Settings::Game::Models::WingSetUpData;

struct Range {
    float min = -50.0f;
    float max = 50.0f;
};

/// Slider ranges of one surface.
struct SurfaceRanges {
    // The default widths of 100 and 40 keep stored fractions easy to check: X at -25 is stored as
    // -0.25 and Y at 10 as 0.25.
    Range x{-50.0f, 50.0f};
    Range y{-20.0f, 20.0f};
    Range angle{-30.0f, 30.0f};
};

class ConstructorPanelControllerTest : public menu_testing::ModesFixture {
public:
    void SetUp() override {
        ModesFixture::SetUp();
        Use({});
    }

    engine::Slider* MakeSlider(const std::string& name, engine::GameObject* parent, Range range) {
        auto* slider = Make(name, parent)->AddComponent<engine::Slider>();
        slider->set_minValue(range.min);
        slider->set_maxValue(range.max);
        return slider;
    }
    void Fill(UiWingSettings& editor, const std::string& name, engine::GameObject* parent, glm::vec2 start,
              SurfaceRanges ranges) {
        auto* picture = engine::RectTransform::Of(*engine::RectTransform::CreateObject(name + "Picture", parent));
        // This is the position that slider offsets are added to, so it has to be in place before
        // the panel is switched on.
        picture->set_anchoredPosition(start);
        editor.transform = picture;
        editor.sliderX = MakeSlider(name + "X", parent, ranges.x);
        editor.sliderY = MakeSlider(name + "Y", parent, ranges.y);
        editor.sliderAngle = MakeSlider(name + "Angle", parent, ranges.angle);
    }
    /// An editor panel with a wing picture at (100, 40) and a rudder picture at (-200, 60), started.
    ConstructorPanelController* Open(SurfaceRanges wing = {}, SurfaceRanges rudder = {}) {
        panelObject = Make("Constructor");
        // The panel is off while its references are filled in, because switching it on and
        // starting it puts the record into the sliders and so needs them.
        panelObject->SetActive(false);
        loading = Make("Loading");
        loading->SetActive(false);
        auto* panel = panelObject->AddComponent<ConstructorPanelController>();
        Fill(panel->uiWingSettings, "Wing", panelObject, {100.0f, 40.0f}, wing);
        Fill(panel->uiRudderSettings, "Rudder", panelObject, {-200.0f, 60.0f}, rudder);
        // The wing keeps the default type. The two surfaces differ in base angle, 8.71 for the
        // wing against 0 for the rudder, and in record index, 0 against 1.
        panel->uiRudderSettings.type = UiWingSettings::WingType::Rudder;
        panel->btnClear = Make("Clear", panelObject)->AddComponent<engine::Button>();
        panel->btnStart = Make("Start", panelObject)->AddComponent<engine::Button>();
        panel->LoadingObject = loading;
        panelObject->SetActive(true);
        Step();
        return panel;
    }
    Settings::Game::Models::ConstructorModeInfo& Record() { return record->gameModeInfos.constructorModeInfo; }
    static engine::RectTransform& Picture(UiWingSettings& editor) { return *editor.transform.Get(); }

    // These two belong to the latest Open; another call points them at a new panel and a new
    // loading window.
    engine::GameObject* panelObject = nullptr;
    engine::GameObject* loading = nullptr;
};

// The offset is compared in the unit of the set-up passed in: fractions of the range for the
// record and NewSettings, slider units for LastSettings.
void ExpectSetUp(const WingSetUpData& actual, glm::vec2 offset, float angle) {
    EXPECT_FLOAT_EQ(actual.DeltaPosition().x, offset.x);
    EXPECT_FLOAT_EQ(actual.DeltaPosition().y, offset.y);
    EXPECT_FLOAT_EQ(actual.Euler(), angle);
}

TEST_F(ConstructorPanelControllerTest, AFreshRecordShowsBothBaseSetUpsAtTheStartPositions) {
    auto* panel = Open();
    auto& wing = panel->uiWingSettings;
    auto& rudder = panel->uiRudderSettings;
    // Nothing was saved, so the angles are the base ones. The base offsets are zero, which leaves
    // both pictures exactly where Open put them.
    EXPECT_FLOAT_EQ(wing.sliderAngle->value(), 8.71f);
    EXPECT_FLOAT_EQ(rudder.sliderAngle->value(), 0.0f);
    EXPECT_EQ(Picture(wing).anchoredPosition(), glm::vec2(100.0f, 40.0f));
    EXPECT_EQ(Picture(rudder).anchoredPosition(), glm::vec2(-200.0f, 60.0f));
    EXPECT_NEAR(Picture(wing).localEulerAngles().z, 8.71f, 1e-3f);
    EXPECT_EQ(log->Count(engine::LogType::Error), 0u);
}

TEST_F(ConstructorPanelControllerTest, SlidersMoveAndTurnThePictureFromItsStartPosition) {
    auto* panel = Open();
    auto& wing = panel->uiWingSettings;
    wing.sliderX->set_value(25.0f);
    wing.sliderY->set_value(-5.0f);
    wing.sliderAngle->set_value(-12.0f);
    EXPECT_EQ(Picture(wing).anchoredPosition(), glm::vec2(125.0f, 35.0f));
    // Euler angles are read back in the range from 0 to 360, so a turn of -12 degrees appears as
    // 348.
    EXPECT_NEAR(Picture(wing).localEulerAngles().z, 360.0f - 12.0f, 1e-3f);
    // A second move counts from the start position and not from the last one: 100 - 10 gives 90,
    // whereas adding to the current 125 would give 115.
    wing.sliderX->set_value(-10.0f);
    EXPECT_EQ(Picture(wing).anchoredPosition(), glm::vec2(90.0f, 35.0f));
}

TEST_F(ConstructorPanelControllerTest, NewSettingsStoreFractionsOfTheRangeAndLastSettingsRestoreTheSliders) {
    struct Case {
        const char* name;
        SurfaceRanges ranges;
        glm::vec2 values;
        float angle;
        glm::vec2 stored;
    };
    // The stored fraction is the slider value divided by the width of the range, without
    // subtracting the minimum. On the symmetric ranges 25 / 100 is 0.25 and -5 / 40 is -0.125; on
    // the one-sided ones 50 / 200 is 0.25 and 30 / 40 is 0.75. A zero offset is therefore stored
    // as 0 whatever the limits are.
    const Case cases[] = {
        {"symmetric", {{-50, 50}, {-20, 20}, {-30, 30}}, {25, -5}, 12.5f, {0.25f, -0.125f}},
        {"one-sided", {{0, 200}, {-10, 30}, {0, 20}}, {50, 30}, 20.0f, {0.25f, 0.75f}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case begins from default progress, so the one-sided panel does not open on the
        // fractions the symmetric case stored.
        Use({});
        auto* panel = Open(c.ranges, c.ranges);
        auto& wing = panel->uiWingSettings;
        wing.sliderX->set_value(c.values.x);
        wing.sliderY->set_value(c.values.y);
        wing.sliderAngle->set_value(c.angle);
        ExpectSetUp(wing.NewSettings(), c.stored, c.angle);

        panel->Apply();
        ExpectSetUp(Record().GetWingData(0), c.stored, c.angle);

        // The second panel has new sliders and shares only the record with the first, so matching
        // values must have come from the stored fractions: 0.25 of a width of 100 is 25 again.
        auto* again = Open(c.ranges, c.ranges);
        EXPECT_FLOAT_EQ(again->uiWingSettings.sliderX->value(), c.values.x);
        EXPECT_FLOAT_EQ(again->uiWingSettings.sliderY->value(), c.values.y);
        EXPECT_FLOAT_EQ(again->uiWingSettings.sliderAngle->value(), c.angle);
        // LastSettings answers in slider units, so it is compared with the slider values and not
        // with the stored fractions.
        ExpectSetUp(again->uiWingSettings.LastSettings(), c.values, c.angle);
    }
}

TEST_F(ConstructorPanelControllerTest, OpeningAndMovingWithoutStartLeavesTheRecord) {
    Record().SetWingData(0, {0.1f, -0.2f}, 5.0f);
    Record().SetWingData(1, {-0.3f, 0.4f}, -7.0f);
    // Repeated visits would expose a set-up that is written back on opening or closing and drifts
    // a little each time. Both surfaces are changed, one by offset and one by angle, before the
    // panel closes.
    for (int i = 0; i < 3; ++i) {
        auto* panel = Open();
        panel->uiWingSettings.sliderX->set_value(40.0f);
        panel->uiRudderSettings.sliderAngle->set_value(20.0f);
        (void)panel->uiWingSettings.LastSettings();
        panelObject->SetActive(false);
    }
    ExpectSetUp(Record().GetWingData(0), {0.1f, -0.2f}, 5.0f);
    ExpectSetUp(Record().GetWingData(1), {-0.3f, 0.4f}, -7.0f);
}

TEST_F(ConstructorPanelControllerTest, ClearFollowedByStartStoresBothBaseSetUps) {
    Record().SetWingData(0, {0.1f, -0.2f}, 5.0f);
    Record().SetWingData(1, {-0.3f, 0.4f}, -7.0f);
    auto* panel = Open();
    // Shows that the saved rudder was loaded, so the clear that follows really has something to
    // discard.
    EXPECT_FLOAT_EQ(panel->uiRudderSettings.sliderAngle->value(), -7.0f);
    panel->btnClear->Click();
    EXPECT_EQ(Picture(panel->uiWingSettings).anchoredPosition(), glm::vec2(100.0f, 40.0f));
    panel->btnStart->Click();
    // Clear resets the editor and the start button then stores it. The saved angles 5 and -7 give
    // way to the base angles 8.71 and 0, with zero offsets.
    ExpectSetUp(Record().GetWingData(0), {0.0f, 0.0f}, 8.71f);
    ExpectSetUp(Record().GetWingData(1), {0.0f, 0.0f}, 0.0f);
}

TEST_F(ConstructorPanelControllerTest, StartLaunchesAConstructorFlightCarryingTheNewSetUps) {
    // Not a developer: the launch takes a wing set-up only once its game mode is the constructor's.
    ASSERT_FALSE(Menu::Settings::GameSettings::IsDeveloper());
    // The launch begins in another mode, so the wing data can only arrive if the start switches to
    // the constructor before handing it over.
    Launch().SetGameMode(GameMode::Company);
    Launch().SetAirplane(Game::Airplane::Params::AirplaneType::FW190);
    auto* panel = Open();
    panel->uiWingSettings.sliderX->set_value(-25.0f);
    panel->uiRudderSettings.sliderY->set_value(10.0f);
    panel->uiRudderSettings.sliderAngle->set_value(15.0f);

    panel->btnStart->Click();
    EXPECT_EQ(Launch().GetGameMode(), GameMode::Constructor);
    EXPECT_EQ(Launch().GetStoryMode(), StoryMode::Empty());
    EXPECT_EQ(Launch().GetAirplane(), Game::Airplane::Params::AirplaneType::FW190);
    // Untouched sliders are carried along as well: the wing has X at -25 / 100 and keeps its base
    // angle, while the rudder has Y at 10 / 40 and the angle 15.
    ExpectSetUp(Launch().GetWingsPairData().GetWingData(0), {-0.25f, 0.0f}, 8.71f);
    ExpectSetUp(Launch().GetWingsPairData().GetWingData(1), {0.0f, 0.25f}, 15.0f);
    // The flags were refreshed for the constructor: all off.
    for (bool flag : Launch().Modifiers().values) EXPECT_FALSE(flag);
    EXPECT_TRUE(loading->activeSelf());
    EXPECT_FALSE(panelObject->activeSelf());
}

TEST_F(ConstructorPanelControllerTest, ASliderWithoutARangeIsAnErrorAtStartAndNothingIsStored) {
    Launch().SetGameMode(GameMode::Free);
    // Equal limits of 7 leave the rudder's Y slider with a width of zero, and a fraction of that
    // width cannot be computed.
    auto* panel = Open({}, {{-50, 50}, {7, 7}, {-30, 30}});
    EXPECT_TRUE(log->Contains(engine::LogType::Error, "uiRudderSettings.sliderY has no range"));
    EXPECT_FALSE(panel->btnStart->interactable);

    // Apply is called directly because the disabled button would not lead there, so its own
    // refusal is tested too.
    panel->Apply();
    EXPECT_TRUE(log->Contains(engine::LogType::Error, "nothing is stored or started"));
    // The wing's sliders are usable, yet its entry is checked as well: one bad slider must stop
    // the whole start, including the mode change and the loading window.
    ExpectSetUp(Record().GetWingData(0), {0.0f, 0.0f}, 8.71f);
    EXPECT_EQ(Launch().GetGameMode(), GameMode::Free);
    EXPECT_FALSE(loading->activeSelf());
    EXPECT_TRUE(panelObject->activeSelf());
    // Dividing by the zero width would give infinity or NaN, and either one would stay in the
    // saved record.
    for (const float v : {Record().GetWingData(1).DeltaPosition().x, Record().GetWingData(1).DeltaPosition().y})
        EXPECT_TRUE(std::isfinite(v));
}

TEST_F(ConstructorPanelControllerTest, ASavedSetUpThatIsNotANumberShowsTheBaseSetUp) {
    // Only X is NaN, but the whole set-up is rejected: the valid angle 3 is dropped as well and
    // the slider shows 8.71.
    Record().SetWingData(0, {std::numeric_limits<float>::quiet_NaN(), 0.0f}, 3.0f);
    auto* panel = Open();
    EXPECT_TRUE(log->Contains(engine::LogType::Error, "saved wing set-up is not a number"));
    EXPECT_FLOAT_EQ(panel->uiWingSettings.sliderAngle->value(), 8.71f);
    EXPECT_FLOAT_EQ(panel->uiWingSettings.sliderX->value(), 0.0f);
    // Applying from the base set-up replaces the NaN in the record, so the next opening starts
    // from a number.
    panel->Apply();
    EXPECT_TRUE(std::isfinite(Record().GetWingData(0).DeltaPosition().x));
}

// Its start button is not the only way out: a player who opened the editor by mistake goes back to the modes.
using ConstructorInTheMenuTest = menu_testing::MenuSceneFixture;

TEST_F(ConstructorInTheMenuTest, TheBackKeyReturnsToTheModeSelectionWithoutALaunch) {
    LoadMenu(Menu::Settings::MenuLoadParams::MenuLoadPoint::Constructor);
    ASSERT_TRUE(Shown("/Canvas/ConstructorRoot/Constructor"));
    // The check covers the root and not just the panel inside it, since a root left on would still
    // be shown with the mode selection.
    PressBack();
    EXPECT_FALSE(Shown("/Canvas/ConstructorRoot"));
    EXPECT_TRUE(Shown("/Canvas/ModeSelect"));
    EXPECT_FALSE(Shown("/Canvas/LoadWindow"));  // nothing was launched
}

}  // namespace
