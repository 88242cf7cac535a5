/*
 * Checks that one repair call on the root resets the whole airplane: the pieces below it in
 * hierarchy order, the controller's status and destroyed armor.
 */
#include "aircraft/controllers/ResetStateController.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/aircraft/controllers/HubFixture.h"

namespace hub_test {
namespace {

// Shared by all pieces so that their order across objects can be seen; SetUp empties it, or names
// from an earlier test would remain.
std::vector<std::string> resets;

class Piece : public engine::Behaviour, public Game::Airplane::IResetState {
public:
    bool ResetState() override {
        resets.push_back(gameObject().name());
        return true;
    }
};

class RepairTest : public HubFixture {
public:
    void SetUp() override {
        HubFixture::SetUp();
        resets.clear();
    }
};

TEST_F(RepairTest, ResetsEveryPieceUnderTheRootInactiveOnesIncludedInHierarchyOrder) {
    BuildPlayer(9, 9, 9, {R"({"name": "A", "children": [{"name": "A1"}]})", R"({"name": "B", "active": false})",
                          R"({"name": "C"})"});
    for (const char* name : {"A", "A/A1", "B", "C"})
        player->transform().Find(name)->gameObject().AddComponent<Piece>();
    // B is inactive from the template and C is switched off later, so both ways of being inactive
    // are covered.
    player->transform().Find("C")->gameObject().SetActive(false);
    controller->CrashAirplane();

    EXPECT_TRUE(player->GetComponent<Controllers::ResetStateController>()->ResetState());
    EXPECT_EQ(resets, (std::vector<std::string>{"A", "A1", "B", "C"}));
    EXPECT_EQ(controller->GetAliveStatus(), Controllers::AliveStatus::Ok);
}

TEST_F(RepairTest, ADestroyedArmorComesBackAtFullHitPoints) {
    BuildPlayer(1, 0, 0, {ArmorChild("Plate", "Armor1", 10)});
    Step();
    auto* plate = ArmorOf("Plate");
    // 100 exceeds both the template's 10 hit points and the fitted plate's 70, so the plate is
    // destroyed with either. The time that follows lets the destruction finish before the repair.
    plate->DecreaseHp(100);
    Advance(0.2f);
    ASSERT_TRUE(plate->IsDestroyed());
    helper->ResetStateController()->ResetState();
    EXPECT_FALSE(plate->IsDestroyed());
    EXPECT_EQ(plate->Hp(), plate->MaxHp());
    EXPECT_TRUE(plate->gameObject().activeSelf());
}

}  // namespace
}  // namespace hub_test
