// The explosion area: damage by layer and by distance over the radius, the constant and curve-less cases,
// `LuckyOne` once per area, what it overlaps when switched on, and its removal when its lifetime ends.
#include "aircraft/armor/EnemyArmorController.h"
#include "aircraft/weapons/BombDmgController.h"
#include "tests/aircraft/weapons/OrdnanceFixture.h"

namespace aircraft_test {
namespace {

using Game::Airplane::Weapons::BombDmgController;
using Game::Fight::Armor::EnemyArmorController;
using Settings::Game::Models::AchievementTypes;

class BombDmgControllerTest : public OrdnanceFixture {
public:
    /// A switched-off area of radius 4 at the origin with `fields`.
    BombDmgController* Area(const std::string& fields, const std::string& name = "Area") {
        auto* object = Make(name);
        object->SetActive(false);
        object->AddComponent<engine::Rigidbody2D>()->set_gravityScale(0.0f);
        auto* circle = object->AddComponent<engine::CircleCollider2D>();
        circle->set_radius(4.0f);
        circle->set_isTrigger(true);
        auto* area = object->AddComponent<BombDmgController>();
        Fields(*area, fields);
        return area;
    }
    /// A static 1 x 1 target on `layer` whose near edge is `gap` to the right of the origin, with 100 hit points.
    EnemyArmorController* Target(const std::string& name, int layer, float gap) {
        auto* object = Make(name);
        object->set_layer(layer);
        object->transform().set_position({gap + 0.5f, 0.0f, 0.0f});
        object->AddComponent<engine::BoxCollider2D>()->set_size({1.0f, 1.0f});
        auto* armor = object->AddComponent<EnemyArmorController>();
        armor->SetStartHp(100);
        return armor;
    }
};

TEST_F(BombDmgControllerTest, DamageByLayerAndByDistanceAlongTheCurve) {
    struct Case {
        const char* name;
        int layer;
        float gap;  // from the centre to the nearest point
        int hpAfter;
    };
    // A falling line: factor 1 - d, so 100 x (1 - gap / 4), truncated.
    const Case cases[] = {
        {"EnemyNear", 9, 1.0f, 25},  {"EnemyFar", 9, 3.0f, 75},  {"BothSides", 16, 2.0f, 50},
        {"BulletsOnly", 8, 1.0f, 100}, {"Default", 0, 1.0f, 100}, {"Inside", 9, -0.5f, 0},
    };
    std::vector<EnemyArmorController*> targets;
    for (const Case& c : cases) targets.push_back(Target(c.name, c.layer, c.gap));
    // Stack them apart in y so each sits at its own gap from the centre on the x axis only.
    for (std::size_t i = 0; i < targets.size(); ++i) {
        glm::vec3 p = targets[i]->transform().position();
        targets[i]->transform().set_position({p.x, 0.0f, static_cast<float>(i)});
    }
    Step();
    auto* area = Area(R"({"m_maxDMG": 100, "nonCocnstantDMG": [[0, 1, -1, -1], [1, 0, -1, -1]], "lifetime": 5})");
    area->gameObject().SetActive(true);  // over targets it already overlaps
    Step(2);
    for (std::size_t i = 0; i < targets.size(); ++i) {
        SCOPED_TRACE(cases[i].name);
        EXPECT_EQ(targets[i]->Hp(), cases[i].hpAfter);
    }
    EXPECT_TRUE(unlocked.empty());
}

TEST_F(BombDmgControllerTest, ConstantOrWithoutAUsableCurveTheFullDamageAtAnyDistance) {
    for (const char* fields : {R"({"m_maxDMG": 30, "m_b_constantDMG": true, "nonCocnstantDMG": [[0, 1], [1, 0]]})",
                               R"({"m_maxDMG": 30})", R"({"m_maxDMG": 30, "nonCocnstantDMG": [[0, 0.1]]})"}) {
        SCOPED_TRACE(fields);
        auto* near = Target("Near", 9, 0.5f);
        auto* far = Target("Far", 9, 3.5f);
        far->transform().set_position(far->transform().position() + glm::vec3(0.0f, 0.0f, 1.0f));
        Step();
        auto* area = Area(fields);
        area->gameObject().SetActive(true);
        Step(2);
        EXPECT_EQ(near->Hp(), 70);
        EXPECT_EQ(far->Hp(), 70);
        for (auto* o : {&near->gameObject(), &far->gameObject(), &area->gameObject()}) runtime->Destroy(o);
        Step();
    }
}

TEST_F(BombDmgControllerTest, ThePlayersSideUnlocksLuckyOnceAndTakesTheHitWithoutHitChance) {
    auto* part = Make("Wing");
    part->set_layer(10);
    part->transform().set_position({1.5f, 0.0f, 0.0f});
    part->AddComponent<engine::BoxCollider2D>()->set_size({1.0f, 1.0f});
    auto* armor = part->AddComponent<Game::Fight::Armor::FriendArmorController>();
    Fields(*armor, R"({"_health_points": 50, "_hit_chance": 0})");
    auto* tail = Make("Tail");
    tail->set_layer(10);
    tail->transform().set_position({-1.5f, 0.0f, 0.0f});
    tail->AddComponent<engine::BoxCollider2D>()->set_size({1.0f, 1.0f});
    Step();
    auto* area = Area(R"({"m_maxDMG": 20, "m_b_constantDMG": true})");
    area->gameObject().SetActive(true);
    Step(2);
    EXPECT_EQ(armor->Hp(), 30);
    EXPECT_EQ(unlocked, std::vector<AchievementTypes>{AchievementTypes::LuckyOne});

    // Another area unlocks it again; the same area never twice.
    auto* second = Area(R"({"m_maxDMG": 20, "m_b_constantDMG": true})", "Second");
    second->gameObject().SetActive(true);
    Step(2);
    EXPECT_EQ(armor->Hp(), 10);
    EXPECT_EQ(unlocked.size(), 2u);
}

TEST_F(BombDmgControllerTest, AnAreaIsRemovedWhenItsLifetimeEndsCountedFromItsBurst) {
    auto* area = Area(R"({"m_maxDMG": 1, "lifetime": 0.5})");
    engine::Ref<engine::GameObject> object(&area->gameObject());
    Advance(2.0f);
    EXPECT_TRUE(object.Get()) << "a switched-off area waits for its burst";
    object->SetActive(true);
    Advance(0.4f);
    EXPECT_TRUE(object.Get());
    Advance(0.2f);
    EXPECT_FALSE(object.Get());

    auto* endless = Area(R"({"m_maxDMG": 1, "lifetime": 0})", "Endless");
    endless->gameObject().SetActive(true);
    EXPECT_TRUE(log->Contains(engine::LogType::Error, "/Endless"));
    Advance(1.0f);
    EXPECT_TRUE(endless->gameObject().activeSelf());
}

}  // namespace
}  // namespace aircraft_test
