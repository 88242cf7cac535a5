// The bomb upgrade's start: which record the flight carries, the stock it hands to the bomb controller, and the
// display's counter that follows the stock.
#include <gtest/gtest.h>

#include <vector>

#include "aircraft/components/BombUpgrade.h"
#include "aircraft/components/UpgradeSources.h"
#include "aircraft/weapons/IBombController.h"
#include "tests/aircraft/components/UpgradeFixture.h"

namespace aircraft_test {
namespace {

using namespace Game::Airplane::Upgrades;
using Game::Airplane::Weapons::BombTypes;
using ::Game::Params::GameModifierTypes;

// A bomb controller that offers one nuclear bomb and keeps the stock it is handed. Being a
// Behaviour, it can sit on a scene object, where the upgrade finds it.
class Controller : public engine::Behaviour, public Game::Airplane::Weapons::IBombController {
public:
    BombUpgradeData nuclear{BombTypes::Nuclear, 1};
    // Shared with the upgrade, so a test can check that both hold the same stock object and not
    // two equal ones.
    std::shared_ptr<BombUpgradeDataClass> equipped;
    BombUpgradeData NuclearUpgrade() const override { return nuclear; }
    void SetUp(std::shared_ptr<BombUpgradeDataClass> data) override { equipped = std::move(data); }
    void CreateBomb() override {}
};

// Records the bomb counts and types in the order they arrive. The fuel call runs `done` at once,
// so nothing waits for an animation.
class Display : public IUpgradeDisplay {
public:
    std::vector<std::int32_t> counts;
    std::vector<BombTypes> types;
    void Fuel_SetOnStart(float, std::function<void()> done, float) override { done(); }
    void Fuel_SetPosition(float) override {}
    void Bombs_SetCount(std::int32_t count) override { counts.push_back(count); }
    void Bombs_SetType(BombTypes type) override { types.push_back(type); }
};

// Its bomb record, three of `_50`, differs from both fitted levels and from the nuclear one, so a
// result shows which source it came from.
class Tutorial : public ITutorialUpgrades {
public:
    float FuelTankVolumeNewData() const override { return 0; }
    BombUpgradeData BombNewData() const override { return {BombTypes::_50, 3}; }
    std::int32_t SurfaceArmorNewData() const override { return 0; }
    float LightWeightMaterialsUpgradeData() const override { return 0; }
};

class BombUpgradeTest : public UpgradeFixture {
public:
    void SetUp() override {
        UpgradeFixture::SetUp();
        Launch().airplane = AirplaneType::JU88;
        // Both sources return pointers to members of this fixture, so they must not be asked after
        // the test object is gone.
        UpgradeSources::SetDisplay([this]() -> IUpgradeDisplay* { return &display; });
        UpgradeSources::SetTutorial([this]() -> const ITutorialUpgrades* { return &tutorial; });
    }
    BombUpgrade* MakeUpgrade() {
        auto* bombs = Make("Upgrades")->AddComponent<BombUpgrade>();
        // Indexed by the fitted level: 0 gives six `_100`, 1 gives four `_500`. The records are
        // set before the first step, which starts the upgrade and reads them.
        bombs->m_data = std::vector<BombUpgradeData>{{BombTypes::_100, 6}, {BombTypes::_500, 4}};
        return bombs;
    }
    Display display;
    Tutorial tutorial;
};

// Each source is added on top of the earlier ones, none is removed, so every new result proves
// that the later source takes precedence.
TEST_F(BombUpgradeTest, NuclearBeatsTheTutorialWhichBeatsTheFittedLevel) {
    auto* controller = Make("Bombs")->AddComponent<Controller>();
    controller->gameObject().SetActive(false);  // found in the scene even while switched off
    auto* bombs = MakeUpgrade();
    Fit(AirplaneType::JU88, AirplaneTagName::Null, AdditionalComponents::BombType, 1);
    EXPECT_EQ(bombs->ChooseData(), (BombUpgradeData{BombTypes::_500, 4}));
    LaunchTutorial();
    EXPECT_EQ(bombs->ChooseData(), (BombUpgradeData{BombTypes::_50, 3}));
    Launch().modifiers.SetItem(GameModifierTypes::NuclearBombs, true);
    EXPECT_EQ(bombs->ChooseData(), (BombUpgradeData{BombTypes::Nuclear, 1}));
}

TEST_F(BombUpgradeTest, TheJetsBombsComeFromTheJetsRecord) {
    auto* bombs = MakeUpgrade();
    // The level is fitted to the jet while a JU88 is launched, so it does not count and level 0
    // applies. With the jet modifier the same fitting is read and selects level 1.
    Fit(AirplaneType::JetFight, AirplaneTagName::Null, AdditionalComponents::BombType, 1);
    EXPECT_EQ(bombs->ChooseData().m_type, BombTypes::_100);
    Launch().modifiers.SetItem(GameModifierTypes::JetFighter, true);
    EXPECT_EQ(bombs->ChooseData().m_type, BombTypes::_500);
}

TEST_F(BombUpgradeTest, StartEquipsTheControllerAndTheDisplayFollowsTheStock) {
    auto* controller = Make("Bombs")->AddComponent<Controller>();
    auto* bombs = MakeUpgrade();
    // Nothing is fitted, so the start picks the first record, whose count of 6 reaches the display
    // once.
    Step();
    ASSERT_NE(bombs->CurrentData(), nullptr);
    EXPECT_EQ(controller->equipped, bombs->CurrentData());
    EXPECT_EQ(display.counts, std::vector<std::int32_t>{6});
    EXPECT_EQ(display.types, std::vector<BombTypes>{BombTypes::_100});
    bool success = false;
    bombs->CurrentData()->Decrease(success);
    bombs->CurrentData()->Restore();
    // 6 from the start, 5 after the drop and 6 after the refill: the display hears of each change
    // through the stock itself.
    EXPECT_EQ(display.counts, (std::vector<std::int32_t>{6, 5, 6}));
}

// The nuclear record comes from the controller. Without one the upgrade still creates a stock,
// with a count of 0, so its users need no null check here.
TEST_F(BombUpgradeTest, NuclearBombsWithoutAControllerCarryNoneAndSaySo) {
    Launch().modifiers.SetItem(GameModifierTypes::NuclearBombs, true);
    auto* bombs = MakeUpgrade();
    Step();
    EXPECT_EQ(bombs->CurrentData()->GetCount(), 0);
    EXPECT_TRUE(log->Contains(engine::LogType::Error, "no bomb controller"));
}

}  // namespace
}  // namespace aircraft_test
