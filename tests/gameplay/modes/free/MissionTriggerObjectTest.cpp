// A gate of a free-flight mission: locked until set up, then the first entry completes the mission, once.
#include <gtest/gtest.h>

#include "engine/physics/BoxCollider2D.h"
#include "gameplay/modes/free/MissionTriggerObject.h"
#include "tests/support/EngineFixture.h"

namespace modes_test {
namespace {

using Game::Modes::Free::MissionTriggerObject;

class MissionTriggerObjectTest : public testing_support::EngineFixture {};

TEST_F(MissionTriggerObjectTest, CompletesOnceAfterTheSetUp) {
    auto* gate = Make("Gate")->AddComponent<MissionTriggerObject>();
    gate->missionId = 7;
    std::vector<int> completed;
    gate->onMissionComplete().Connect([&](std::int16_t id) { completed.push_back(id); });
    auto* visitor = Make("Visitor")->AddComponent<engine::BoxCollider2D>();

    gate->OnTriggerEnter2D(*visitor);
    EXPECT_TRUE(completed.empty()) << "locked before the set-up";
    gate->Initialize();
    gate->OnTriggerEnter2D(*visitor);
    gate->OnTriggerEnter2D(*visitor);
    EXPECT_EQ(completed, std::vector<int>{7});
    EXPECT_TRUE(gate->IsLocked());
}

}  // namespace
}  // namespace modes_test
