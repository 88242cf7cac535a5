// The bomb controller: equipping with the flight's kind, the bomb button's refusals and drops, the rocket salvo and
// the burst at a position.
#include "aircraft/boosters/BoosterSources.h"
#include "aircraft/components/BaseComponent.h"
#include "aircraft/components/PilotComponent.h"
#include "aircraft/weapons/BombController.h"
#include "aircraft/weapons/WeaponSources.h"
#include "tests/aircraft/weapons/OrdnanceFixture.h"

namespace aircraft_test {
namespace {

using Game::Airplane::Components::PilotComponent;
using Game::Airplane::Upgrades::BombUpgradeDataClass;
using Game::Airplane::Weapons::BombController;
using Game::Airplane::Weapons::BombTypes;
using Game::Airplane::Weapons::WeaponSources;

// Numbers each bomb and burst by its kind, so an object's name shows which list entry the
// controller used.
class BombControllerTest : public OrdnanceFixture {
public:
    void SetUp() override {
        OrdnanceFixture::SetUp();
        holder = Make("Bombs");
        controller = holder->AddComponent<BombController>();
        // The position in the list is the kind's value: `_25` is 0, `_50` is 1, `_250` is 3 and
        // `Nuclear` is 5.
        for (int kind = 0; kind < 6; ++kind) {
            auto* bomb = Make("Bomb" + std::to_string(kind), holder);
            // The originals stay off, so `Live` counts just the copies that the controller makes
            // and switches on.
            bomb->SetActive(false);
            controller->bombs.emplace_back(bomb);
            auto* burst = Make("Burst" + std::to_string(kind), holder);
            burst->SetActive(false);
            controller->bombExplosions.emplace_back(burst);
        }
        auto* rocket = Make("Rocket", holder);
        rocket->SetActive(false);
        controller->rocketInstance = engine::Ref<engine::GameObject>(rocket);
    }
    // Matches the exact name, which works because a copy keeps the name of its original.
    int Live(const std::string& name) const {
        int count = 0;
        for (auto* t : runtime->FindObjectsOfType<engine::Transform>())
            if (t->gameObject().name() == name && t->gameObject().activeSelf()) ++count;
        return count;
    }
    std::shared_ptr<BombUpgradeDataClass> Stock(BombTypes type, int count) {
        auto stock = std::make_shared<BombUpgradeDataClass>(type, count);
        // Connected after construction, so `counter` holds only later changes and not the starting
        // count.
        stock->onCountChange.Connect([this](std::int32_t value) { counter.push_back(value); });
        return stock;
    }

    engine::GameObject* holder = nullptr;
    BombController* controller = nullptr;
    std::vector<std::int32_t> counter;
};

TEST_F(BombControllerTest, SetUpKeepsTheObjectsOfTheStocksKindAndDropsTheRest) {
    controller->SetUp(Stock(BombTypes::_250, 2));
    Step();
    EXPECT_EQ(controller->BombInstance()->name(), "Bomb3");
    EXPECT_EQ(controller->ExplosionInstance()->name(), "Burst3");
    EXPECT_TRUE(controller->bombs.empty());
    EXPECT_TRUE(controller->bombExplosions.empty());
    // Thirteen children before, six bombs, six bursts and the rocket, so the other ten must really
    // be destroyed and not just forgotten.
    EXPECT_EQ(holder->childCount(), 3u);  // the kept bomb and burst, and the rocket
}

TEST_F(BombControllerTest, AKindOutsideTheListsKeepsNothingAndSaysSo) {
    // Two bombs leave valid indices 0 and 1, while `Nuclear` asks for index 5.
    controller->bombs.resize(2);
    controller->SetUp(Stock(BombTypes::Nuclear, 1));
    EXPECT_EQ(controller->BombInstance(), nullptr);
    EXPECT_TRUE(log->Contains(engine::LogType::Error, "/Bombs"));
    // With a living pilot, the absent bomb object is the only thing that can prevent the drop.
    Pilot();
    controller->CreateBomb();  // takes one from the stock but has nothing to drop
    Step();
    EXPECT_EQ(Live("Bomb5"), 0);
}

TEST_F(BombControllerTest, TheBombButtonDropsWhileThePilotLivesBombsAreFreeAndTheStockLasts) {
    LoadProgress();
    Pilot();
    bool locked = true;
    // The lock captures the variable by reference and is asked at each press, so changing `locked`
    // below takes effect without registering it again.
    WeaponSources::SetBombLock([&locked] { return locked; });
    controller->SetUp(Stock(BombTypes::_50, 1));

    controller->CreateBomb();
    EXPECT_EQ(Live("Bomb1"), 0) << "locked by the tutorial";
    locked = false;
    controller->CreateBomb();
    EXPECT_EQ(Live("Bomb1"), 1);
    // A single entry of 0 also shows that the refused press took nothing from the stock of one.
    EXPECT_EQ(counter, std::vector<std::int32_t>{0});
    controller->CreateBomb();  // the stock is empty
    EXPECT_EQ(Live("Bomb1"), 1);
    // A press on an empty stock sends no further count change.
    EXPECT_EQ(counter.size(), 1u);

    // Refills the stock first, so the pilot's death is the only reason left for the refusal.
    controller->UpgradeData()->Restore();
    PilotComponent::InstantKill();
    controller->CreateBomb();
    EXPECT_EQ(Live("Bomb1"), 1) << "the dead pilot drops nothing";
}

TEST_F(BombControllerTest, ASalvoLaunchesAtMostTwentyRocketsAndStopsAtThePilotsDeath) {
    Pilot();
    // `SetUp` is never called in this test: a salvo needs the rocket object and a living pilot,
    // but no bomb stock.
    Game::Boosters::BoosterSources::LaunchRockets();  // the registered controller fires the boosters' salvo
    Step();
    EXPECT_EQ(Live("Rocket"), 1);
    Advance(0.15f);
    EXPECT_EQ(Live("Rocket"), 2);
    Advance(5.0f);
    // Five seconds would allow more than twenty launches at the pace seen above, so the limit ends
    // the salvo, not the time.
    EXPECT_EQ(Live("Rocket"), 20);

    controller->LaunchRockets();
    Step();
    Advance(0.3f);
    // A new salvo starts its own count, with three more rockets on top of the twenty still
    // present.
    EXPECT_EQ(Live("Rocket"), 23);
    PilotComponent::InstantKill();
    Advance(1.0f);
    // The pilot's death stops further launches but leaves the rockets already launched in the
    // world.
    EXPECT_EQ(Live("Rocket"), 23);
}

TEST_F(BombControllerTest, ExplodePutsASwitchedOnCopyOfTheBurstAtThePosition) {
    controller->Explode({1.0f, 2.0f, 0.0f});  // before SetUp: nothing
    EXPECT_EQ(Live("Burst0"), 0);
    controller->SetUp(Stock(BombTypes::_25, 1));
    controller->Explode({4.0f, -3.0f, 0.0f});
    controller->Explode({8.0f, -3.0f, 0.0f});
    // Each call makes its own copy, so a second burst does not move or replace the first.
    EXPECT_EQ(Live("Burst0"), 2);
    EXPECT_FALSE(controller->ExplosionInstance()->activeSelf()) << "the original stays off";
    // Looks for the first of the two positions, which shows that the later burst left it where it
    // was.
    bool atPosition = false;
    for (auto* t : runtime->FindObjectsOfType<engine::Transform>())
        if (t->gameObject().name() == "Burst0" && t->position() == glm::vec3(4.0f, -3.0f, 0.0f)) atPosition = true;
    EXPECT_TRUE(atPosition);
}

}  // namespace
}  // namespace aircraft_test
