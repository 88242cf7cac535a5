// PhysicsWorld2D: collision and trigger callbacks (kinds, order, receivers), the static-body trigger case, trigger
// and enable changes, layer refiltering and changes made from inside callbacks.
#include <algorithm>

#include "engine/physics/Physics.h"
#include "tests/engine/physics/PhysicsTestSupport.h"

namespace {

using engine::Rigidbody2D;
using engine::RigidbodyType2D;
using physics_test::PhysicsTest;

class PhysicsWorld2DTest : public PhysicsTest {
public:
    /// Steps until `entry` is in the log; false after `limit` steps.
    bool StepUntil(const std::string& entry, int limit = 200) {
        for (int i = 0; i < limit; ++i) {
            if (Has(entry)) return true;
            Step(1);
        }
        return Has(entry);
    }
};

TEST_F(PhysicsWorld2DTest, CollisionEnterStayExitReachBothSidesWithTheImpactVelocity) {
    auto* ground = Ground();
    auto* crate = Box("Crate", {0.0f, 5.0f}, {1.0f, 1.0f});
    Record(ground);
    auto* recorder = Record(crate);

    ASSERT_TRUE(StepUntil("Crate:CollisionEnter:Ground"));
    // Both sides, the first collider's side first, in the same pass.
    EXPECT_EQ(calls.size(), 2u);
    EXPECT_TRUE(Has("Ground:CollisionEnter:Crate"));
    // The relative velocity is the one before the solver stopped the crate (about sqrt(2 g h)), pointing from the
    // crate's point of view at the ground's velocity minus its own: upwards.
    const engine::Collision2D& hit = recorder->lastCollision;
    EXPECT_GT(hit.relativeVelocity.y, 8.0f);
    EXPECT_NEAR(hit.relativeVelocity.y, std::sqrt(2.0f * 9.81f * 4.5f), 0.6f);
    EXPECT_LT(std::fabs(crate->GetComponent<Rigidbody2D>()->velocity().y), 1.0f);
    ASSERT_GE(hit.contactCount, 1);
    EXPECT_NEAR(hit.GetContact(0).normal.y, 1.0f, 1e-4f);  // from the ground towards the crate
    EXPECT_NEAR(hit.GetContact(0).point.y, 0.0f, 0.05f);
    EXPECT_EQ(hit.otherCollider(), crate->GetComponent<engine::Collider2D>());
    EXPECT_EQ(hit.collider(), ground->GetComponent<engine::Collider2D>());
    EXPECT_EQ(hit.rigidbody(), nullptr);

    calls.clear();
    Step(3);
    EXPECT_EQ(CallsOf("Crate:").size(), 3u);
    for (const auto& c : CallsOf("Crate:")) EXPECT_EQ(c, "Crate:CollisionStay:Ground");

    calls.clear();
    crate->transform().set_position({0.0f, 10.0f, 0.0f});
    Step(2);
    EXPECT_TRUE(Has("Crate:CollisionExit:Ground"));
    EXPECT_TRUE(Has("Ground:CollisionExit:Crate"));
    EXPECT_EQ(std::count(calls.begin(), calls.end(), "Crate:CollisionExit:Ground"), 1);
}

TEST_F(PhysicsWorld2DTest, TriggersComeBeforeCollisionsAndEnterStayExitInOrder) {
    Ground();
    auto* zone = Box("Zone", {0.0f, 0.5f}, {4.0f, 1.0f}, false);
    zone->GetComponent<engine::Collider2D>()->set_isTrigger(true);
    Record(zone);
    auto* crate = Box("Crate", {0.0f, 3.0f}, {1.0f, 1.0f});
    Record(crate);

    ASSERT_TRUE(StepUntil("Crate:CollisionEnter:Ground"));
    const auto crateCalls = CallsOf("Crate:");
    ASSERT_GE(crateCalls.size(), 2u);
    EXPECT_EQ(crateCalls.front(), "Crate:TriggerEnter:Zone");
    EXPECT_EQ(crateCalls.back(), "Crate:CollisionEnter:Ground");
    // The zone hears the crate first (the trigger's side of a trigger pair comes first).
    const auto first = std::find(calls.begin(), calls.end(), "Zone:TriggerEnter:Crate");
    ASSERT_NE(first, calls.end());
    EXPECT_LT(first - calls.begin(), std::find(calls.begin(), calls.end(), "Crate:TriggerEnter:Zone") - calls.begin());

    // Within one step: the trigger's stay before the collision's stay.
    calls.clear();
    Step(1);
    EXPECT_EQ(CallsOf("Crate:"),
              (std::vector<std::string>{"Crate:TriggerStay:Zone", "Crate:CollisionStay:Ground"}));

    calls.clear();
    crate->transform().set_position({10.0f, 3.0f, 0.0f});
    Step(1);
    EXPECT_EQ(CallsOf("Crate:"),
              (std::vector<std::string>{"Crate:TriggerExit:Zone", "Crate:CollisionExit:Ground"}));
}

TEST_F(PhysicsWorld2DTest, StaticBodyInsideAStaticTriggerIsSeenAndSwitchingTypeKeepsIt) {
    // The start area: a trigger without a body; the airplane rests in it as a static body.
    auto* start = Box("StartArea", {0.0f, 0.0f}, {10.0f, 4.0f}, false);
    start->GetComponent<engine::Collider2D>()->set_isTrigger(true);
    Record(start);
    auto* airplane = Box("Airplane", {1.0f, 0.0f}, {2.0f, 1.0f}, true, RigidbodyType2D::Static);
    auto* body = airplane->GetComponent<Rigidbody2D>();
    body->set_gravityScale(0.0f);

    Step(1);
    EXPECT_EQ(calls, (physics_test::CallLog{"StartArea:TriggerEnter:Airplane"}));

    // Released and paused again while inside: neither an exit nor a fresh enter.
    calls.clear();
    body->set_bodyType(RigidbodyType2D::Dynamic);
    Step(1);
    body->set_bodyType(RigidbodyType2D::Static);
    Step(1);
    EXPECT_EQ(calls, (physics_test::CallLog{"StartArea:TriggerStay:Airplane", "StartArea:TriggerStay:Airplane"}));

    // Moved out while static: the exit.
    calls.clear();
    airplane->transform().set_position({20.0f, 0.0f, 0.0f});
    Step(1);
    EXPECT_EQ(calls, (physics_test::CallLog{"StartArea:TriggerExit:Airplane"}));

    // Two colliders without bodies never meet.
    calls.clear();
    Box("Rock", {0.0f, 0.0f}, {1.0f, 1.0f}, false);
    Step(1);
    EXPECT_TRUE(calls.empty());
}

TEST_F(PhysicsWorld2DTest, ChildCollidersReportToTheirObjectAndTheBodysObject) {
    auto* ground = Ground();
    ground->set_tag("ground");
    auto* airplane = Make("Airplane");
    airplane->set_tag("airplane");
    airplane->transform().set_position({0.0f, 3.0f, 0.0f});
    airplane->AddComponent<Rigidbody2D>();
    auto* gear = Make("Gear", airplane);
    gear->transform().set_localPosition({0.0f, -1.0f, 0.0f});
    gear->AddComponent<engine::CircleCollider2D>()->set_radius(0.25f);
    Record(airplane);
    Record(gear);
    auto* groundRecorder = Record(ground);

    ASSERT_TRUE(StepUntil("Gear:CollisionEnter:Ground"));
    // The collider's object first, then the body's object.
    const auto gearAt = std::find(calls.begin(), calls.end(), "Gear:CollisionEnter:Ground") - calls.begin();
    const auto bodyAt = std::find(calls.begin(), calls.end(), "Airplane:CollisionEnter:Ground") - calls.begin();
    EXPECT_LT(gearAt, bodyAt);
    EXPECT_LT(bodyAt, static_cast<std::ptrdiff_t>(calls.size()));
    // The ground sees the airplane: the other object is the other body's object, with its tag.
    EXPECT_TRUE(Has("Ground:CollisionEnter:Airplane"));
    EXPECT_EQ(groundRecorder->lastCollision.gameObject()->tag(), "airplane");
    EXPECT_EQ(groundRecorder->lastCollision.collider()->gameObject().name(), "Gear");
}

TEST_F(PhysicsWorld2DTest, TriggerFlagChangeAndColliderEnableGiveFreshEnters) {
    auto* point = Box("Point", {0.0f, 0.0f}, {4.0f, 4.0f}, false);
    auto* area = point->GetComponent<engine::Collider2D>();
    area->set_isTrigger(true);
    Record(point);
    auto* detector = Box("Detector", {0.0f, 0.0f}, {1.0f, 1.0f}, true, RigidbodyType2D::Kinematic);
    Step(1);
    ASSERT_EQ(calls, (physics_test::CallLog{"Point:TriggerEnter:Detector"}));

    // Off and on between two steps: the exit, then a fresh enter.
    calls.clear();
    area->set_isTrigger(false);
    area->set_isTrigger(true);
    Step(1);
    EXPECT_EQ(calls, (physics_test::CallLog{"Point:TriggerExit:Detector", "Point:TriggerEnter:Detector"}));

    // Disabling reports the exit at once, while the collider still exists; enabling enters again at the step.
    calls.clear();
    auto* detectorCollider = detector->GetComponent<engine::Collider2D>();
    detectorCollider->set_enabled(false);
    EXPECT_EQ(calls, (physics_test::CallLog{"Point:TriggerExit:Detector"}));
    Step(1);
    detectorCollider->set_enabled(true);
    Step(1);
    EXPECT_EQ(calls, (physics_test::CallLog{"Point:TriggerExit:Detector", "Point:TriggerEnter:Detector"}));

    // Deactivating the detector's object and destroying it: exits, nothing afterwards.
    calls.clear();
    detector->SetActive(false);
    EXPECT_EQ(calls, (physics_test::CallLog{"Point:TriggerExit:Detector"}));
    detector->SetActive(true);
    Step(1);
    runtime->Destroy(detector);  // at the end of the frame, after this frame's step
    Step(2);
    EXPECT_EQ(calls, (physics_test::CallLog{"Point:TriggerExit:Detector", "Point:TriggerEnter:Detector",
                                            "Point:TriggerStay:Detector", "Point:TriggerExit:Detector"}));
}

TEST_F(PhysicsWorld2DTest, LayerChangeRefiltersContactsTriggersAndQueries) {
    engine::Physics2D::IgnoreLayerCollision(19, 0);
    EXPECT_TRUE(engine::Physics2D::GetIgnoreLayerCollision(0, 19));
    auto* ground = Ground();
    Record(ground);
    auto* crate = Box("Crate", {0.0f, 0.5f}, {1.0f, 1.0f});
    crate->GetComponent<Rigidbody2D>()->set_gravityScale(0.0f);
    ASSERT_TRUE(StepUntil("Ground:CollisionEnter:Crate", 5));

    calls.clear();
    crate->set_layer(19);
    Step(1);
    EXPECT_EQ(calls, (physics_test::CallLog{"Ground:CollisionExit:Crate"}));
    EXPECT_EQ(engine::Physics2D::OverlapPoint({0.0f, 0.6f}, 1 << 0), nullptr);
    EXPECT_NE(engine::Physics2D::OverlapPoint({0.0f, 0.6f}, 1 << 19), nullptr);

    // Back on a colliding layer: it touches again.
    calls.clear();
    crate->set_layer(10);
    Step(2);
    EXPECT_TRUE(Has("Ground:CollisionEnter:Crate"));

    // The matrix holds for triggers too.
    calls.clear();
    auto* zone = Box("Zone", {5.0f, 5.0f}, {2.0f, 2.0f}, false);
    zone->GetComponent<engine::Collider2D>()->set_isTrigger(true);
    Record(zone);
    auto* detector = Box("Detector", {5.0f, 5.0f}, {1.0f, 1.0f}, true, RigidbodyType2D::Kinematic);
    detector->set_layer(19);
    Step(1);
    EXPECT_TRUE(CallsOf("Zone:").empty());
    detector->set_layer(4);
    Step(1);
    EXPECT_EQ(CallsOf("Zone:"), (physics_test::CallLog{"Zone:TriggerEnter:Detector"}));
}

TEST_F(PhysicsWorld2DTest, CallbacksMayDestroyAndChangeBodiesAndColliders) {
    Ground();
    auto* rocket = Box("Rocket", {0.0f, 2.0f}, {1.0f, 0.5f});
    auto* other = Box("Shard", {0.3f, 2.0f}, {0.2f, 0.2f}, true);
    auto* recorder = Record(rocket);
    Record(other);
    // The rocket explodes on its first contact: its collider goes at once, its object at the frame's end.
    recorder->onCall = [this, rocket](const std::string& kind) {
        if (kind != "CollisionEnter") return;
        runtime->DestroyImmediate(rocket->GetComponent<engine::Collider2D>());
        runtime->Destroy(rocket);
    };
    const engine::Ref<engine::GameObject> rocketRef(rocket);
    Step(120);
    EXPECT_FALSE(rocketRef);
    EXPECT_GE(std::count_if(calls.begin(), calls.end(),
                            [](const std::string& c) { return c.rfind("Rocket:CollisionEnter", 0) == 0; }),
              1);
    // The world goes on: the shard still lands.
    EXPECT_NEAR(other->transform().position().y, 0.1f, 0.05f);
}

TEST_F(PhysicsWorld2DTest, ABrakeMaterialOnTouchingContactsSlowsTheSlideAtOnce) {
    auto* ground = Ground();
    auto ice = std::make_shared<engine::PhysicsMaterial2D>(engine::PhysicsMaterial2D{0.0f, 0.0f});
    auto brake = std::make_shared<engine::PhysicsMaterial2D>(engine::PhysicsMaterial2D{1.0f, 0.0f});
    ground->GetComponent<engine::Collider2D>()->set_sharedMaterial({"Ice", ice});
    auto* gear = Box("Gear", {0.0f, 0.5f}, {1.0f, 1.0f});
    auto* wheel = gear->GetComponent<engine::Collider2D>();
    wheel->set_sharedMaterial({"Ice", ice});
    auto* body = gear->GetComponent<Rigidbody2D>();
    Step(5);
    body->set_velocity({10.0f, 0.0f});
    Step(5);
    EXPECT_NEAR(body->velocity().x, 10.0f, 1e-3f);  // no friction

    wheel->set_sharedMaterial({"Brake", brake});
    EXPECT_FLOAT_EQ(wheel->friction(), 1.0f);
    Step(5);
    // Mixed friction sqrt(1 * 0) is still 0: the ground must brake too for the mix to bite.
    ground->GetComponent<engine::Collider2D>()->set_sharedMaterial({"Brake", brake});
    const float before = body->velocity().x;
    Step(5);
    // mu g per second: 5 steps of 0.02 s at mu = 1 take off about 0.98 units per second.
    EXPECT_NEAR(before - body->velocity().x, 9.81f * 5 * 0.02f, 0.1f);
}


TEST_F(PhysicsWorld2DTest, ABodyTakenOutOfTheSimulationEndsItsContactsAtOnce) {
    auto* ground = Ground();
    Record(ground);
    auto* zone = Box("Zone", {0.0f, 1.0f}, {6.0f, 4.0f}, false);
    zone->GetComponent<engine::Collider2D>()->set_isTrigger(true);
    Record(zone);
    auto* crate = Box("Crate", {0.0f, 0.5f}, {1.0f, 1.0f});
    auto* body = crate->GetComponent<Rigidbody2D>();
    ASSERT_TRUE(StepUntil("Ground:CollisionEnter:Crate", 5));
    ASSERT_TRUE(Has("Zone:TriggerEnter:Crate"));

    calls.clear();
    body->set_simulated(false);
    EXPECT_EQ(calls, (physics_test::CallLog{"Zone:TriggerExit:Crate", "Ground:CollisionExit:Crate"}));
    EXPECT_EQ(engine::Physics2D::OverlapPoint({0.0f, 0.5f}, ~0, -1.0f, 1.0f), zone->GetComponent<engine::Collider2D>());
    const float y = body->position().y;
    Step(10);
    EXPECT_FLOAT_EQ(body->position().y, y);

    calls.clear();
    body->set_simulated(true);
    Step(2);
    EXPECT_TRUE(Has("Zone:TriggerEnter:Crate"));
    EXPECT_TRUE(Has("Ground:CollisionEnter:Crate"));
}

TEST_F(PhysicsWorld2DTest, EachRuntimeHasAWorldOfItsOwn) {
    engine::Physics2D::set_gravity({0.0f, -1.0f});
    engine::Physics2D::IgnoreLayerCollision(4, 9);
    Box("Crate", {0.0f, 0.0f}, {1.0f, 1.0f});
    EXPECT_EQ(engine::PhysicsWorld2D::Current().bodyCount(), 1u);

    runtime.reset();
    runtime = std::make_unique<engine::Runtime>();
    runtime->SetExceptionsFatal(true);
    EXPECT_EQ(engine::PhysicsWorld2D::Find(), nullptr);
    EXPECT_EQ(engine::Physics2D::gravity(), glm::vec2(0.0f, -9.81f));
    EXPECT_FALSE(engine::Physics2D::GetIgnoreLayerCollision(4, 9));
    EXPECT_EQ(engine::PhysicsWorld2D::Current().bodyCount(), 0u);
}

TEST_F(PhysicsWorld2DTest, ASceneChangeTellsOnlyTheSurvivorsOfItsTeardown) {
    auto* zone = Box("Zone", {0.0f, 0.0f}, {4.0f, 4.0f}, false);
    zone->GetComponent<engine::Collider2D>()->set_isTrigger(true);
    Record(zone);
    auto* kept = Box("Kept", {0.0f, 0.0f}, {1.0f, 1.0f}, true, RigidbodyType2D::Kinematic);
    runtime->DontDestroyOnLoad(*kept);
    Record(kept);
    Step(1);
    ASSERT_TRUE(Has("Kept:TriggerEnter:Zone"));

    calls.clear();
    runtime->ResetActiveScene("Next", 1);
    EXPECT_EQ(calls, (physics_test::CallLog{"Kept:TriggerExit:Zone"}));
    EXPECT_EQ(engine::PhysicsWorld2D::Current().bodyCount(), 1u);
    Step(1);
}

}  // namespace
