/*
 * Checks how a ground target takes damage, from airplanes that fly into it and from direct hits,
 * and what its destruction leaves behind. Target builds one gun with 100 hit points and writes its
 * signals into a single list of strings, so a test can compare their order across signals. Ram
 * sends a body at it, and the steps that follow let the physics make the contact. Scores paid for
 * the kill are read from the shared airplane fixture. Destruction comes some steps after the fatal
 * hit, so tests step before they look at it.
 */
#include "aircraft/armor/EnemyArmorController.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/physics/Physics.h"
#include "tests/aircraft/AirplaneFixture.h"

namespace {
using namespace aircraft_test;
using Game::Fight::Armor::EnemyArmorController;
using Game::Params::EnemyTags;

class EnemyArmor : public AirplaneFixture {
public:
    // The extra text is pasted into the armor component right after its last field, so it must
    // begin with a comma. The signals are connected before the first step, so anything raised at
    // the start would be recorded too.
    EnemyArmorController* Target(const std::string& extra = "") {
        WriteTemplate("FX/Ruins", R"({"name": "Ruins"})");
        engine::GameObject* object = SpawnJson(
            "Targets/Gun",
            R"({"name": "Gun", "layer": 16, "components": [{"type": "engine::BoxCollider2D"},
                {"type": "Game::Fight::Armor::EnemyArmorController", "_health_points": 100, "kill_score": 30,
                 "enemy_tag_name": "GunMachine", "sqrHitDelta": 400,
                 "_destroyPref": {"PathName": "FX", "obj": "FX/Ruins"},
                 "m_textureOverrideInfo": {"b_isUsable": true, "m_destroyInfo": {"m_objects": [{"ref": "Flag"}]}})" +
                extra + R"(}], "children": [{"name": "Flag"}]})",
            nullptr);
        // The gun is detached to stand in the world on its own, so it is not a part of the
        // fixture's airplane.
        object->SetParent(nullptr);
        auto* armor = object->GetComponent<EnemyArmorController>();
        armor->onChangeHP.Connect([this](int hp) { events.push_back("hp " + std::to_string(hp)); });
        armor->onContactDestroy.Connect([this] { events.push_back("contact destroy"); });
        armor->onDestroy.Connect([this] { events.push_back("destroy"); });
        return armor;
    }
    /// An airplane body (tag "airplane") flying into the target from the left at `speed`.
    void Ram(float speed, const std::string& tag = "airplane") {
        engine::GameObject* plane = Make("Rammer");
        plane->set_tag(tag);
        // The body starts 1.2 to the left of the gun, which stays at the origin, and a positive
        // speed carries it to the right into the gun. Gravity is off to keep the path level.
        plane->transform().set_position({-1.2f, 0.0f, 0.0f});
        auto* body = plane->AddComponent<engine::Rigidbody2D>();
        body->set_gravityScale(0.0f);
        plane->AddComponent<engine::BoxCollider2D>();
        body->set_velocity({speed, 0.0f});
    }
    std::vector<std::string> events;
};

struct RamCase {
    const char* tag;
    float speed;
    bool hurt;
    bool killed;
};

class Ramming : public EnemyArmor, public ::testing::WithParamInterface<RamCase> {};

// The limit is compared with the square of the speed: 25 gives 625, which is over 400 and kills,
// while 10 gives 100 and only does damage. A body without an airplane tag does nothing, even at
// 25.
TEST_P(Ramming, DealsTheRelativeSpeedOrKillsOutrightFromSqrHitDelta) {
    const RamCase& c = GetParam();
    EnemyArmorController* target = Target();
    Step();
    Ram(c.speed, c.tag);
    Step(10);
    if (c.killed) {
        EXPECT_TRUE(target->IsDestroyed());
        // The order is part of the contract: the hit points drop to 0 first, then the contact kill
        // is announced, then the destruction itself.
        EXPECT_EQ(events, (std::vector<std::string>{"hp 0", "contact destroy", "destroy"}));
        EXPECT_EQ(scores, (std::vector<std::pair<EnemyTags, int>>{{EnemyTags::GunMachine, 30}}));
        return;
    }
    if (!c.hurt) {
        EXPECT_TRUE(events.empty());
        EXPECT_EQ(target->Hp(), 100);
        return;
    }
    ASSERT_FALSE(events.empty());
    // The damage is the relative speed, truncated (the solver's contact may shave a little off it).
    EXPECT_GE(target->Hp(), 90);
    // A speed of 10 takes 10 points and leaves 90. If the contact reports 9.9, truncation makes it
    // 9 and 91 are left.
    EXPECT_LE(target->Hp(), 91);
    // A contact that did not kill is no contact kill: a later bullet kill raises no contact event.
    events.clear();
    target->DecreaseHp(1000);
    Step(4);
    EXPECT_EQ(events, (std::vector<std::string>{"hp 0", "destroy"}));
}

// sqrHitDelta is 400: a relative speed of 20 or more kills whatever the hit points.
INSTANTIATE_TEST_SUITE_P(Contacts, Ramming,
                         ::testing::Values(RamCase{"airplane", 10.0f, true, false},
                                           RamCase{"additional_airplane", 10.0f, true, false},
                                           RamCase{"airplane", 25.0f, true, true},
                                           RamCase{"additional_airplane", 25.0f, true, true},
                                           RamCase{"Untagged", 25.0f, false, false}));

TEST_F(EnemyArmor, DestroyedTargetLeavesTheBulletLayersPaysAndKeepsItsRuinsAsAChild) {
    EnemyArmorController* target = Target();
    Step();
    engine::GameObject* flag = target->gameObject().FindChild("Flag");
    ASSERT_NE(flag, nullptr);
    int damage = 130;
    bool go = false;
    target->OnCollide(damage, go);
    // 100 of the 130 points are used up by the gun, and the remaining 30 go back through the
    // reference for the next armor.
    EXPECT_EQ(damage, 30);
    EXPECT_TRUE(go);
    Step(4);
    EXPECT_TRUE(target->IsDestroyed());
    // The gun was built on layer 16. Moving it to 0 takes the remains out of the way of bullets
    // while the object itself stays active.
    EXPECT_EQ(target->gameObject().layer(), 0);
    EXPECT_TRUE(target->gameObject().activeSelf());
    EXPECT_EQ(scores, (std::vector<std::pair<EnemyTags, int>>{{EnemyTags::GunMachine, 30}}));
    // The ruins appear later than the destruction, so more steps are needed before looking for the
    // child.
    Step(4);
    EXPECT_NE(target->gameObject().FindChild("Ruins"), nullptr);
    EXPECT_EQ(target->gameObject().FindChild("Flag"), nullptr) << "the texture override removes its objects";
}

TEST_F(EnemyArmor, StartSceneTargetPaysNothingAndSetStartHpWorksOnce) {
    EnemyArmorController* target = Target(R"(, "StartScene": true)");
    target->SetStartHp(50);
    // The first call sets the maximum and the current value to 50. The second is ignored, so 80
    // never shows.
    target->SetStartHp(80);
    EXPECT_EQ(target->MaxHp(), 50);
    EXPECT_EQ(target->Hp(), 50);
    target->DecreaseHp(50);
    Step(4);
    EXPECT_TRUE(target->IsDestroyed());
    // The kill is real, as the line above proves, so the empty list is due to the StartScene flag
    // alone.
    EXPECT_TRUE(scores.empty());
}

}  // namespace
