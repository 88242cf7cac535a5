/*
 * Checks the value widgets (slider, toggle, dropdown and input field), loading their fields from
 * JSON, and the text dump and click-by-path driver. The common rule is that a listener hears of a
 * value only when it really changes, after clamping or rounding, and that silent setters and
 * loading tell it nothing. Most tests set properties directly; those that tap need a Box, whose
 * image can be hit.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>
#include <nlohmann/json.hpp>

#include "engine/ui/Button.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "engine/driver/UiDriver.h"
#include "tests/engine/ui/UiTestSupport.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/FieldCodec.h"

namespace {
using namespace engine;
using ui_test::UiFixture;

TEST_F(UiFixture, SliderNotifiesOnlyRealChanges) {
    struct Case {
        const char* name;
        float min, max;
        bool whole;
        float start, set;
        float expected;
        bool notified;
    };
    const std::vector<Case> cases{
        {"a change", 0, 1, false, 0.25f, 0.5f, 0.5f, true},
        {"the same value", 0, 1, false, 0.5f, 0.5f, 0.5f, false},
        {"clamped to the top", 0, 1, false, 0.5f, 7.0f, 1.0f, true},
        {"clamped to where it is", 0, 1, false, 1.0f, 7.0f, 1.0f, false},
        {"clamped to the bottom of a volume range", 0.0001f, 1, false, 0.5f, 0.0f, 0.0001f, true},
        {"rounded to a whole number", 0, 10, true, 3.0f, 3.4f, 3.0f, false},
        {"rounded to another whole number", 0, 10, true, 3.0f, 3.6f, 4.0f, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto* slider = Make("Slider")->AddComponent<Slider>();
        // The range comes before the start value, which would otherwise be clamped to the range in
        // force; a start of 3 needs the maximum of 10.
        slider->set_minValue(c.min);
        slider->set_maxValue(c.max);
        slider->set_wholeNumbers(c.whole);
        slider->SetValueWithoutNotify(c.start);
        std::vector<float> seen;
        slider->onValueChanged.AddListener([&](float v) { seen.push_back(v); });
        slider->set_value(c.set);
        EXPECT_FLOAT_EQ(slider->value(), c.expected);
        // Listeners receive the value as stored, not the one asked for.
        EXPECT_EQ(seen, c.notified ? std::vector<float>{c.expected} : std::vector<float>{});
        // Silent setting never notifies, whatever it changes.
        seen.clear();
        slider->SetValueWithoutNotify(c.min);
        // Minimum and maximum differ, so at least one of these two calls does change the value,
        // and the silence is not due to equal values.
        slider->SetValueWithoutNotify(c.max);
        EXPECT_TRUE(seen.empty());
    }
}

TEST_F(UiFixture, SliderRangeChangeReclampsAndDragSetsTheValue) {
    auto* object = Box("Slider", nullptr, {0, 0}, {200, 20});
    auto* slider = object->AddComponent<Slider>();
    slider->set_value(0.8f);
    std::vector<float> seen;
    slider->onValueChanged.AddListener([&](float v) { seen.push_back(v); });
    // 0.8 is pulled down to 0.5, and since that changes the value the listener is told, although
    // only the range was set.
    slider->set_maxValue(0.5f);  // the value no longer fits
    EXPECT_EQ(seen, std::vector<float>{0.5f});

    // A press at three quarters of the slider's width.
    slider->set_maxValue(1.0f);
    seen.clear();
    // The slider is 200 wide around x 400, so it starts at 300 and (450 - 300) / 200 = 0.75. Press
    // and release together notify once.
    Tap({400.0f + 50.0f, 300.0f});
    EXPECT_EQ(seen, std::vector<float>{0.75f});
}

TEST_F(UiFixture, ToggleNotifiesOnChangesAndClicksOnlyWhenUsable) {
    auto* object = Box("Toggle", nullptr);
    auto* toggle = object->AddComponent<Toggle>();
    auto* check = Box("Check", object)->GetComponent<Image>();
    // The check mark covers the whole toggle, so it is taken out of raycasts to let taps reach the
    // toggle's own image.
    check->raycastTarget = false;
    toggle->graphic = check;
    std::vector<bool> seen;
    toggle->onValueChanged.AddListener([&](bool v) { seen.push_back(v); });

    toggle->set_isOn(false);  // already off
    // Silent for listeners only: the check mark still follows, as its alpha of 1 shows.
    toggle->SetIsOnWithoutNotify(true);
    EXPECT_TRUE(toggle->isOn());
    EXPECT_FLOAT_EQ(check->canvasAlpha(), 1.0f);
    EXPECT_TRUE(seen.empty());

    // The toggle was switched on silently, so this click turns it off and the listener's first
    // value is false.
    Tap({400, 300});
    EXPECT_EQ(seen, std::vector<bool>{false});
    EXPECT_FLOAT_EQ(check->canvasAlpha(), 0.0f);

    toggle->interactable = false;
    // The tap lands on the same spot, but neither the state nor the listener's list changes.
    Tap({400, 300});
    EXPECT_EQ(seen, std::vector<bool>{false});
    EXPECT_FALSE(toggle->isOn());
}

TEST_F(UiFixture, DropdownClampsShowsAndNotifiesOnChange) {
    auto* dropdown = Make("Dropdown")->AddComponent<Dropdown>();
    auto* caption = Make("Caption")->AddComponent<Text>();
    dropdown->captionText = caption;
    std::vector<int> seen;
    dropdown->onValueChanged.AddListener([&](int v) { seen.push_back(v); });

    // With an empty list there is no valid index, so the value stays 0 and nothing is sent.
    dropdown->set_value(2);  // no options yet: ignored
    EXPECT_EQ(dropdown->value(), 0);
    dropdown->AddOptions(std::vector<std::string>{"Company", "AirFight", "FreeFlight"});
    EXPECT_EQ(caption->text, "Company");
    // Three options make 2 the last index, so 7 is stored and reported as 2.
    dropdown->set_value(7);
    dropdown->set_value(9);  // clamps to where it already is
    EXPECT_EQ(seen, std::vector<int>{2});
    EXPECT_EQ(caption->text, "FreeFlight");
    dropdown->SetValueWithoutNotify(1);
    EXPECT_EQ(caption->text, "AirFight");

    // The value falls from 1 back to 0 and the caption empties, both without a notification.
    dropdown->ClearOptions();
    EXPECT_EQ(dropdown->value(), 0);
    EXPECT_EQ(caption->text, "");
    EXPECT_EQ(seen, std::vector<int>{2});
}

TEST_F(UiFixture, InputFieldCutsAtTheLimitAndEndsEditing) {
    auto* field = Make("Code")->AddComponent<InputField>();
    field->characterLimit = 5;
    std::vector<std::string> changed, ended;
    field->onValueChanged.AddListener([&](const std::string& t) { changed.push_back(t); });
    field->onEndEdit.AddListener([&](const std::string& t) { ended.push_back(t); });

    field->EnterText("h\xC3\xA9llo world");  // never cut inside the two-byte letter
    // The limit counts bytes: the accented letter takes two, so these four letters fill all 5.
    EXPECT_EQ(field->text(), "h\xC3\xA9ll");
    EXPECT_EQ(changed, std::vector<std::string>{"h\xC3\xA9ll"});
    // EnterText acts as a whole edit: one change with the text already cut, then one end of
    // editing, which also leaves the field without focus.
    EXPECT_EQ(ended, std::vector<std::string>{"h\xC3\xA9ll"});
    field->SetTextWithoutNotify("abc");
    EXPECT_EQ(changed.size(), 1u);
    EXPECT_FALSE(field->isFocused());
}

TEST_F(UiFixture, DesignerFieldsLoadWithoutNotifying) {
    auto* slider = Make("Volume")->AddComponent<Slider>();
    auto* toggle = Make("Aim")->AddComponent<Toggle>();
    int notified = 0;
    slider->onValueChanged.AddListener([&](float) { ++notified; });
    toggle->onValueChanged.AddListener([&](bool) { ++notified; });
    ReadContext context("test.json");
    // The value 0 lies below the minValue loaded with it, so it ends up as 0.0001, again without a
    // notification.
    ReadFields(Slider::WlRecord(), slider,
               Json::parse(R"({"minValue": 0.0001, "maxValue": 1, "value": 0, "interactable": false})"), context);
    ReadFields(Toggle::WlRecord(), toggle, Json::parse(R"({"isOn": true})"), context);
    EXPECT_FLOAT_EQ(slider->value(), 0.0001f);
    EXPECT_FALSE(slider->interactable);
    EXPECT_TRUE(toggle->isOn());
    EXPECT_EQ(notified, 0);

    // Scene data refers to components by these registered names, and to the transform type by its
    // kind, "rect".
    ASSERT_NE(ComponentRegistry::Find("engine::Slider"), nullptr);
    const auto* rect = ComponentRegistry::FindTransformKind("rect");
    ASSERT_NE(rect, nullptr);
    EXPECT_EQ(rect->name, "engine::RectTransform");
}

TEST_F(UiFixture, DumpListsTheActiveUiAndClicksGoByPath) {
    auto* play = Box("Play", nullptr, {0, 100});
    auto* button = play->AddComponent<Button>();
    auto* label = RectTransform::CreateObject("Label", play)->AddComponent<Text>();
    // The quotes check that the dump escapes text, which keeps each object's entry on one readable
    // line.
    label->text = "Play \"now\"";
    int clicks = 0;
    button->onClick.AddListener([&] { ++clicks; });
    auto* hidden = Box("Hidden", nullptr);
    hidden->AddComponent<Button>();
    hidden->SetActive(false);

    // Each line holds the object's path and its widget type; the button's line also shows the text
    // of its child label.
    const std::string dump = DumpUi();
    EXPECT_NE(dump.find("/Canvas Canvas\n"), std::string::npos) << dump;
    EXPECT_NE(dump.find("/Canvas/Play Button interactable=true text=\"Play \\\"now\\\"\"\n"), std::string::npos)
        << dump;
    EXPECT_EQ(dump.find("Hidden"), std::string::npos) << dump;

    EXPECT_TRUE(ClickUiObject("/Canvas/Play/Label"));  // a label clicks its button
    EXPECT_EQ(clicks, 1);
    button->interactable = false;
    // False means that no click was made, here because the button is not interactable and below
    // because the object is inactive.
    EXPECT_FALSE(ClickUiObject("/Canvas/Play"));
    EXPECT_FALSE(ClickUiObject("/Canvas/Hidden"));
    EXPECT_EQ(clicks, 1);
    EXPECT_NE(DumpUi().find("/Canvas/Play Button interactable=false"), std::string::npos);
}

}  // namespace
