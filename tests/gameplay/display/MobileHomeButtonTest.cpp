/*
 * Checks that sending the application to the background acts like a press of the pause button. The
 * component sits on the button's own object and listens to two senders: the application's pause
 * notice and the LockPause event. Once locked it stays off, whatever the state of its object.
 */
#include <gtest/gtest.h>

#include "engine/platform/Application.h"
#include "gameplay/display/MobileHomeButton.h"
#include "tests/gameplay/display/PanelsFixture.h"

namespace {

using namespace panels_test;
using Game::Display::MobileHomeButton;

class MobileHomeButtonTest : public PanelsFixture {
public:
    void SetUp() override {
        PanelsFixture::SetUp();
        button = Make("PauseButton")->AddComponent<engine::Button>();
        home = button->gameObject().AddComponent<MobileHomeButton>();
        // Counts real clicks, so a press has to reach the listeners a player's press would reach.
        button->onClick.AddListener([this] { ++presses; });
        Step();
    }
    engine::Button* button = nullptr;
    MobileHomeButton* home = nullptr;
    int presses = 0;
};

TEST_F(MobileHomeButtonTest, SendingTheApplicationToTheBackgroundPressesTheButton) {
    engine::Application::NotifyPause(true);
    EXPECT_EQ(presses, 1);
    engine::Application::NotifyPause(false);
    EXPECT_EQ(presses, 1) << "coming back presses nothing";
}

TEST_F(MobileHomeButtonTest, AfterAnEndPanelLockedThePauseTheBackgroundPressesNothing) {
    Core::EventManager::RaiseEvent(Core::EventType::LockPause, {});
    EXPECT_FALSE(home->Enabled());
    EXPECT_FALSE(button->gameObject().activeSelf());
    // Separates the lock from visibility: an active object alone must not bring the presses back.
    button->gameObject().SetActive(true);  // shown again by something else: still locked
    engine::Application::NotifyPause(true);
    EXPECT_EQ(presses, 0);
}

TEST_F(MobileHomeButtonTest, ADestroyedButtonNoLongerListens) {
    runtime->Destroy(&button->gameObject());
    // The frame carries out the destruction. After it the button and home pointers must not be
    // used.
    Step();
    // Both senders live on after the component, so a listener left behind would be called on a
    // destroyed object.
    engine::Application::NotifyPause(true);
    Core::EventManager::RaiseEvent(Core::EventType::LockPause, {});
    EXPECT_EQ(presses, 0);
}

}  // namespace
