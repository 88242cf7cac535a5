/*
 * Three switched-off children are handed to the component, and one Step has to leave exactly one
 * of them on. GetRandom is then called on its own to show that it returns a member of the list
 * without activating it, and that it returns null for an empty list.
 */
#include "gameplay/effects/ChooseRandomFX.h"

#include <gtest/gtest.h>

#include <set>

#include "engine/platform/Random.h"
#include "tests/support/EngineFixture.h"

namespace {

using Game::Effects::ChooseRandomFX;

class ChooseRandomFXTest : public testing_support::EngineFixture {};

TEST_F(ChooseRandomFXTest, SwitchesOnOneObjectAndDrawsEveryOneOverTime) {
    engine::Random::InitState(11);
    auto* holder = Make("Sounds");
    engine::GameObject* sounds[3] = {Make("A", holder), Make("B", holder), Make("C", holder)};
    for (auto* sound : sounds) sound->SetActive(false);
    auto* fx = holder->AddComponent<ChooseRandomFX>();
    for (auto* sound : sounds) fx->objects.emplace_back(sound);
    Step();
    EXPECT_EQ(sounds[0]->activeSelf() + sounds[1]->activeSelf() + sounds[2]->activeSelf(), 1);

    std::set<engine::GameObject*> drawn;
    // With even draws, the chance that 60 of them miss one of the three objects is negligible.
    for (int i = 0; i < 60; ++i) drawn.insert(fx->GetRandom());
    EXPECT_EQ(drawn.size(), 3u);
    EXPECT_EQ(sounds[0]->activeSelf() + sounds[1]->activeSelf() + sounds[2]->activeSelf(), 1)
        << "a draw switches nothing on";
}

TEST_F(ChooseRandomFXTest, AnEmptyListDrawsNothing) {
    auto* fx = Make("Empty")->AddComponent<ChooseRandomFX>();
    Step();
    EXPECT_EQ(fx->GetRandom(), nullptr);
}

}  // namespace
