// A booster rocket: its launch pose, the trigger phase, the burst on its first solid contact, the burn-out and
// the removal below height -5.
#include "aircraft/weapons/BombController.h"
#include "aircraft/weapons/Rocket.h"
#include "engine/math/Mathf.h"
#include "tests/aircraft/weapons/OrdnanceFixture.h"

namespace aircraft_test {
namespace {

using Game::Airplane::Weapons::Rocket;

class RocketTest : public OrdnanceFixture {
public:
    void SetUp() override {
        OrdnanceFixture::SetUp();
        airplane->transform().set_position({0.0f, 30.0f, 0.0f});
        // The tilt makes below in the airplane's own frame differ from below in the world: one
        // unit down lands about 0.34 to the right and 0.94 lower.
        airplane->transform().set_eulerAngles({0.0f, 0.0f, 20.0f});
        body->set_velocity({15.0f, 0.0f});
    }
    // Builds a rocket from its parts and activates it last, so the launch happens with the fields
    // and references already set. The caller gets it active, before any step has run.
    Rocket* Launch() {
        auto* object = Make("Rocket");
        // Kept inactive during assembly; activated earlier, the rocket would start without its
        // body, motor, collider and area.
        object->SetActive(false);
        object->set_tag("Bomb");
        auto* rb = object->AddComponent<engine::Rigidbody2D>();
        rb->set_gravityScale(0.0f);
        auto* box = object->AddComponent<engine::BoxCollider2D>();
        box->set_size({1.0f, 0.2f});
        // Starts as a trigger, the state the rocket has to leave by itself after the first phase.
        box->set_isTrigger(true);
        auto* motor = object->AddComponent<engine::ConstantForce2D>();
        auto* area = Make("Area", object);
        area->SetActive(false);
        auto* rocket = object->AddComponent<Rocket>();
        // The launch point is this far below the airplane in its own frame, which is why the pose
        // test expects (0, -1, 0) transformed.
        Fields(*rocket, R"({"deltaY": 1})");
        rocket->rigidbodyComponent = engine::Ref<engine::Rigidbody2D>(rb);
        rocket->constantForceComponent = engine::Ref<engine::ConstantForce2D>(motor);
        rocket->rocketCollider = engine::Ref<engine::Collider2D>(box);
        rocket->dmgColliderTransform = engine::Ref<engine::GameObject>(area);
        object->SetActive(true);
        return rocket;
    }
};

TEST_F(RocketTest, LaunchedBelowTheAirplaneTurnedTwoToSixDegreesDownWithItsVelocity) {
    // The turn is only fixed to a range, so several launches sample it.
    for (int i = 0; i < 5; ++i) {
        Rocket* rocket = Launch();
        Step();
        const glm::vec3 expected = airplane->transform().TransformPoint({0.0f, -1.0f, 0.0f});
        EXPECT_NEAR(rocket->transform().position().x, expected.x, 0.05f);
        EXPECT_NEAR(rocket->transform().position().y, expected.y, 0.05f);
        // Signed difference: with the airplane at 20 degrees, a rocket between 14 and 18 gives -6
        // to -2, which is nose down.
        const float turn = engine::Mathf::DeltaAngle(airplane->transform().eulerAngles().z,
                                                     rocket->transform().eulerAngles().z);
        EXPECT_GE(turn, -6.0f - 1e-3f);
        EXPECT_LE(turn, -2.0f + 1e-3f);
        const auto* rb = rocket->rigidbodyComponent.Get();
        EXPECT_NEAR(rb->velocity().x, 15.0f, 1e-3f);
        EXPECT_NEAR(rb->centerOfMass().x, Rocket::CenterMass.x, 1e-5f);
        EXPECT_NEAR(rb->centerOfMass().y, Rocket::CenterMass.y, 1e-5f);
        runtime->Destroy(&rocket->gameObject());
        Step();
    }
}

TEST_F(RocketTest, ATriggerFirstItBurstsOnItsFirstSolidContactThatIsNoBomb) {
    auto* holder = Make("Bombs");
    auto* controller = holder->AddComponent<Game::Airplane::Weapons::BombController>();
    auto* burst = Make("Burst", holder);
    // The template stays inactive, so the count at the end finds only a burst that was really set
    // off.
    burst->SetActive(false);
    controller->bombExplosions = {engine::Ref<engine::GameObject>(burst)};
    controller->SetUp(std::make_shared<Game::Airplane::Upgrades::BombUpgradeDataClass>(
        Game::Airplane::Weapons::BombTypes::_25, 0));
    body->set_velocity({1.0f, 0.0f});  // slow, but awake: Box2D lets a resting body sleep through new contacts

    Rocket* rocket = Launch();
    // These references outlive the rocket pointer: they read as empty once their object is gone.
    // The area is taken now because it can't be reached through the rocket after the burst.
    engine::Ref<engine::GameObject> object(&rocket->gameObject());
    engine::Ref<engine::GameObject> area(rocket->dmgColliderTransform.Get());
    Step();
    auto* wall = Make("Wall");
    wall->transform().set_position(rocket->transform().position());
    wall->AddComponent<engine::BoxCollider2D>()->set_size({3.0f, 3.0f});
    Advance(0.5f);
    EXPECT_TRUE(object.Get()) << "a trigger passes through";
    EXPECT_TRUE(rocket->rocketCollider->isTrigger());
    // The wall has to go while the collider is still a trigger; left in place, it would become the
    // first solid contact.
    runtime->Destroy(wall);
    auto* other = Make("OtherRocket");
    other->set_tag("Bomb");
    other->transform().set_position(rocket->transform().position());
    other->AddComponent<engine::BoxCollider2D>()->set_size({3.0f, 3.0f});
    // Together with the 0.5 s before, this carries the rocket past the trigger phase, so it is
    // solid while overlapping an object tagged as a bomb.
    Advance(0.3f);
    ASSERT_TRUE(object.Get()) << "rockets ignore bombs and rockets";
    EXPECT_FALSE(rocket->rocketCollider->isTrigger());
    runtime->Destroy(other);
    // Lets the removal take effect before the ground is put in the same place, so the ground is
    // the only contact left.
    Step();
    auto* ground = Make("Ground");
    ground->transform().set_position(rocket->transform().position());
    ground->AddComponent<engine::BoxCollider2D>()->set_size({3.0f, 3.0f});
    Step(2);
    EXPECT_FALSE(object.Get());
    // The area was created as a child of the rocket, yet it must survive the rocket's removal and
    // be switched on by the burst.
    ASSERT_TRUE(area.Get());
    EXPECT_TRUE(area->activeSelf());
    int bursts = 0;
    for (auto* t : runtime->FindObjectsOfType<engine::Transform>())
        if (t->gameObject().name() == "Burst" && t->gameObject().activeSelf()) ++bursts;
    EXPECT_EQ(bursts, 1);
}

TEST_F(RocketTest, AfterFifteenSecondsTheMotorStopsItFallsHeavyNoseDownAndGoesBelowMinusFive) {
    Rocket* rocket = Launch();
    engine::Ref<engine::GameObject> object(&rocket->gameObject());
    rocket->constantForceComponent->relativeForce = {2.0f, 0.0f};
    // The checks at 14.9 s and about 15.1 s enclose the burn-out: motor on and no gravity before,
    // motor off and gravity 6 after.
    Advance(14.9f);
    EXPECT_TRUE(rocket->constantForceComponent->enabled());
    EXPECT_FLOAT_EQ(rocket->rigidbodyComponent->gravityScale(), 0.0f);
    Advance(0.2f);
    EXPECT_FALSE(rocket->constantForceComponent->enabled());
    EXPECT_FLOAT_EQ(rocket->rigidbodyComponent->gravityScale(), 6.0f);
    // The turn: at most 0.5 degrees per frame toward -90.
    float last = rocket->rigidbodyComponent->rotation();
    for (int i = 0; i < 10; ++i) {
        Step();
        const float now = rocket->rigidbodyComponent->rotation();
        // The bound holds for the size of the change in either direction, and DeltaAngle keeps a
        // wrap of the angle from looking like a jump.
        EXPECT_LE(std::fabs(engine::Mathf::DeltaAngle(last, now)), 0.5f + 1e-3f);
        last = now;
    }
    // From height 29 at 6 g it is well below -5 within 2 s, and the check once a second removes it.
    Advance(3.0f);
    EXPECT_FALSE(object.Get());
}

}  // namespace
}  // namespace aircraft_test
