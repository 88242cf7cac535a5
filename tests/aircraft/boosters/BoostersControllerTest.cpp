/*
 * Checks how a map of taken boosters becomes a set of button actions. The fixture puts recorders
 * in place of the real sources: the button setter stores each action in `buttons`, while rockets
 * and time freeze append to `log`. The reactive booster is a real component whose effect is read
 * from its static factor. The tests hand the controller a map and then press buttons by calling
 * the stored actions.
 */
#include "aircraft/boosters/BoostersController.h"

#include <gtest/gtest.h>

#include <map>
#include <string>

#include "aircraft/boosters/BoosterSources.h"
#include "tests/support/EngineFixture.h"

namespace {

using Game::Boosters::BoosterSources;
using Game::Boosters::BoostersController;
using Game::Boosters::ReactiveForceBooster;
using Game::Boosters::Utils::BoosterTypes;

class BoostersControllerTest : public testing_support::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        auto* airplane = Make("Airplane");
        controller = Make("Boosters", airplane)->AddComponent<BoostersController>();
        auto* reactive = Make("ReactiveForce", airplane);
        // Switched off before the component is added, so that adding it does not start the boost.
        reactive->SetActive(false);
        controller->reactiveForceBooster = engine::Ref<ReactiveForceBooster>(reactive->AddComponent<ReactiveForceBooster>());
        BoosterSources::SetButtons([this](BoosterTypes type, BoosterSources::Action action) {
            // Empty actions are stored as well, so a button without a booster still leaves an
            // entry behind.
            buttons[type] = std::move(action);
        });
        BoosterSources::SetRockets([this] { log += "rockets;"; });
        BoosterSources::SetTimeFreeze([this] { log += "freeze;"; });
    }

    BoostersController* controller = nullptr;
    std::map<BoosterTypes, BoosterSources::Action> buttons;
    std::string log;
};

TEST_F(BoostersControllerTest, EachTakenKindGetsItsActionAndTheOthersNone) {
    controller->SetUp({{BoosterTypes::ReactiveForce, true}, {BoosterTypes::Rockets, true}});
    // The size is checked before the lookups, because `operator[]` would insert an empty action
    // for a missing kind and hide that the setter was not called for it.
    ASSERT_EQ(buttons.size(), 3u);
    ASSERT_TRUE(buttons[BoosterTypes::ReactiveForce]);
    ASSERT_TRUE(buttons[BoosterTypes::Rockets]);
    EXPECT_FALSE(buttons[BoosterTypes::TimeFreeze]);  // missing from the map: not taken

    buttons[BoosterTypes::Rockets]();
    EXPECT_EQ(log, "rockets;");
    buttons[BoosterTypes::ReactiveForce]();
    EXPECT_EQ(ReactiveForceBooster::ReactiveBoostAspect(), 5.0f);
}

TEST_F(BoostersControllerTest, AllKindsFalseHidesEveryButton) {
    controller->SetUp({{BoosterTypes::ReactiveForce, false},
                       {BoosterTypes::Rockets, false},
                       {BoosterTypes::TimeFreeze, false}});
    ASSERT_EQ(buttons.size(), 3u);
    for (const auto& [type, action] : buttons) EXPECT_FALSE(action) << static_cast<int>(type);
}

TEST_F(BoostersControllerTest, TheReactiveActionOutlivingItsBoosterDoesNothing) {
    controller->SetUp({{BoosterTypes::ReactiveForce, true}, {BoosterTypes::TimeFreeze, true}});
    // The button still holds its action after the component is gone. Pressing it must leave the
    // factor at 1, and the other button must keep working.
    runtime->DestroyImmediate(&controller->reactiveForceBooster.Get()->gameObject());
    buttons[BoosterTypes::ReactiveForce]();
    EXPECT_EQ(ReactiveForceBooster::ReactiveBoostAspect(), 1.0f);
    buttons[BoosterTypes::TimeFreeze]();
    EXPECT_EQ(log, "freeze;");
}

}  // namespace
