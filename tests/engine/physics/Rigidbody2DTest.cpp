// Rigidbody2D: integration against closed forms, forces, mass rules, body-type switches and mirroring.
#include <cmath>

#include "engine/physics/Physics.h"
#include "tests/engine/physics/PhysicsTestSupport.h"

namespace {

using engine::Rigidbody2D;
using engine::RigidbodyType2D;
using physics_test::PhysicsTest;

constexpr float kDt = 0.02f;

class Rigidbody2DTest : public PhysicsTest {};

TEST_F(Rigidbody2DTest, FallingBodyFollowsTheSemiImplicitEulerClosedForm) {
    auto* o = Box("Ball", {0.0f, 100.0f}, {1.0f, 1.0f});
    auto* body = o->GetComponent<Rigidbody2D>();
    body->set_velocity({3.0f, 2.0f});
    const int n = 50;
    Step(n);
    // Box2D integrates v += g h, then x += v h: y_n = y0 + n h v0 + g h^2 n (n + 1) / 2.
    const double g = -9.81, h = kDt, v0 = 2.0;
    const double y = 100.0 + n * h * v0 + g * h * h * n * (n + 1) / 2.0;
    const double vy = v0 + n * g * h;
    EXPECT_NEAR(body->position().y, y, 1e-3);
    EXPECT_NEAR(body->velocity().y, vy, 1e-4);
    EXPECT_NEAR(body->position().x, 3.0 * n * h, 1e-4);
    // The pose is written back to the transform after every step.
    EXPECT_NEAR(o->transform().position().y, y, 1e-3);
}

TEST_F(Rigidbody2DTest, LinearAndAngularDragFollowBox2DsDampingFormula) {
    auto* body = Box("Puck", {0.0f, 0.0f}, {1.0f, 1.0f})->GetComponent<Rigidbody2D>();
    EXPECT_FLOAT_EQ(body->angularDrag(), 0.05f);  // the default
    body->set_gravityScale(0.0f);
    body->set_drag(2.0f);
    body->set_angularDrag(3.0f);
    body->set_velocity({10.0f, 0.0f});
    body->set_angularVelocity(90.0f);
    const int n = 25;
    Step(n);
    // v' = v / (1 + h c) per step.
    EXPECT_NEAR(body->velocity().x, 10.0 / std::pow(1.0 + kDt * 2.0, n), 1e-4);
    EXPECT_NEAR(body->angularVelocity(), 90.0 / std::pow(1.0 + kDt * 3.0, n), 1e-3);
}

TEST_F(Rigidbody2DTest, ForceAtAPointOffTheCentreTurnsTheBody) {
    auto* body = Box("Plank", {0.0f, 0.0f}, {4.0f, 1.0f})->GetComponent<Rigidbody2D>();
    body->set_gravityScale(0.0f);
    body->set_mass(2.0f);
    // Plate of mass m, w x h: I = m (w^2 + h^2) / 12.
    const float inertia = 2.0f * (16.0f + 1.0f) / 12.0f;
    EXPECT_NEAR(body->inertia(), inertia, 1e-4f);

    // Upward force at the right end: counter-clockwise torque F * 2.
    body->AddForceAtPosition({0.0f, 10.0f}, {2.0f, 0.0f});
    Step(1);
    const float omegaDegrees = (10.0f * 2.0f / inertia) * kDt * 57.2957795f;
    EXPECT_NEAR(body->angularVelocity(), omegaDegrees, 1e-2f);
    EXPECT_NEAR(body->velocity().y, 10.0f / 2.0f * kDt, 1e-4f);
    EXPECT_GT(body->rotation(), 0.0f);

    // The same force at the centre only pushes.
    auto* other = Box("Other", {10.0f, 0.0f}, {4.0f, 1.0f})->GetComponent<Rigidbody2D>();
    other->set_gravityScale(0.0f);
    other->AddForce({0.0f, 10.0f});
    Step(1);
    EXPECT_FLOAT_EQ(other->angularVelocity(), 0.0f);
}

TEST_F(Rigidbody2DTest, MassSetByCodeSurvivesTypeSwitchesAndColliderChanges) {
    auto* o = Box("Airplane", {0.0f, 0.0f}, {2.0f, 1.0f});
    auto* body = o->GetComponent<Rigidbody2D>();
    body->set_mass(300.0f);
    const float inertia = body->inertia();
    EXPECT_NEAR(inertia, 300.0f * (4.0f + 1.0f) / 12.0f, 1e-2f);

    body->set_bodyType(RigidbodyType2D::Static);
    body->set_bodyType(RigidbodyType2D::Dynamic);
    EXPECT_FLOAT_EQ(body->mass(), 300.0f);
    EXPECT_NEAR(body->inertia(), inertia, 1e-2f);

    // A second collider changes the inertia's shape, not the mass.
    auto* wing = Make("Wing", o);
    wing->transform().set_localPosition({0.0f, 2.0f, 0.0f});
    wing->AddComponent<engine::BoxCollider2D>()->set_size({2.0f, 1.0f});
    EXPECT_EQ(body->attachedColliderCount(), 2);
    EXPECT_FLOAT_EQ(body->mass(), 300.0f);
    EXPECT_GT(body->inertia(), inertia);

    // Inertia scales with a mass change.
    const float before = body->inertia();
    body->set_mass(150.0f);
    EXPECT_NEAR(body->inertia(), before / 2.0f, 1e-2f);

    // The mass acts: the same impulse gives twice the speed change of a 300-kg body.
    body->set_gravityScale(0.0f);
    body->AddForce({300.0f, 0.0f}, engine::ForceMode2D::Impulse);
    EXPECT_NEAR(body->velocity().x, 2.0f, 1e-4f);
}

TEST_F(Rigidbody2DTest, CentreOfMassSetByCodeIsKeptThroughChanges) {
    auto* o = Box("Rocket", {0.0f, 0.0f}, {2.0f, 0.5f});
    auto* body = o->GetComponent<Rigidbody2D>();
    body->set_centerOfMass({1.0f, -0.02f});
    auto* fin = Make("Fin", o);
    fin->transform().set_localPosition({-1.0f, 0.5f, 0.0f});
    fin->AddComponent<engine::CircleCollider2D>()->set_radius(0.25f);
    body->set_bodyType(RigidbodyType2D::Kinematic);
    body->set_bodyType(RigidbodyType2D::Dynamic);
    EXPECT_NEAR(body->centerOfMass().x, 1.0f, 1e-5f);
    EXPECT_NEAR(body->centerOfMass().y, -0.02f, 1e-5f);
    EXPECT_NEAR(body->worldCenterOfMass().x, 1.0f, 1e-5f);
    body->ResetCenterOfMass();
    EXPECT_LT(body->centerOfMass().x, 0.0f);  // the fin pulls the area's centre back
}

TEST_F(Rigidbody2DTest, MassOfZeroOrLessIsAnErrorNamingTheObject) {
    auto* airplane = Make("Airplane");
    auto* body = airplane->AddComponent<Rigidbody2D>();
    body->set_mass(5.0f);
    for (float bad : {0.0f, -1.0f, std::nanf("")}) {
        try {
            body->set_mass(bad);
            ADD_FAILURE() << "mass " << bad << " was accepted";
        } catch (const std::invalid_argument& e) {
            EXPECT_NE(std::string(e.what()).find("/Airplane"), std::string::npos) << e.what();
        }
        EXPECT_FLOAT_EQ(body->mass(), 5.0f);
    }
}

TEST_F(Rigidbody2DTest, VelocitySetWhileStaticIsAppliedWhenDynamicAgain) {
    auto* body = Box("Airplane", {0.0f, 10.0f}, {1.0f, 1.0f})->GetComponent<Rigidbody2D>();
    body->set_gravityScale(0.0f);
    body->set_velocity({5.0f, 1.0f});

    // Pause: remember, go static. A static body reports no velocity and does not move.
    const glm::vec2 remembered = body->velocity();
    body->set_bodyType(RigidbodyType2D::Static);
    EXPECT_EQ(body->velocity(), glm::vec2(0.0f));
    Step(5);
    EXPECT_FLOAT_EQ(body->position().x, 0.0f);

    // Release in either order: the velocity set while static applies once dynamic.
    body->set_velocity(remembered);
    body->set_bodyType(RigidbodyType2D::Dynamic);
    EXPECT_FLOAT_EQ(body->velocity().x, 5.0f);
    Step(1);
    EXPECT_NEAR(body->position().x, 5.0f * kDt, 1e-5f);

    body->set_bodyType(RigidbodyType2D::Static);
    body->set_bodyType(RigidbodyType2D::Dynamic);
    body->set_velocity({0.0f, 2.0f});
    EXPECT_FLOAT_EQ(body->velocity().y, 2.0f);

    // Pausing twice: the second pause reads the static body's (zero) velocity, and the release restores that.
    glm::vec2 last = body->velocity();
    body->set_bodyType(RigidbodyType2D::Static);
    last = body->velocity();
    body->set_bodyType(RigidbodyType2D::Static);
    body->set_bodyType(RigidbodyType2D::Dynamic);
    body->set_velocity(last);
    EXPECT_EQ(body->velocity(), glm::vec2(0.0f));
}

TEST_F(Rigidbody2DTest, MovingTheTransformTeleportsTheBodyAndKeepsItsVelocity) {
    auto* o = Box("Airplane", {0.0f, 0.0f}, {1.0f, 1.0f});
    auto* body = o->GetComponent<Rigidbody2D>();
    body->set_gravityScale(0.0f);
    body->set_velocity({1.0f, 0.0f});
    Step(1);
    o->transform().set_position({50.0f, 20.0f, 3.0f});
    o->transform().set_eulerAngles({0.0f, 0.0f, 90.0f});
    Step(1);
    EXPECT_NEAR(body->position().x, 50.0f + kDt, 1e-4f);
    EXPECT_NEAR(body->position().y, 20.0f, 1e-4f);
    EXPECT_NEAR(body->rotation(), 90.0f, 1e-3f);
    EXPECT_FLOAT_EQ(o->transform().position().z, 3.0f);  // depth is kept
    EXPECT_FLOAT_EQ(body->velocity().x, 1.0f);
    // The collider came along.
    EXPECT_EQ(engine::Physics2D::OverlapPoint({50.0f + kDt, 20.0f}), o->GetComponent<engine::Collider2D>());
}

TEST_F(Rigidbody2DTest, NegativeScaleMirrorsTheFixturesAndTheCentreOfMass) {
    auto* enemy = Make("Enemy");
    enemy->transform().set_localScale({-1.0f, 1.0f, 1.0f});
    auto* body = enemy->AddComponent<Rigidbody2D>();
    body->set_gravityScale(0.0f);
    auto* nose = enemy->AddComponent<engine::BoxCollider2D>();
    nose->set_offset({2.0f, 0.0f});
    nose->set_size({1.0f, 1.0f});
    auto* tail = Make("Tail", enemy);
    tail->transform().set_localPosition({-3.0f, 0.0f, 0.0f});
    tail->AddComponent<engine::CircleCollider2D>()->set_radius(0.5f);

    EXPECT_EQ(engine::Physics2D::OverlapPoint({-2.0f, 0.0f}), nose);
    EXPECT_EQ(engine::Physics2D::OverlapPoint({2.0f, 0.0f}), nullptr);
    EXPECT_NE(engine::Physics2D::OverlapPoint({3.0f, 0.0f}), nullptr);

    body->set_centerOfMass({1.0f, -0.02f});
    EXPECT_NEAR(body->worldCenterOfMass().x, -1.0f, 1e-5f);
    EXPECT_NEAR(body->worldCenterOfMass().y, -0.02f, 1e-5f);
    EXPECT_NEAR(body->centerOfMass().x, 1.0f, 1e-5f);  // read back in the object's own space

    // A thrust along the nose on the mirrored body: the force on the mirrored nose turns it clockwise.
    body->AddForceAtPosition({0.0f, 10.0f}, {-2.0f, 0.0f});
    Step(1);
    EXPECT_LT(body->angularVelocity(), 0.0f);
}

TEST_F(Rigidbody2DTest, ConstantForceActsInEveryFixedStepWhileEnabled) {
    auto* o = Box("Rocket", {0.0f, 0.0f}, {1.0f, 1.0f});
    auto* body = o->GetComponent<Rigidbody2D>();
    body->set_gravityScale(0.0f);
    body->set_mass(2.0f);
    auto* motor = o->AddComponent<engine::ConstantForce2D>();
    motor->force = {4.0f, 0.0f};
    Step(10);
    EXPECT_NEAR(body->velocity().x, 4.0f / 2.0f * kDt * 10, 1e-4f);
    motor->set_enabled(false);
    Step(10);
    EXPECT_NEAR(body->velocity().x, 4.0f / 2.0f * kDt * 10, 1e-4f);
}

TEST_F(Rigidbody2DTest, DeactivatingAndReactivatingKeepsTheVelocity) {
    auto* o = Box("Bomb", {0.0f, 0.0f}, {1.0f, 1.0f});
    auto* body = o->GetComponent<Rigidbody2D>();
    body->set_gravityScale(0.0f);
    body->set_velocity({2.0f, 0.0f});
    o->SetActive(false);
    EXPECT_EQ(runtime->FixedStepCount(), 0);
    Step(3);
    o->SetActive(true);
    EXPECT_FLOAT_EQ(body->velocity().x, 2.0f);
    EXPECT_FLOAT_EQ(body->position().x, 0.0f);
}

TEST_F(Rigidbody2DTest, ATinyColliderFarFromTheOriginKeepsAUsableInertia) {
    // Box2D's own mass reset would assert here (inertia about the centre lost to rounding).
    auto* airplane = Make("Airplane");
    auto* body = airplane->AddComponent<Rigidbody2D>();
    auto* sensor = Make("Sensor", airplane);
    sensor->transform().set_localPosition({60.0f, 0.0f, 0.0f});
    sensor->AddComponent<engine::CircleCollider2D>()->set_radius(0.003f);
    body->set_useAutoMass(true);
    body->set_useAutoMass(false);
    body->set_mass(2.0f);
    EXPECT_NEAR(body->worldCenterOfMass().x, 60.0f, 1e-3f);
    EXPECT_NEAR(body->inertia(), 0.5f * 2.0f * 0.003f * 0.003f, 1e-8f);
    Step(2);
    EXPECT_LT(body->velocity().y, 0.0f);
}

}  // namespace
