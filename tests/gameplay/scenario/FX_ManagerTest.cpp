/*
 * Checks that an effect is created once per kind, under the parent its entry names, until the
 * state is reset. The tests invoke effects by kind, step some frames and compare the callback's
 * count with the parent's children.
 */
#include "gameplay/scenario/FX_Manager.h"

#include <gtest/gtest.h>

#include "engine/core/Transform.h"
#include "tests/gameplay/scenario/ScenarioFixture.h"

namespace {

using namespace scenario_test;
using Game::Scenario::FX_Manager;
using FX_Types = FX_Manager::FX_Types;

class FX_ManagerTest : public ScenarioFixture {
public:
    void SetUp() override {
        ScenarioFixture::SetUp();
        auto* airplane = Make("Airplane");
        parent = Make("Effects", airplane);
        fx = airplane->AddComponent<FX_Manager>();
        fx->effects.resize(3);
        // All three entries share one template and one parent, so only the kind passed to Invoke
        // tells the effects apart.
        for (auto& effect : fx->effects) {
            effect.fullName = "FX/MuzzleFlash";
            effect.TransformInfo.transform = engine::Ref<engine::Transform>(&parent->transform());
        }
    }
    FX_Manager* fx = nullptr;
    engine::GameObject* parent = nullptr;
};

TEST_F(FX_ManagerTest, EachEffectShowsOnceUntilARepairUnderItsParent) {
    int created = 0;
    auto count = [&](engine::GameObject& instance) {
        EXPECT_EQ(instance.transform().parent(), &parent->transform());
        ++created;
    };
    fx->Invoke(FX_Types::Fire, count);
    fx->Invoke(FX_Types::Fire, count);
    Step(3);
    EXPECT_EQ(created, 1);
    EXPECT_EQ(parent->transform().childCount(), 1u);

    fx->Invoke(FX_Types::CrashExplosion, count);
    Step(3);
    EXPECT_EQ(created, 2) << "each kind has its own flag";

    EXPECT_TRUE(fx->ResetState());
    EXPECT_FALSE(fx->WasCalled(FX_Types::Fire));
    fx->Invoke(FX_Types::Fire, {});  // no callback: only the instance
    Step(3);
    // Fire, CrashExplosion and the second Fire make 3: the reset clears the flags but leaves
    // earlier instances in place.
    EXPECT_EQ(parent->transform().childCount(), 3u);
}

}  // namespace
