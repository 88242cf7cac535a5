// Encounters on the development range: an enemy flies at the player's airplane, fires at it while it is in its line
// of fire and damages it, then falls behind and is removed; or the player's guns shoot it down, and it falls and is
// removed.
#include <gtest/gtest.h>

#include <algorithm>

#include "aircraft/armor/FriendArmorController.h"
#include "aircraft/controllers/EnemyAirplaneController.h"
#include "aircraft/armor/SimpleArmorController.h"
#include "aircraft/controllers/MainAirplaneControlHelper.h"
#include "aircraft/weapons/AutoFireController.h"
#include "engine/core/Runtime.h"
#include "engine/core/Transform.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/platform/Random.h"
#include "engine/scene/Instantiate.h"
#include "engine/scene/Resources.h"
#include "engine/ui/EventTrigger.h"
#include "tests/gameplay/flight/FlightFixture.h"

namespace {

using namespace flight_test;
using namespace Game::Airplane::Controls::Controllers;

class EncounterRangeTest : public FlightFixture {
public:
    /// The range's fire button, pressed or released as a finger does.
    static void Fire(bool press) {
        auto* button = engine::GameObject::Find("/Canvas/Fire")->GetComponent<engine::EventTrigger>();
        engine::PointerEventData data;
        if (press) button->OnPointerDown(data);
        else button->OnPointerUp(data);
    }
};

int PlayerHp(engine::GameObject& player) {
    int total = 0;
    for (const auto* armor : player.GetComponentsInChildren<Game::Fight::Armor::FriendArmorController>(true))
        total += armor->Hp();
    return total;
}

TEST_F(EncounterRangeTest, AnEnemyFiresAtThePlayerInItsLineOfFireAndIsRemovedBehindIt) {
    engine::Random::InitState(11);
    LoadRange(AirplaneType::BF109);
    auto* hub = MainAirplaneControlHelper::Instance();
    engine::GameObject& player = hub->gameObject();
    // The test moves the player itself (a kinematic body, though not paused: a paused player would hold the enemy
    // too).
    hub->RigidBody()->set_bodyType(engine::RigidbodyType2D::Static);
    player.transform().set_position({0.0f, 150.0f, 0.0f});
    const int fullHp = PlayerHp(player);

    int passes = 0, firing = 0;
    for (; passes < 4 && PlayerHp(player) == fullHp; ++passes) {
        auto* enemy = engine::Instantiate(engine::Resources::Load("Bots/EnemyFighter"))
                          ->GetComponent<EnemyAirplaneController>();
        ASSERT_NE(enemy, nullptr);
        engine::Ref<engine::GameObject> bot(&enemy->gameObject());
        auto* gun = bot->GetComponentInChildren<Game::Airplane::Weapons::AutoFireController>();
        enemy->heightSaver.minHeinght = enemy->heightSaver.maxHeinght = 150.0f;
        enemy->Initialize({SimpleAirplaneTypes::Enemy, {player.transform().position().x + 300.0f, 150.0f}}, 100.0f,
                          0.0f, [] {});
        for (int frame = 0; frame < 20 * 50 && bot.Get(); ++frame) {
            pilot->Frame();
            if (!bot.Get()) break;
            const glm::vec3 at = bot->transform().position();
            // Once it has flown for two seconds the player flies in its line of fire, 8 units ahead of it at its
            // speed, for three seconds, then climbs out of its way.
            auto* body = hub->RigidBody();
            if (frame == 100) {
                player.transform().set_position({at.x - 8.0f, at.y + 0.2f, 0.0f});
                body->set_bodyType(engine::RigidbodyType2D::Kinematic);
                body->set_velocity(bot->GetComponent<engine::Rigidbody2D>()->velocity());
            }
            if (frame == 250) body->set_velocity({0.0f, 40.0f});
            if (frame == 300) body->set_velocity({0.0f, 0.0f});
            if (gun && gun->IsFiring()) ++firing;
        }
        EXPECT_FALSE(bot.Get()) << "an enemy left behind is removed";
    }
    EXPECT_GT(firing, 0);
    EXPECT_LT(PlayerHp(player), fullHp);
    EXPECT_EQ(log->Count(engine::LogType::Exception), 0u);
}

TEST_F(EncounterRangeTest, AnEnemyDamagesThePlayerAndThePlayersGunsShootItDownThenItFallsAndIsRemoved) {
    engine::Random::InitState(5);
    LoadRange(AirplaneType::BF109);
    auto* hub = MainAirplaneControlHelper::Instance();
    engine::GameObject& player = hub->gameObject();
    auto* body = hub->RigidBody();
    body->set_bodyType(engine::RigidbodyType2D::Static);
    player.transform().set_position({0.0f, 150.0f, 0.0f});
    const int fullHp = PlayerHp(player);

    auto* enemy =
        engine::Instantiate(engine::Resources::Load("Bots/EnemyFighter"))->GetComponent<EnemyAirplaneController>();
    ASSERT_NE(enemy, nullptr);
    engine::Ref<engine::GameObject> bot(&enemy->gameObject());
    auto* gun = bot->GetComponentInChildren<Game::Airplane::Weapons::AutoFireController>();
    auto* armor = bot->GetComponentInChildren<Game::Fight::Armor::SimpleArmorController>();
    ASSERT_NE(armor, nullptr);
    const int enemyHp = armor->Hp();
    enemy->heightSaver.minHeinght = enemy->heightSaver.maxHeinght = 150.0f;
    enemy->Initialize({SimpleAirplaneTypes::Enemy, {300.0f, 150.0f}}, 100.0f, 0.0f, [] {});

    int firing = 0, frame = 0, shotDownAt = -1, turnedAt = -1, hpAtKill = enemyHp;
    float fallStartY = 0.0f, lowestY = 0.0f;
    for (; frame < 30 * 50 && bot.Get(); ++frame) {
        pilot->Frame();
        if (!bot.Get()) break;
        const glm::vec3 at = bot->transform().position();
        const glm::vec2 velocity = bot->GetComponent<engine::Rigidbody2D>()->velocity();
        // The test flies the player: from the second second in the enemy's line of fire, 8 units ahead of it at its
        // speed, until it is hit; then behind the enemy, turned round to face it, at its speed, with the fire button
        // held until the enemy falls.
        if (frame >= 100 && shotDownAt < 0) {
            if (turnedAt < 0 && PlayerHp(player) < fullHp) {
                turnedAt = frame;
                EXPECT_EQ(armor->Hp(), enemyHp) << "no shot of the player's yet";
                player.transform().set_eulerAngles({0.0f, 0.0f, 180.0f});
                Fire(true);
            }
            body->set_bodyType(engine::RigidbodyType2D::Kinematic);
            player.transform().set_position(turnedAt < 0 ? glm::vec3(at.x - 8.0f, at.y + 0.2f, 0.0f)
                                                         : glm::vec3(at.x + 10.0f, at.y, 0.0f));
            body->set_velocity(velocity);
        }
        if (gun && gun->IsFiring() && turnedAt < 0) ++firing;
        if (shotDownAt < 0 && enemy->IsFalling()) {
            shotDownAt = frame;
            hpAtKill = armor->Hp();
            fallStartY = lowestY = at.y;
            Fire(false);
            body->set_velocity({0.0f, 0.0f});
        }
        if (shotDownAt >= 0) lowestY = std::min(lowestY, at.y);
    }
    EXPECT_GT(firing, 0);
    ASSERT_GT(turnedAt, 0) << "the enemy's fire reached the player";
    ASSERT_GE(shotDownAt, turnedAt) << "the player's guns shot it down";
    EXPECT_LT(shotDownAt, turnedAt + 10 * 50);
    EXPECT_LE(hpAtKill, 0) << "its armor was shot to 0";
    EXPECT_LT(lowestY, fallStartY - 20.0f) << "it fell";
    EXPECT_FALSE(bot.Get()) << "removed";
    EXPECT_NEAR((frame - shotDownAt) * 0.02f, 3.0f, 0.1f) << "3 s after the kill";
    EXPECT_EQ(log->Count(engine::LogType::Exception), 0u);
}

}  // namespace
