/*
 * Toggles a holder forty times and checks that each enable leaves one of three objects active,
 * with all three turning up over the run.
 */
#include "gameplay/effects/ChooseRandomObj.h"

#include <gtest/gtest.h>

#include <set>

#include "engine/platform/Random.h"
#include "tests/support/EngineFixture.h"

namespace {

using Game::Effects::ChooseRandomObj;

class ChooseRandomObjTest : public testing_support::EngineFixture {};

TEST_F(ChooseRandomObjTest, EachEnableLeavesExactlyOneObjectOnAndPicksAgain) {
    engine::Random::InitState(5);
    auto* holder = Make("Debris");
    auto* parts = Make("Parts");
    engine::GameObject* objects[3] = {Make("A", parts), Make("B", parts), Make("C", parts)};
    holder->SetActive(false);
    auto* chooser = holder->AddComponent<ChooseRandomObj>();
    for (auto* object : objects) chooser->objects.emplace_back(object);

    std::set<engine::GameObject*> picked;
    for (int i = 0; i < 40; ++i) {
        // No Step follows, so the choice has to be complete when SetActive returns.
        holder->SetActive(true);
        int on = 0;
        for (auto* object : objects) {
            on += object->activeSelf();
            if (object->activeSelf()) picked.insert(object);
        }
        // A pick from the previous round that was not switched off again would make this 2.
        ASSERT_EQ(on, 1);
        holder->SetActive(false);
    }
    EXPECT_EQ(picked.size(), 3u);
}

}  // namespace
