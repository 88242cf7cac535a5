/*
 * Drives an armor controller with 10 hit points through a kill, a silent destruction and a removal
 * by another owner. The helper spawns the object and records its destroy and killed signals in
 * `events`. The tests then deal damage and step the runtime, because signals, debris and removal
 * are checked some steps after the hit.
 */
#include "aircraft/armor/SimpleArmorController.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/aircraft/AirplaneFixture.h"

namespace {
using namespace aircraft_test;
using Game::Fight::Armor::SimpleArmorController;

class BotArmor : public AirplaneFixture {
public:
    SimpleArmorController* Bot() {
        // The armor's `_destroyPref` names this template, so it is written before the armor is
        // spawned.
        WriteTemplate("FX/Debris", R"({"name": "Debris"})");
        engine::GameObject* object = SpawnJson("Bots/Bot", R"({"name": "Bot", "components": [
            {"type": "Game::Fight::Armor::SimpleArmorController", "hp": 10, "_hitChance": 1,
             "_destroyPref": {"PathName": "FX", "obj": "FX/Debris"}}]})");
        auto* armor = object->GetComponent<SimpleArmorController>();
        armor->onDestroy.Connect([this] { events.push_back("destroy"); });
        armor->onKilled.Connect([this] { events.push_back("killed"); });
        return armor;
    }
    std::vector<std::string> events;
};

TEST_F(BotArmor, KilledByDamageRaisesKilledAfterDestroyAndIsRemovedAfterItsDebrisAppeared) {
    SimpleArmorController* bot = Bot();
    Step();
    EXPECT_EQ(hub->ready, (std::array<int, 3>{1, 0, 0}));
    EXPECT_EQ(bot->MaxHp(), 10);
    // The Ref turns empty once the object is destroyed, so the removal can be checked at a point
    // where `bot` would already dangle.
    engine::Ref<engine::GameObject> object(&bot->gameObject());
    bot->DecreaseHp(10);
    Step(3);
    EXPECT_EQ(events, (std::vector<std::string>{"destroy", "killed"}));
    EXPECT_FALSE(object->activeSelf());
    Step(3);  // the debris arrives
    EXPECT_NE(airplane->FindChild("Debris"), nullptr);
    EXPECT_TRUE(object.Get());
    Step(30);
    EXPECT_FALSE(object.Get()) << "removed 0.5 s after the debris appeared";
}

TEST_F(BotArmor, ASpawnerRemovingTheBotBeforeItsDelayedRemovalIsHarmless) {
    SimpleArmorController* bot = Bot();
    Step();
    engine::Ref<engine::GameObject> object(&bot->gameObject());
    bot->DecreaseHp(10);
    Step(6);  // destroyed, its debris arrived and its removal is pending
    runtime->Destroy(object.Get());
    Step();
    EXPECT_FALSE(object.Get());
    Step(30);  // the delayed second Destroy finds nothing to do
    EXPECT_FALSE(object.Get());
}

TEST_F(BotArmor, SilentDestructionIsNoKill) {
    SimpleArmorController* bot = Bot();
    Step();
    // 20 damage overshoots the 10 hit points: the armor still counts as destroyed and signals it,
    // but no kill is announced.
    bot->DecreaseHpWithoutEvents(20, true);
    Step(3);
    EXPECT_TRUE(bot->IsDestroyed());
    EXPECT_EQ(events, (std::vector<std::string>{"destroy"}));
}

}  // namespace
