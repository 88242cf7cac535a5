#include "menu/shell/AndroidBackButton.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/input/Input.h"
#include "engine/platform/Application.h"
#include "engine/ui/Button.h"
#include "tests/support/EngineFixture.h"

namespace {

class AndroidBackButtonTest : public testing_support::EngineFixture {
public:
    /// A back button whose clicks are written to the journal under its name.
    template <typename T = Menu::AndroidBackButton>
    engine::GameObject* MakeBack(const std::string& name, bool active = true) {
        auto* object = Make(name);
        object->SetActive(active);
        auto* button = object->AddComponent<engine::Button>();
        object->AddComponent<T>();
        button->onClick.AddListener([this, name] { journal.push_back(name); });
        return object;
    }
    void PressBack() {
        engine::Input::PressKey(engine::KeyCode::Escape);
        Step(2);  // down in the first frame, up in the second
    }

    std::vector<std::string> journal;
};

TEST_F(AndroidBackButtonTest, TheLastEnabledButtonWinsAndTheEarlierOneTakesOverWhenItIsDisabled) {
    auto* first = MakeBack("first");
    Step();
    auto* second = MakeBack("second");
    Step();
    ASSERT_EQ(Menu::AndroidBackButton::InstanceStack().size(), 2u);

    PressBack();
    EXPECT_EQ(journal, (std::vector<std::string>{"second"}));
    second->SetActive(false);
    PressBack();
    EXPECT_EQ(journal, (std::vector<std::string>{"second", "first"}));
    first->SetActive(false);
    PressBack();
    EXPECT_EQ(journal.size(), 2u);
    EXPECT_TRUE(Menu::AndroidBackButton::InstanceStack().empty());
    Step();
    EXPECT_EQ(journal.size(), 2u) << "no key, no click";
}

// A back click that closes its panel and opens another one (with its own back button, or uncovering an earlier
// one) must not let that button react to the same press.
TEST_F(AndroidBackButtonTest, OnePressClicksOneButton) {
    struct Case {
        const char* name;
        bool earlierUncovered;
    };
    for (const Case& c : {Case{"opens a new back button", false}, Case{"uncovers an earlier one", true}}) {
        SCOPED_TRACE(c.name);
        journal.clear();
        // Awakened first, so it updates before the others in a frame, yet enabled last.
        auto* top = MakeBack("top");
        Step();
        top->SetActive(false);
        auto* earlier = MakeBack("earlier", c.earlierUncovered);
        auto* opened = MakeBack("opened");
        Step();
        opened->SetActive(false);
        top->SetActive(true);
        Step();
        top->GetComponent<engine::Button>()->onClick.AddListener([&] {
            top->SetActive(false);
            opened->SetActive(!c.earlierUncovered);
        });
        PressBack();
        EXPECT_EQ(journal, (std::vector<std::string>{"top"}));
        PressBack();
        EXPECT_EQ(journal, (std::vector<std::string>{"top", c.earlierUncovered ? "earlier" : "opened"}));
        earlier->SetActive(false);
        opened->SetActive(false);
    }
}

TEST_F(AndroidBackButtonTest, TheQuitButtonQuitsTheApplicationWhenClicked) {
    int quits = 0;
    engine::Application::Quitting().Connect([&] { ++quits; });
    auto* quit = MakeBack<Menu::AndroidQuitGameButton>("quit");
    Step();
    auto* button = quit->GetComponent<engine::Button>();
    button->Click();
    button->Click();
    EXPECT_EQ(journal.size(), 2u);
    EXPECT_EQ(quits, 1);
    EXPECT_TRUE(engine::Application::IsQuitRequested());
}

}  // namespace
