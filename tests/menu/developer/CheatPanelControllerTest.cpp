/*
 * Types codes into the cheat panel and checks which settings panel opens. The fixture maps two
 * codes to two inactive objects, and CheckCode compares the input field's text with them: a match
 * switches the mapped object on and the cheat panel off, while other input leaves the three
 * objects as they were.
 */
#include "menu/developer/CheatPanelController.h"

#include <gtest/gtest.h>

#include <string>

#include "tests/support/EngineFixture.h"

namespace {
using Menu::UI::Panels::Developer::CheatPanelController;

class CheatPanelControllerTest : public testing_support::EngineFixture {
public:
    void SetUp() override {
        EngineFixture::SetUp();
        panelObject = Make("Cheats");
        cheats = panelObject->AddComponent<CheatPanelController>();
        field = Make("Code", panelObject)->AddComponent<engine::InputField>();
        cheats->codeInputField = field;
        developer = Make("Developer");
        developer->SetActive(false);
        other = Make("Other");
        other->SetActive(false);
        cheats->cheatSettingsPanels = {{"dev-4471", developer}, {"other code", other}};
        Step();
    }
    engine::GameObject* panelObject = nullptr;
    CheatPanelController* cheats = nullptr;
    engine::InputField* field = nullptr;
    engine::GameObject* developer = nullptr;
    engine::GameObject* other = nullptr;
};

TEST_F(CheatPanelControllerTest, OnlyTheExactCodeOpensItsPanel) {
    struct Case {
        const char* input;
        bool developerOpen;
        bool otherOpen;
    };
    // The near misses are a missing last character, other letter case and a leading space; none is
    // trimmed or folded into a match. Empty and blank input match nothing either.
    const Case cases[] = {
        {"", false, false},         {"   ", false, false},      {"\t\n", false, false},
        {"dev-447", false, false},  {"DEV-4471", false, false}, {" dev-4471", false, false},
        {"dev-4471", true, false},  {"other code", false, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string("'") + c.input + "'");
        // A matching code closes this panel and opens its target, so the three are reset before
        // the next case.
        panelObject->SetActive(true);
        developer->SetActive(false);
        other->SetActive(false);
        field->set_text(c.input);
        cheats->CheckCode();
        EXPECT_EQ(developer->activeSelf(), c.developerOpen);
        EXPECT_EQ(other->activeSelf(), c.otherOpen);
        EXPECT_EQ(panelObject->activeSelf(), !(c.developerOpen || c.otherOpen));
    }
}

}  // namespace
