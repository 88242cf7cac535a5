/*
 * Tests the logic shared by airplane parts: hit points reported by the armor select a damage
 * stage, the stage's handler runs on a later timer pass, and applying the stage shows its text,
 * effects and template. A recording part on a 100-point armor stands for the real parts, and most
 * tests either call its selection and apply steps directly or go through armor hits. Repair makes
 * stages selectable again. The last test covers the static registries and factors that the
 * concrete parts share.
 */
#include "aircraft/components/BaseComponent.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "aircraft/components/EngineComponent.h"
#include "aircraft/components/FuelTankComponent.h"
#include "aircraft/components/PropellerComponent.h"
#include "engine/base/StaticState.h"
#include "tests/aircraft/components/PartTestSupport.h"

namespace {
using namespace aircraft_test;
using Game::Airplane::Components::BaseComponent;
using Game::Fight::Armor::FriendArmorController;

// Puts a recording part on the same object as its armor and binds the two after the first step.
// With 100 hit points a report reads as a percentage: 40 means 0.4.
class Stages : public AirplaneFixture {
public:
    void SetUp() override {
        AirplaneFixture::SetUp();
        armor = MakePartArmor(*this, "Engine", "Engine0", 100);
        part = armor->gameObject().AddComponent<RecordingPart>();
        Step();
        part->Initialize(*armor);
    }
    FriendArmorController* armor = nullptr;
    RecordingPart* part = nullptr;
};

struct StageCase {
    const char* name;
    std::vector<std::pair<std::string, float>> table;
    bool continuing;
    // "N": the armor reports N hit points; "repair": a repair of it.
    std::vector<std::string> steps;
    std::vector<std::string> selected;  // the selection after each report
};

class StageTable : public Stages, public ::testing::WithParamInterface<StageCase> {};

// A stage qualifies while the health fraction is at or below its threshold and it has not been
// taken yet; the last such entry in the table wins. In the descending table 40 satisfies less_90
// and less_50 and takes less_50, so 35 is left with less_90. A continuing part does not use its
// stages up, so 40, 35 and 30 all give less_50.
TEST_P(StageTable, SelectsTheLastQualifyingStageInArrayOrder) {
    const StageCase& c = GetParam();
    part->SetStages(c.table, c.continuing);
    std::vector<std::string> selected;
    for (const std::string& step : c.steps) {
        if (step == "repair") {
            // A repair adds nothing to `selected`, so that list can be shorter than `steps`.
            EXPECT_TRUE(part->ResetState());
            continue;
        }
        selected.push_back(part->FindDamageAfterEffectFunction(std::stoi(step)));
    }
    EXPECT_EQ(selected, c.selected);
}

// The same thresholds in both orders show that position decides, not value: at 0 all three
// qualify, and the ascending table gives less_90 first and full_0 last.
const std::vector<std::pair<std::string, float>> kDescending{{"less_90", 0.9f}, {"less_50", 0.5f}, {"full_0", 0.0f}};
const std::vector<std::pair<std::string, float>> kAscending{{"full_0", 0.0f}, {"less_50", 0.5f}, {"less_90", 0.9f}};

// In the repair case 50 uses up less_90, so the second 50 finds nothing. After the repair, 100 of
// 100 is exactly 1.0 and qualifies, because the comparison includes the threshold. Tests are named
// by index, since the descriptions contain spaces and commas, which gtest does not accept in test
// names.
INSTANTIATE_TEST_SUITE_P(
    Parts, StageTable,
    ::testing::Values(
        StageCase{"descending table, three hits", kDescending, false, {"40", "35", "0"},
                  {"less_50", "less_90", "full_0"}},
        StageCase{"ascending table, one hit to 0", kAscending, false, {"0", "0", "0", "0"},
                  {"less_90", "less_50", "full_0", "EMPTY_FUNCTION"}},
        StageCase{"continuing effect selects the same stage again", kDescending, true, {"40", "35", "30", "0"},
                  {"less_50", "less_50", "less_50", "full_0"}},
        StageCase{"no stage qualifies", kDescending, false, {"95", "91"}, {"EMPTY_FUNCTION", "EMPTY_FUNCTION"}},
        StageCase{"repair makes stages selectable again, threshold 1 at full health",
                  {{"less_90", 1.0f}, {"full_0", 0.0f}}, false, {"50", "50", "repair", "100"},
                  {"less_90", "EMPTY_FUNCTION", "less_90"}}),
    [](const ::testing::TestParamInfo<StageCase>& info) { return std::to_string(info.index); });

// A handler's name and the index it receives can differ: less_50 runs first but takes index 0,
// which leaves index 1 to less_90. Code in a handler must therefore not assume that it gets its
// own stage.
TEST_F(Stages, HandlersRunOnTheNextTimerPassAndEachTakesOnePendingStage) {
    part->SetStages(kDescending);
    armor->DecreaseHp(60);  // 40: less_50 (index 1)
    armor->DecreaseHp(5);   // 35: less_90 (index 0)
    EXPECT_TRUE(part->calls.empty()) << "never inside the hit";
    EXPECT_TRUE(part->LastIndex().Contains(0));
    EXPECT_TRUE(part->LastIndex().Contains(1));
    Step();
    // Scheduled in hit order; each takes the lowest index pending when it runs.
    EXPECT_EQ(part->calls, (std::vector<std::pair<std::string, int>>{{"less_50", 0}, {"less_90", 1}}));
    EXPECT_FALSE(part->LastIndex().Any());
    EXPECT_FLOAT_EQ(part->Percent(), 0.35f);
}

TEST_F(Stages, AnUnknownHandlerNameDoesNothingButLog) {
    part->SetStages({{"Missing", 1.0f}});
    part->ProcessHpChange(10);
    // The handler is looked up by name when it runs, so the warning is checked after a step.
    Step();
    EXPECT_TRUE(log->Contains(engine::LogType::Warning, "Missing"));
}

TEST_F(Stages, ApplyingAStageShowsItsTextEffectsAndTemplateOnce) {
    part->SetStages(kDescending);
    auto& stage = part->Stages()[1];
    stage.damageTextID = "EngineDamaged";
    stage.fx_effects = {Controllers::FX_Types::Fire, Controllers::FX_Types::FuelExplosion};
    stage.prefubinfo.fullName = "FX/Smoke";
    std::vector<std::string> templates;
    part->onPrefabLoad.Connect([&](Common::PrefabInfo& info) { templates.push_back(info.FullName()); });
    int actions = 0;

    // Index -1 means that no stage is pending: nothing is shown and the action is not run.
    part->BaseCall(-1, [&] { ++actions; });
    EXPECT_EQ(actions, 0);
    part->BaseCall(1, [&] { ++actions; });
    // The second call repeats the text, both effects (2 x 2 = 4 in total) and the action, but not
    // the template.
    part->BaseCall(1, [&] { ++actions; });
    EXPECT_EQ(damageTexts, (std::vector<std::string>{"EngineDamaged", "EngineDamaged"}));
    EXPECT_EQ(hub->fx.invoked.size(), 4u);
    EXPECT_EQ(actions, 2);
    EXPECT_EQ(templates, (std::vector<std::string>{"FX/Smoke"})) << "once until a repair";
    // Stage 0 has no effects, so the call reports that nothing was shown. In the line below, 3 is
    // one past the last of the three stages.
    EXPECT_FALSE(part->CallFxEffects(0));
    EXPECT_THROW(part->BaseCall(3), std::out_of_range);

    part->ResetState();
    part->BaseCall(1);
    EXPECT_EQ(templates.size(), 2u);
}

// The first hook still sees the damaged state, 0.4 with a stage pending; the second sees full
// health and no pending stage. A part that needs its old state must read it in the first hook.
TEST_F(Stages, RepairRunsItsHooksAroundTheStageReset) {
    part->SetStages(kDescending);
    part->FindDamageAfterEffectFunction(40);
    EXPECT_TRUE(part->ResetState());
    EXPECT_EQ(part->repairSteps,
              (std::vector<std::string>{"before: percent 0.400000, pending yes", "after: percent 1.000000, pending no"}));
    EXPECT_FALSE(part->Stages()[1].IsAchieved);
}

TEST_F(Stages, AStageAtIndex64IsAnError) {
    // All 65 entries qualify at 10 hit points, so the last one, index 64, is selected. The pending
    // set has one bit per index, 0 to 63, and cannot hold it.
    std::vector<std::pair<std::string, float>> table(65, {"less_90", 1.0f});
    part->SetStages(table);
    try {
        part->FindDamageAfterEffectFunction(10);
        FAIL() << "expected an error";
    } catch (const std::exception& error) {
        EXPECT_STREQ(error.what(), "This struct supports only values till 64 bits");
    }
}

TEST_F(Stages, PartReportsReadyToThePlayerHubWhenItStarts) {
    // The armor alone gives {1, 0, 0}; the part adds the 1 in the third place.
    EXPECT_EQ(hub->ready, (std::array<int, 3>{1, 0, 1}));
}

// With a maximum of 0 the fraction would be 0 / 0, which is NaN and fails every threshold
// comparison. Binding logs an error instead, and a report of 0 still selects full_0.
TEST_F(Stages, BindingAnArmorWithoutHitPointsNeverDividesByZero) {
    FriendArmorController* empty = MakePartArmor(*this, "Empty", "WingLeft", 0);
    auto* other = empty->gameObject().AddComponent<RecordingPart>();
    other->SetStages(kDescending);
    Step();
    other->Initialize(*empty);
    EXPECT_TRUE(log->Contains(engine::LogType::Error, "without hit points"));
    EXPECT_EQ(other->FindDamageAfterEffectFunction(0), "full_0");
    EXPECT_FALSE(std::isnan(other->Percent()));
}

TEST_F(AirplaneFixture, ClearEmptiesTheRegistriesAndResetsTheFactorsButNotTheBoost) {
    using namespace Game::Airplane::Components;
    SpawnJson("Parts", R"({"children": [
        {"components": [{"type": "Game::Airplane::Components::EngineComponent", "_component_tag": "Engine0"}]},
        {"components": [{"type": "Game::Airplane::Components::PropellerComponent", "_component_tag": "Propeller0"}]},
        {"components": [{"type": "Game::Airplane::Components::FuelTankComponent"}]}]})");
    // The parts are in their registries as soon as they are spawned, before any step.
    EXPECT_EQ(EngineComponent::Instances().Count(), 1u);
    EXPECT_EQ(PropellerComponent::Instances().Count(), 1u);
    EXPECT_EQ(FuelTankComponent::Instances().Count(), 1u);
    // The boost and the fuel factor are both moved off their defaults of 1, so the checks after
    // `Clear` can tell a reset value from an untouched one.
    EngineComponent::CallBoostEvent(BoostEngineEventType::Enter);
    FuelTankComponent::SetTractiveEffortValue(0);
    BaseComponent::Clear();
    EXPECT_EQ(EngineComponent::Instances().Count(), 0u);
    EXPECT_EQ(PropellerComponent::Instances().Count(), 0u);
    EXPECT_EQ(FuelTankComponent::Instances().Count(), 0u);
    EXPECT_EQ(PropellerComponent::TractiveEffortValue(), 1.0f);
    EXPECT_EQ(FuelTankComponent::TractiveEffortValue(), 1);
    EXPECT_EQ(EngineComponent::BoostEffortValue(), 1.25f);
    // The boost survives `Clear` at 1.25 and goes back to 1 with the reset of all static state.
    engine::StaticState::ResetAll();
    EXPECT_EQ(EngineComponent::BoostEffortValue(), 1.0f);
}

}  // namespace
