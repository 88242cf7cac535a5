/*
 * Checks which parts of the player airplane a refill touches, and in which order. The fixture
 * builds a player and points the gauge, ammunition and bomb hooks at recorders that append to one
 * shared list, so a test invokes a refill and then compares that list. The fuel gauge keeps its
 * callback for a test to run by hand. The final test needs no airplane: it covers only how the
 * start point and start velocity are chosen.
 */
#include "aircraft/controllers/ResourceCompletion.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "aircraft/components/FuelUpgrade.h"
#include "aircraft/components/UpgradeSources.h"
#include "aircraft/controllers/GunGroups.h"
#include "aircraft/controllers/HubSources.h"
#include "tests/aircraft/controllers/HubFixture.h"

namespace hub_test {
namespace {

using Game::Airplane::Params::ResourceCompletion;

// Lives at namespace level so that captureless lambdas and both recorder classes can reach it. It
// outlasts a single test, so SetUp has to empty it.
std::vector<std::string> steps;

class RecordedPiece : public engine::Behaviour, public Game::Airplane::IResetState {
public:
    bool ResetState() override {
        steps.push_back("repair");
        return true;
    }
};

class RecordingGauge : public Game::Airplane::Upgrades::IUpgradeDisplay {
public:
    // Kept rather than run, so a test decides when the gauge sweep ends.
    std::function<void()> callback;
    void Fuel_SetOnStart(float maxCT, std::function<void()> done, float startCT) override {
        // std::to_string prints a float with six decimals, so the tests match only the leading
        // "fuel " and not the amounts.
        steps.push_back("fuel " + std::to_string(startCT) + " -> " + std::to_string(maxCT));
        callback = std::move(done);
    }
    void Fuel_SetPosition(float) override {}
    void Bombs_SetCount(std::int32_t) override {}
    void Bombs_SetType(Game::Airplane::Weapons::BombTypes) override {}
};

class RefillTest : public HubFixture {
public:
    void SetUp() override {
        HubFixture::SetUp();
        steps.clear();
        BuildPlayer(9, 9, 9, {R"({"name": "Piece"})"});
        player->transform().Find("Piece")->gameObject().AddComponent<RecordedPiece>();
        // The hook hands out a pointer into this fixture, so it may be used only while the fixture
        // lives.
        Game::Airplane::Upgrades::UpgradeSources::SetDisplay(
            [this]() -> Game::Airplane::Upgrades::IUpgradeDisplay* { return &gauge; });
        Controllers::GunGroups::SetAmmunitionRestore([] { steps.push_back("ammunition"); });
        Controllers::HubSources::SetBombRestore([] { steps.push_back("bombs"); });
    }
    RecordingGauge gauge;
};

TEST_F(RefillTest, RepairsRefuelsThenRestoresAmmunitionWithTheReloadEffectAndBombs) {
    Controllers::HubSources::SetReloadEffect([] { steps.push_back("reload"); });
    ResourceCompletion refill;
    refill.m_fuel = 300.0f;
    refill.m_restoreAmmunition = true;
    refill.m_restoreBomb = true;
    refill.Invoke(true);
    ASSERT_EQ(steps.size(), 5u);
    EXPECT_EQ(steps[0], "repair");
    // rfind with position 0 can match only at the start, which makes it a prefix test.
    EXPECT_EQ(steps[1].rfind("fuel ", 0), 0u) << steps[1];
    EXPECT_EQ((std::vector<std::string>(steps.begin() + 2, steps.end())),
              (std::vector<std::string>{"ammunition", "reload", "bombs"}));
    EXPECT_TRUE(gauge.callback);
}

TEST_F(RefillTest, FuelUseStopsForTheRefillAndRestartsWhenTheGaugeSweepEnds) {
    auto* fuel = Make("Fuel")->AddComponent<Game::Airplane::Upgrades::FuelUpgrade>();
    fuel->IStartUpdate();
    ResourceCompletion refill;
    refill.Invoke(false);
    EXPECT_FALSE(fuel->IsInvoking("FuelUpdate"));
    ASSERT_TRUE(gauge.callback);
    gauge.callback();
    EXPECT_TRUE(fuel->IsInvoking("FuelUpdate"));
}

TEST_F(RefillTest, WithoutRepairOrRestoresOnlyTheFuelIsRefilled) {
    ResourceCompletion refill;
    refill.Invoke(false);
    ASSERT_EQ(steps.size(), 1u);
    EXPECT_EQ(steps[0].rfind("fuel ", 0), 0u);
}

TEST_F(RefillTest, TheDefaultReloadEffectIsCreatedOnlyWhenAmmunitionIsRestored) {
    WriteTemplate("FX/Refill_Reload", R"({"name": "Refill_Reload"})");
    const auto reloads = [this] {
        int count = 0;
        // The comparison adds 1 or 0. Matching the prefix also counts an instance whose name has
        // something appended.
        runtime->ForEachObject([&count](engine::GameObject& o) { count += o.name().rfind("Refill_Reload", 0) == 0; });
        return count;
    };
    ResourceCompletion refill;
    refill.Invoke(false);
    EXPECT_EQ(reloads(), 0);
    refill.m_restoreAmmunition = true;
    refill.Invoke(false);
    EXPECT_EQ(reloads(), 1);
}

TEST_F(RefillTest, WithoutAPlayerAirplaneARefillIsAnError) {
    Controllers::MainAirplaneControlHelper::SetIsLoaded(false);
    ResourceCompletion refill;
    refill.Invoke(true);
    // Repair was requested, yet nothing was recorded: the refill gives up before its first step.
    EXPECT_TRUE(steps.empty());
    EXPECT_TRUE(log->Contains(engine::LogType::Error, "no player airplane"));
}

TEST(ResourceCompletionPoints, TheStartPointAndVelocityFollowTheirFlags) {
    ResourceCompletion refill;
    refill.shiftingPosition = {2.0f, 3.0f};
    refill.startPoint = {50.0f, 60.0f};
    refill.startVelocity = {7.0f, 0.0f};
    EXPECT_EQ(refill.StartPoint({10.0f, 10.0f}), glm::vec2(50.0f, 60.0f));
    EXPECT_EQ(refill.StartPoint(), glm::vec2(50.0f, 60.0f));
    // Without its flag the velocity is a present zero vector, not an empty optional.
    EXPECT_EQ(refill.StartVelocity(), std::optional<glm::vec2>(glm::vec2(0.0f)));
    refill.autoLocate = true;
    refill.hasVelocity = true;
    // With autoLocate the shift is added to the given point: 10 + 2 and 10 + 3. Without a point to
    // shift, startPoint is still used.
    EXPECT_EQ(refill.StartPoint({10.0f, 10.0f}), glm::vec2(12.0f, 13.0f));
    EXPECT_EQ(refill.StartPoint(), glm::vec2(50.0f, 60.0f));
    EXPECT_EQ(refill.StartVelocity(), std::optional<glm::vec2>(glm::vec2(7.0f, 0.0f)));
}

}  // namespace
}  // namespace hub_test
