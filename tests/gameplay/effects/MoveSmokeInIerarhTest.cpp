/*
 * A smoke child is detached from its emitter when the emitter is enabled, keeps its world
 * position, and so outlives the emitter.
 */
#include "gameplay/effects/MoveSmokeInIerarh.h"

#include <gtest/gtest.h>

#include "engine/core/Transform.h"
#include "engine/scene/Instantiate.h"
#include "engine/scene/Template.h"
#include "tests/support/EngineFixture.h"

namespace {

class MoveSmokeInIerarhTest : public testing_support::EngineFixture {};

TEST_F(MoveSmokeInIerarhTest, TheSmokeLeavesItsEmitterAtOnceKeepingItsPlace) {
    auto* emitter = Make("Emitter");
    emitter->transform().set_position({50.0f, 20.0f, 0.0f});
    auto* smoke = Make("Smoke", emitter);
    smoke->transform().set_localPosition({1.0f, 2.0f, 0.0f});
    emitter->SetActive(false);
    auto* mover = emitter->AddComponent<Game::Effects::MoveSmokeInIerarh>();
    mover->son = engine::Ref<engine::GameObject>(smoke);
    emitter->SetActive(true);
    EXPECT_EQ(smoke->transform().parent(), nullptr);
    // Parent at 50, 20 plus local offset 1, 2: the world position is unchanged by the detaching.
    EXPECT_EQ(smoke->transform().position(), glm::vec3(51.0f, 22.0f, 0.0f));
    // Destroying an object takes its children along, so finding the smoke afterwards proves it was
    // released.
    runtime->Destroy(emitter);
    Step();
    EXPECT_NE(engine::GameObject::Find("Smoke"), nullptr);
}

}  // namespace
