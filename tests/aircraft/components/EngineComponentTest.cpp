/*
 * Tests the engine part together with its paired propeller and its armor. Hits lower the armor's
 * hit points, a stage handler then sets the engine's value, and that value times the propeller's
 * gives the static thrust factor that most checks read. Fire is a second path: a random roll
 * starts it, it drains the armor every second, and closing the throttle ends it by destroying the
 * engine. Random draws are made predictable by searching for a suitable seed.
 */
#include "aircraft/components/EngineComponent.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "aircraft/components/PropellerComponent.h"
#include "engine/platform/Random.h"
#include "tests/aircraft/components/PartTestSupport.h"

namespace {
using namespace aircraft_test;
using namespace Game::Airplane::Components;

// Listed from high to low, so the last entry that qualifies is the closest one: 55 of 100
// satisfies 0.9 down to 0.6 and selects less_60.
const std::string kEngineStages = R"([
    {"procedurename": "less_90", "critical_value": 0.9}, {"procedurename": "less_80", "critical_value": 0.8},
    {"procedurename": "less_70", "critical_value": 0.7}, {"procedurename": "less_60", "critical_value": 0.6},
    {"procedurename": "less_50", "critical_value": 0.5}, {"procedurename": "less_40", "critical_value": 0.4},
    {"procedurename": "less_30", "critical_value": 0.3}, {"procedurename": "less_20", "critical_value": 0.2},
    {"procedurename": "less_10", "critical_value": 0.1}, {"procedurename": "full_0", "critical_value": 0}])";

class Engines : public AirplaneFixture {
public:
    void SetUp() override {
        AirplaneFixture::SetUp();
        LoadProgress();
    }
    /// One engine and its propeller with the given engine stages.
    void Build(const std::string& engineStages = kEngineStages) {
        SpawnJson("Upgrades", UpgradesObject());
        SpawnJson("Engine0", PartObject("Engine0", "EngineComponent", "Engine0", 100, engineStages));
        SpawnJson("Propeller0", PartObject("Propeller0", "PropellerComponent", "Propeller0", 50));
        Step();
        // The step lets the spawned parts start before they are wired. One engine and one
        // propeller were spawned, so index 0 of each registry is the right one.
        WireParts(*this);
        engine = EngineComponent::Instances().At(0);
        propeller = PropellerComponent::Instances().At(0);
        engineArmor = engine->GetComponent<Game::Fight::Armor::FriendArmorController>();
    }
    /// A seed whose first draw is at most `chance` (the fire catches) or above it.
    static std::uint64_t SeedWhoseRoll(bool atMost, float chance) {
        // The search has no upper limit, so the wanted outcome must be possible for the given
        // chance. It also uses up the draw it tests, so callers must pass the returned seed to
        // `InitState` again.
        for (std::uint64_t seed = 1;; ++seed) {
            engine::Random::InitState(seed);
            if ((engine::Random::Value() <= chance) == atMost) return seed;
        }
    }
    EngineComponent* engine = nullptr;
    PropellerComponent* propeller = nullptr;
    Game::Fight::Armor::FriendArmorController* engineArmor = nullptr;
};

TEST_F(Engines, UnpairableTagsAreErrorsAndTheEngineNeverReportsReady) {
    // Parts that cannot be paired raise errors when they start; these must end up in the log
    // instead of failing the test.
    fatalExceptions = false;
    runtime->SetExceptionsFatal(false);
    SpawnJson("Wrong", PartObject("Wrong", "EngineComponent", "WingLeft", 10));
    // An engine looks for the propeller with its own number and a propeller for its engine:
    // Engine1 misses Propeller1, and Propeller2 misses Engine2.
    SpawnJson("Lonely", PartObject("Lonely", "EngineComponent", "Engine1", 10));
    SpawnJson("LonelyPropeller", PartObject("LonelyPropeller", "PropellerComponent", "Propeller2", 10));
    SpawnJson("WrongPropeller", PartObject("WrongPropeller", "PropellerComponent", "Pilot", 10));
    Step();
    EXPECT_TRUE(log->Contains(engine::LogType::Exception, "Can't identify Engine with tag [WingLeft]") ||
                log->Contains(engine::LogType::Error, "Can't identify Engine with tag [WingLeft]"));
    const auto all = [&](const std::string& text) {
        return log->Contains(engine::LogType::Exception, text) || log->Contains(engine::LogType::Error, text);
    };
    EXPECT_TRUE(all("Can't identify Propeller with tag [Propeller1]"));
    EXPECT_TRUE(all("Can't identify Engine with tag [Engine2]"));
    EXPECT_TRUE(all("Can't identify Propeller with tag [Pilot]"));
    EXPECT_EQ(hub->ready[2], 0);
}

TEST_F(Engines, StageHandlersSetTheTableValuesAndValuesOnlyFall) {
    Build();
    // The second less_80 comes after less_60 and keeps 0.8 instead of going back up to 0.95,
    // because a handler can lower the value but not raise it. The handlers are called by name,
    // without any hit.
    const std::vector<std::pair<const char*, float>> table{
        {"less_90", 1.0f}, {"less_80", 0.95f}, {"less_70", 0.9f}, {"less_60", 0.8f}, {"less_80", 0.8f},
        {"less_50", 0.7f}, {"less_40", 0.5f},  {"less_30", 0.5f}, {"less_20", 0.5f}, {"less_10", 0.5f},
        {"full_0", 0.0f}};
    for (const auto& [handler, value] : table) {
        ASSERT_TRUE(engine->SendMessage(handler));
        EXPECT_FLOAT_EQ(engine->Value(), value) << handler;
        // The thrust factor follows: engine force (identity curve) x propeller value.
        EXPECT_FLOAT_EQ(PropellerComponent::TractiveEffortValue(), value * propeller->Value()) << handler;
    }
    EXPECT_TRUE(engine->ThrustForceLocked());
    EXPECT_TRUE(propeller->ThrustForceLocked()) << "the lock takes the paired propeller";
}

TEST_F(Engines, AHitSelectsItsStageAndTheHandlerRunsOnTheNextPass) {
    Build();
    engineArmor->DecreaseHp(45);  // 55 of 100: less_60 is the last qualifying stage
    // Still the old value: the hit has only selected the stage.
    EXPECT_FLOAT_EQ(engine->Value(), 1.0f);
    Step();
    EXPECT_FLOAT_EQ(engine->Value(), 0.8f);
}

TEST_F(Engines, FireBurnsFivePercentASecondAndBelowTwentyBurnsOnUntilTheThrottleIsCut) {
    Build(R"([{"procedurename": "less_90", "critical_value": 0.9, "fx_effects": ["Fire"]},
              {"procedurename": "full_0", "critical_value": 0}])");
    hub->fx.createObjects = true;
    // Seeded right before the hit, so that the fire roll is the draw the search has tested.
    engine::Random::InitState(SeedWhoseRoll(true, 0.05f));
    engineArmor->DecreaseHp(20);
    Step();  // less_90: the roll is within 0.05 and the stage has an effect: the engine catches fire
    ASSERT_TRUE(engine->IsBurning());
    ASSERT_EQ(hub->fx.created.size(), 1u);
    Step();  // the burn runs at once
    int expected = 80;
    // The first burn takes 80 / 20 = 4 and leaves 76. Each later one takes 5 % cut to a whole
    // number: 3.8 becomes 3 and leaves 73, then 70. From 20 it takes 1 to reach 19, where 0.95
    // becomes 0 and the drain stops.
    expected -= expected / 20;
    EXPECT_EQ(engineArmor->Hp(), expected);
    for (int second = 0; second < 40; ++second) {
        Advance(1.0f);
        expected -= static_cast<int>(0.05f * static_cast<float>(expected));
        ASSERT_EQ(engineArmor->Hp(), expected) << "after " << second + 1 << " s";
    }
    EXPECT_EQ(engineArmor->Hp(), 19) << "5 % of 19 truncates to 0";
    EXPECT_TRUE(engine->IsBurning());

    throttle = 0.5f;
    // Half throttle leaves the fire burning at 19 hit points. The report of 0.01 destroys the
    // engine within the call itself, without a step.
    PartSources::ThrottleChanged()(0.5f);
    EXPECT_TRUE(engine->IsBurning());
    PartSources::ThrottleChanged()(0.01f);
    EXPECT_EQ(engineArmor->Hp(), 0);
    EXPECT_FALSE(engine->IsBurning());
    // The effect objects are gone only after a step, and the engine's own stage handler needs
    // further steps to bring the value to 0.
    Step();
    EXPECT_FALSE(hub->fx.created[0].Get()) << "the fire's effect objects go with the cut";
    Step(3);
    EXPECT_FLOAT_EQ(engine->Value(), 0.0f) << "the engine's stages follow the kill";
}

TEST_F(Engines, FireNeedsTheRollAndAnEffectAndNeverCatchesADestroyedEngine) {
    struct Case {
        const char* name;
        std::string stages;
        int damage;
        bool rollWithin;
        bool burning;
    };
    const std::vector<Case> cases{
        {"effect, roll within", R"([{"procedurename": "less_90", "critical_value": 0.9, "fx_effects": ["Fire"]}])", 20,
         true, true},
        {"effect, roll above", R"([{"procedurename": "less_90", "critical_value": 0.9, "fx_effects": ["Fire"]}])", 20,
         false, false},
        {"no effect, roll within", R"([{"procedurename": "less_90", "critical_value": 0.9}])", 20, true, false},
        {"destroyed engine", R"([{"procedurename": "full_0", "critical_value": 0, "fx_effects": ["Fire"]}])", 100,
         true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case needs a fresh airplane, so the fixture is rebuilt inside the loop. The last
        // one is left for the normal teardown, and its hub is the one counted after the loop.
        TearDown();
        SetUp();
        Build(c.stages);
        // The destroyed engine is searched with 1.1, its roll counting as within the chance, so
        // that it is the destruction and not the roll that keeps the fire away.
        engine::Random::InitState(SeedWhoseRoll(c.rollWithin, c.damage == 100 ? 1.1f : 0.05f));
        engineArmor->DecreaseHp(c.damage);
        Step(2);
        EXPECT_EQ(engine->IsBurning(), c.burning);
    }
    // The destroyed engine still showed its effect.
    EXPECT_EQ(hub->fx.invoked.size(), 1u);
}

TEST_F(Engines, BoostAndLockOfEveryEngine) {
    Build();
    EXPECT_FLOAT_EQ(PropellerComponent::TractiveEffortValue(), 1.0f);
    EngineComponent::CallBoostEvent(BoostEngineEventType::Enter);
    EXPECT_FLOAT_EQ(PropellerComponent::TractiveEffortValue(), 1.25f);
    EngineComponent::CallBoostEvent(BoostEngineEventType::Exit);
    EXPECT_FLOAT_EQ(PropellerComponent::TractiveEffortValue(), 1.0f);
    // Locking reaches each engine's paired propeller too and brings the thrust factor to 0,
    // whereas the boost only multiplies it by 1.25 and is taken back on exit.
    EngineComponent::Lock();
    EXPECT_TRUE(engine->ThrustForceLocked());
    EXPECT_TRUE(propeller->ThrustForceLocked());
    EXPECT_FLOAT_EQ(PropellerComponent::TractiveEffortValue(), 0.0f);
}

TEST_F(Engines, RepairUnlocksRestoresTheValueAndDropsTheFireEffects) {
    Build(R"([{"procedurename": "less_90", "critical_value": 0.9, "fx_effects": ["Fire"]}])");
    hub->fx.createObjects = true;
    engine::Random::InitState(SeedWhoseRoll(true, 0.05f));
    engineArmor->DecreaseHp(20);
    Step();
    // Called directly, since this table has no such stage: it lowers the value to 0.8. With the
    // lock and the burning effect, the repair has three things to undo.
    engine->less_60();
    engine->SetThrustForceLocked(true);
    ASSERT_EQ(hub->fx.created.size(), 1u);
    EXPECT_TRUE(engine->ResetState());
    EXPECT_FALSE(engine->ThrustForceLocked());
    EXPECT_FLOAT_EQ(engine->Value(), 1.0f);
    // The value and the lock are restored within the repair call, but the effect object is checked
    // after a step, when its destruction has been carried out.
    Step();
    EXPECT_FALSE(hub->fx.created[0].Get());
}

}  // namespace
