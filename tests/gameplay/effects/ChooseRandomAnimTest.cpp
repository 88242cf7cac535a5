/*
 * Builds an animator whose idle state has one trigger transition to each of three variants, then
 * lets the component fire a trigger when the object is switched on. Each seed gets a new object,
 * and the state reached is collected in a set. Over thirty seeds the set has to hold all three
 * variants.
 */
#include "gameplay/effects/ChooseRandomAnim.h"

#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <string>

#include <nlohmann/json.hpp>

#include "engine/animation/Animator.h"
#include "engine/animation/AnimatorController.h"
#include "engine/scene/FieldCodec.h"
#include "engine/platform/Random.h"
#include "tests/support/EngineFixture.h"

namespace {

class ChooseRandomAnimTest : public testing_support::EngineFixture {};

TEST_F(ChooseRandomAnimTest, FiresOneOfTheThreeVariantTriggers) {
    std::set<std::string> states;
    for (int seed = 0; seed < 30; ++seed) {
        engine::Random::InitState(static_cast<std::uint64_t>(seed));
        auto* burst = Make("Burst");
        // The animator needs its controller before the component fires, so the object stays off
        // until both are set up.
        burst->SetActive(false);
        auto* animator = burst->AddComponent<engine::Animator>();
        // V1, V2 and V3 have no transitions out, so the state read after the steps is still the
        // one the trigger chose. The parameter names "1", "2" and "3" have to match what the
        // component fires.
        auto data = std::make_shared<engine::AnimatorController>(
            engine::FromJson<engine::AnimatorController>(nlohmann::json::parse(R"({
            "parameters": [{"name": "1", "type": "Trigger"}, {"name": "2", "type": "Trigger"},
                           {"name": "3", "type": "Trigger"}],
            "layers": [{"name": "Base", "defaultState": "Idle", "states": [
                {"name": "Idle", "loop": true, "transitions": [
                    {"destinationState": "V1", "conditions": [{"mode": "If", "parameter": "1"}]},
                    {"destinationState": "V2", "conditions": [{"mode": "If", "parameter": "2"}]},
                    {"destinationState": "V3", "conditions": [{"mode": "If", "parameter": "3"}]}]},
                {"name": "V1", "loop": true}, {"name": "V2", "loop": true}, {"name": "V3", "loop": true}]}]})")));
        animator->controller = engine::AssetRef<engine::AnimatorController>("Variants", data);
        burst->AddComponent<Game::Effects::ChooseRandomAnim>();
        burst->SetActive(true);
        Step(3);
        const std::string state = animator->currentStateName(0);
        // Still being in Idle would mean that no trigger was fired or that its name matched no
        // parameter.
        ASSERT_NE(state, "Idle");
        states.insert(state);
        runtime->Destroy(burst);
        Step();
    }
    EXPECT_EQ(states.size(), 3u);
}

}  // namespace
