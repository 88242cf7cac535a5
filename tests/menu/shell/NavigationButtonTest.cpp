/*
 * Checks a button that switches panels and then runs queued actions when clicked. Wiring happens
 * in the start step or through an explicit `Initialize`, so the tests fill the object lists and
 * the queue and then step a frame before clicking. Disposing takes the listeners off again, after
 * which a click has no effect on panels or actions.
 */
#include "menu/shell/NavigationButton.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/ui/Button.h"
#include "tests/support/EngineFixture.h"

namespace {

class NavigationButtonTest : public testing_support::EngineFixture {
public:
    void SetUp() override {
        EngineFixture::SetUp();
        auto* object = Make("Forward");
        button = object->AddComponent<engine::Button>();
        navigation = object->AddComponent<Menu::NavigationButton>();
        from = Make("From");
        to = Make("To");
        to->SetActive(false);
    }

    engine::Button* button = nullptr;
    Menu::NavigationButton* navigation = nullptr;
    engine::GameObject* from = nullptr;
    engine::GameObject* to = nullptr;
};

TEST_F(NavigationButtonTest, AClickAtStartSwitchesPanelsThenRunsQueuedActionsOnEveryClickUntilDispose) {
    navigation->EnableObjects = {engine::MakeRef(to)};
    navigation->DisableObjects = {engine::MakeRef(from)};
    std::vector<std::string> journal;
    // The entry records whether the target panel is already on, which proves that panels are
    // switched before the actions run.
    navigation->EnqueueAction([&] { journal.push_back(std::string("a ") + (to->activeSelf() ? "to" : "-")); });
    navigation->EnqueueAction([&] { journal.push_back("b"); });
    Step();  // the start step wires the button on the same object

    button->Click();
    EXPECT_TRUE(to->activeSelf());
    EXPECT_FALSE(from->activeSelf());
    // The source panel is put back by hand; the second click then runs the same two actions again,
    // in order, because running them does not empty the queue.
    from->SetActive(true);
    button->Click();
    EXPECT_EQ(journal, (std::vector<std::string>{"a to", "b", "a to", "b"}));

    navigation->Dispose();
    from->SetActive(true);
    button->Click();
    EXPECT_TRUE(from->activeSelf()) << "a disposed button no longer switches panels";
    EXPECT_EQ(journal.size(), 4u);
}

TEST_F(NavigationButtonTest, AnObjectInBothListsEndsInactive) {
    navigation->EnableObjects = {engine::MakeRef(to)};
    navigation->DisableObjects = {engine::MakeRef(to)};
    Step();
    // The panel is switched on by hand first, so ending inactive is the work of the click. With
    // the object in both lists, disabling has the last word.
    to->SetActive(true);
    button->Click();
    EXPECT_FALSE(to->activeSelf());
}

TEST_F(NavigationButtonTest, EachInitializeAddsAListenerAndDisposeRemovesThemAll) {
    // This has to be cleared before the first step, since that step would otherwise wire the
    // button.
    navigation->initializeAtStart = false;
    int runs = 0;
    navigation->EnqueueAction([&] { ++runs; });
    Step();
    button->Click();
    EXPECT_EQ(runs, 0) << "not wired without initializeAtStart";

    navigation->Initialize();
    // Calling it twice is deliberate: listeners add up, so a single click runs the one queued
    // action twice. Callers that want one run per click must initialize once.
    navigation->Initialize();
    button->Click();
    EXPECT_EQ(runs, 2);

    navigation->Dispose();
    button->Click();
    EXPECT_EQ(runs, 2);
    // One `Dispose` removes both listeners, so calls need not be paired with `Initialize`.
    EXPECT_EQ(button->onClick.GetListenerCount(), 0u);
}

TEST_F(NavigationButtonTest, ASubclassOverrideRunsOnClick) {
    struct Counting : Menu::NavigationButton {
        int clicks = 0;
        void Invoke() override {
            ++clicks;
            // The base call does the panel switching; an override that leaves it out would count
            // the click but leave `to` hidden.
            NavigationButton::Invoke();
        }
    };
    auto* object = Make("Sub");
    auto* widget = object->AddComponent<engine::Button>();
    auto* sub = object->AddComponent<Counting>();
    sub->EnableObjects = {engine::MakeRef(to)};
    Step();
    widget->Click();
    EXPECT_EQ(sub->clicks, 1);
    EXPECT_TRUE(to->activeSelf());
}

TEST_F(NavigationButtonTest, AMissingButtonIsLoggedWithTheObjectPath) {
    auto* bare = Make("Bare")->AddComponent<Menu::NavigationButton>();
    (void)bare;
    // The missing button is noticed in the start step, which reports it as an error log entry and
    // does not throw.
    Step();
    EXPECT_TRUE(log->Contains(engine::LogType::Error, "NavigationButton: no button on") && log->Contains(engine::LogType::Error, "Bare"));
}

}  // namespace
