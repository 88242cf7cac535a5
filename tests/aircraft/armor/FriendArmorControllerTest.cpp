/*
 * Checks the life of one airplane part: its start values, the lock at the end of the game,
 * destruction with a wreck, and repair. Part builds a wing with 40 hit points and records each hit
 * point change, and tests step the engine to let the part start, to let a kill turn into
 * destruction and to let the wreck load. A part that has been destroyed is switched off but not
 * removed, so the same pointer stays valid and ResetState can bring it back.
 */
#include "aircraft/armor/FriendArmorController.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/physics/Physics.h"
#include "foundation/core/EventManager.h"
#include "tests/aircraft/AirplaneFixture.h"

namespace {
using namespace aircraft_test;
using Game::Fight::Armor::FriendArmorController;

class FriendArmor : public AirplaneFixture {
public:
    // The extra text goes inside the armor component and must begin with a comma. With collider
    // false the wing is built without a box, which the repair has to cope with.
    FriendArmorController* Part(const std::string& extra = "", bool collider = true) {
        WriteTemplate("FX/Wreck", R"({"name": "Wreck"})");
        engine::GameObject* object = SpawnJson(
            "Parts/Wing",
            std::string(R"({"name": "Wing", "transform": {"position": [3, 4]}, "components": [)") +
                (collider ? R"({"type": "engine::BoxCollider2D"}, )" : "") +
                R"({"type": "Game::Fight::Armor::FriendArmorController", "_health_points": 40,
                    "_tag_name": "WingLeft", "_destroyPref": {"PathName": "FX", "obj": "FX/Wreck"})" +
                extra + "}]}");
        auto* armor = object->GetComponent<FriendArmorController>();
        armor->onChangeHP.Connect([this](int hp) { changes.push_back(hp); });
        return armor;
    }
    std::vector<int> changes;
};

TEST_F(FriendArmor, StartTakesTheDesignerHitPointsReportsReadyAndSetStartHpWorksOnce) {
    FriendArmorController* armor = Part(R"(, "_layer": [0, 1.5])");
    EXPECT_EQ(armor->Layer(), (std::vector<float>{0.0f, 1.5f}));
    EXPECT_FALSE(armor->EffectOnCollisionWithAirplane());
    Step();
    EXPECT_EQ(armor->MaxHp(), 40);
    // Starting the part reports it as ready once in the first of the three counters and leaves the
    // other two alone.
    EXPECT_EQ(hub->ready, (std::array<int, 3>{1, 0, 0}));
    armor->SetStartHp(120);
    EXPECT_EQ(armor->MaxHp(), 120);
    EXPECT_EQ(armor->Hp(), 120);
    // The one allowed change was used by the 120 above, so this 60 alters neither the maximum nor
    // the current value.
    armor->SetStartHp(60);
    EXPECT_EQ(armor->MaxHp(), 120);
    EXPECT_EQ(armor->Hp(), 120);

    // A start value given before its part started is kept.
    FriendArmorController* early = Part();
    // Start would otherwise write the 40 from the data over this value. The 75 must survive the
    // step below.
    early->SetStartHp(75);
    Step();
    EXPECT_EQ(early->MaxHp(), 75);
}

TEST_F(FriendArmor, AfterGameEndHitsRunTheirCourseButTheStoredHitPointsStay) {
    FriendArmorController* armor = Part();
    Step();
    armor->DecreaseHp(10);
    Core::EventManager::RaiseEvent(Core::EventType::GameEnd, {});
    EXPECT_TRUE(armor->DamageInputLocked());
    // After the end of the game SetHp has no effect, and SetStartHp moves only the maximum. The
    // current value stays at the 30 left by the hit of 10.
    armor->SetHp(1);
    armor->SetStartHp(500);
    EXPECT_EQ(armor->Hp(), 30);
    EXPECT_EQ(armor->MaxHp(), 500);

    int damage = 45;
    bool go = false;
    armor->OnCollide(damage, go);
    // The shot is still worked out against the stored 30: 45 - 30 leaves 15 to pass on. The part
    // goes on to be destroyed, yet 30 remains stored, and the change signal carries 30 again in
    // place of 0.
    EXPECT_EQ(damage, 15);
    EXPECT_TRUE(go);
    EXPECT_EQ(changes, (std::vector<int>{30, 30}));
    Step(4);
    EXPECT_TRUE(armor->IsDestroyed());
    EXPECT_FALSE(armor->gameObject().activeSelf());
    EXPECT_EQ(armor->Hp(), 30);
}

TEST_F(FriendArmor, DestroyedPartLeavesItsWreckAndTheRepairBringsItBackAtFullHitPoints) {
    FriendArmorController* armor = Part();
    // The collider is fetched while the part is still whole, and the same pointer is used to see
    // it go off with the destruction and on again with the repair.
    auto* collider = armor->GetComponent<engine::Collider2D>();
    Step();
    armor->DecreaseHp(100);
    Step(4);
    ASSERT_TRUE(armor->IsDestroyed());
    EXPECT_FALSE(collider->enabled());
    EXPECT_FALSE(armor->gameObject().activeSelf());
    Step(3);  // the wreck loads
    engine::GameObject* wreck = airplane->FindChild("Wreck");
    ASSERT_NE(wreck, nullptr) << "the wreck is a child of its part's parent";
    // The wreck appears where the wing stood, at (3, 4).
    EXPECT_EQ(glm::vec2(wreck->transform().position()), glm::vec2(3.0f, 4.0f));

    // Clearing drops the change made by the kill, so the list shows that the repair raises exactly
    // one change, to the full 40.
    changes.clear();
    EXPECT_TRUE(armor->ResetState());
    EXPECT_FALSE(armor->IsDestroyed());
    EXPECT_TRUE(collider->enabled());
    EXPECT_TRUE(armor->gameObject().activeSelf());
    EXPECT_EQ(armor->Hp(), 40);
    EXPECT_EQ(changes, (std::vector<int>{40}));
    EXPECT_EQ(log->Count(engine::LogType::Error), 0u);
}

TEST_F(FriendArmor, RepairWithoutColliderLogsItsPathAndRestoresTheRest) {
    FriendArmorController* armor = Part("", false);
    Step();
    armor->DecreaseHp(40);
    Step(4);
    EXPECT_TRUE(armor->ResetState());
    // The missing collider is reported with the path of the object, parent first, and the repair
    // carries on: the hit points and the active state are still restored.
    EXPECT_TRUE(log->Contains(engine::LogType::Error, "Why collider is NULL??? Airplane.Wing"));
    EXPECT_EQ(armor->Hp(), 40);
    EXPECT_TRUE(armor->gameObject().activeSelf());
}

TEST_F(FriendArmor, PartNotUsedStaysOffThroughRepairs) {
    FriendArmorController* armor = Part();
    Step();
    armor->DisableAsNotUsed();
    EXPECT_FALSE(armor->gameObject().activeSelf());
    // ResetState answers false here, so a caller can tell a part that is not used from one that
    // was repaired.
    EXPECT_FALSE(armor->ResetState());
    EXPECT_FALSE(armor->gameObject().activeSelf());
}

// The engine lists the gun and also itself, through the reference ".". Being in its own list must
// neither loop nor raise its signal twice, so two parts give a count of 2.
TEST_F(FriendArmor, DestroyReachesTheListedAfterEffectsOnce) {
    engine::GameObject* object = SpawnJson("Parts/Engine", R"({"name": "Engine", "components": [
        {"type": "Game::Fight::Armor::FriendArmorController", "_health_points": 10,
         "callDestroyComponents": [{"ref": "Gun", "component": "Game::Fight::Armor::FriendArmorController"},
                                   {"ref": ".", "component": "Game::Fight::Armor::FriendArmorController"}]}],
        "children": [{"name": "Gun", "components": [
            {"type": "Game::Fight::Armor::FriendArmorController", "_health_points": 10}]}]})");
    auto* engineArmor = object->GetComponent<FriendArmorController>();
    auto* gunArmor = object->FindChild("Gun")->GetComponent<FriendArmorController>();
    ASSERT_NE(engineArmor, gunArmor);
    int destroyed = 0;
    engineArmor->onDestroy.Connect([&] { ++destroyed; });
    gunArmor->onDestroy.Connect([&] { ++destroyed; });
    Step();
    // A direct Destroy acts at once and reaches the gun in the same call, so no step is needed
    // before the checks.
    engineArmor->Destroy();
    EXPECT_TRUE(gunArmor->IsDestroyed());
    EXPECT_EQ(destroyed, 2);
}

}  // namespace
