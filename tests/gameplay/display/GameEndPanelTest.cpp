/*
 * Checks the order of steps when an end panel opens and when its return button is pressed. The
 * panel's hooks, the actions passed to it and the fixture's records of pause lock, save and scene
 * load all go into one journal. Comparing whole journals therefore checks order and number at
 * once. The save has to come after the actions and hooks, so that what they change is stored, and
 * before the next scene loads.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "gameplay/display/GameEndPanel.h"
#include "tests/gameplay/display/PanelsFixture.h"

namespace {

using namespace panels_test;
using Game::Display::GameEndPanel;
using Game::Display::PanelArgs;
using Game::Modes::GameEndAction;

// Writes its hooks into the fixture's journal.
class JournalPanel : public GameEndPanel {
public:
    // Not owned. It must be set before the panel opens, because the hooks write through it without
    // a check.
    std::vector<std::string>* journal = nullptr;
    bool throwBeforeOpen = false;

protected:
    void BeforePageOpenedInternal(const PanelArgs&) override {
        // Notes whether the panel is active at this moment, which shows that filling happens
        // before the player sees the page.
        journal->push_back(std::string("before hook, shown ") + (gameObject().activeSelf() ? "yes" : "no"));
        if (throwBeforeOpen) throw std::runtime_error("scene built wrongly");
    }
    void AfterPageOpenedInternal(const PanelArgs&) override {
        journal->push_back(std::string("after hook, shown ") + (gameObject().activeSelf() ? "yes" : "no"));
    }
    void BeforeMenuLoadedInternal(const PanelArgs&) override { journal->push_back("leave hook"); }
};

class GameEndPanelTest : public PanelsFixture {
public:
    void SetUp() override {
        PanelsFixture::SetUp();
        panel = MakeHidden("Panel")->AddComponent<JournalPanel>();
        panel->journal = &journal;
        panel->returnButton = MakeButton("Return", &panel->gameObject());
    }
    GameEndAction Note(const std::string& text) {
        // The text is copied into the action, as the caller's string is gone by the time it runs.
        // The fixture is held by pointer and must outlive it.
        return [this, text] { journal.push_back(text); };
    }
    PanelArgs FullArgs(SceneOrder scene = SceneOrder::Menu) {
        // The actions are named after their index in the list: 0 is the success flag, 1 the scene,
        // and 2 to 4 the actions.
        return {true, scene, Note("action 2"), Note("action 3"), Note("action 4")};
    }

    JournalPanel* panel = nullptr;
};

TEST_F(GameEndPanelTest, OpeningLocksThePauseFillsShowsThenSavesOnce) {
    panel->ShowPanel(FullArgs());
    EXPECT_EQ(journal, (std::vector<std::string>{"lock", "action 2", "before hook, shown no", "action 3",
                                                 "after hook, shown yes", "save"}));
    EXPECT_TRUE(panel->gameObject().activeSelf());
    EXPECT_TRUE(loadedScenes.empty());
}

TEST_F(GameEndPanelTest, TheReturnButtonHidesItselfAndLeavesThroughTheActionThatSavesLast) {
    panel->ShowPanel(FullArgs(SceneOrder::Game));
    // Drops the opening steps, so the list below holds just those of leaving.
    journal.clear();
    panel->returnButton.button.Get()->Click();
    EXPECT_FALSE(IsShown(panel->returnButton));
    // The scene is loaded by its number: Game is 1 here, while Menu gives 0 in the next test.
    EXPECT_EQ(journal, (std::vector<std::string>{"action 4", "leave hook", "save", "load 1"}));
    // Hidden, it cannot be pressed a second time.
    panel->returnButton.button.Get()->Click();
    EXPECT_EQ(loadedScenes, std::vector<int>{1});
}

TEST_F(GameEndPanelTest, ShortOrEmptyArgumentListsMeanNoActions) {
    // The air-defence scene passes three elements; empty actions stand for none.
    for (const PanelArgs& args : {PanelArgs{false, SceneOrder::Menu, Note("action 2")},
                                  PanelArgs{false, SceneOrder::Menu, GameEndAction{}, GameEndAction{}}}) {
        journal.clear();
        panel->ShowPanel(args);
        panel->returnButton.button.Get()->Click();
        const bool ran4 = std::find(journal.begin(), journal.end(), "action 4") != journal.end();
        EXPECT_FALSE(ran4);
        EXPECT_EQ(journal.back(), "load 0");
        // The click hid the button, and a hidden button ignores clicks, so the next round needs it
        // shown again.
        panel->returnButton.SetActive(true);
    }
}

TEST_F(GameEndPanelTest, AFillThatFailsLeavesThePanelClosedAndUnsaved) {
    panel->throwBeforeOpen = true;
    // The exception reaches the caller. It is thrown before the panel is shown, and the save comes
    // later still, so neither happens.
    EXPECT_THROW(panel->ShowPanel(FullArgs()), std::runtime_error);
    EXPECT_FALSE(panel->gameObject().activeSelf());
    EXPECT_EQ(std::count(journal.begin(), journal.end(), "save"), 0);
}

TEST_F(GameEndPanelTest, MalformedArgumentsAreClearErrors) {
    // The arguments are an untyped list, so both ways to get it wrong are tried: an element
    // missing, and an element of another type, such as the number 1 where a bool or a scene
    // belongs.
    EXPECT_THROW(GameEndPanel::Success({}), std::invalid_argument);
    EXPECT_THROW(GameEndPanel::Success({1}), std::invalid_argument);
    EXPECT_THROW(GameEndPanel::SceneToLoad({true}), std::invalid_argument);
    EXPECT_THROW(GameEndPanel::SceneToLoad({true, 1}), std::invalid_argument);
}

}  // namespace
