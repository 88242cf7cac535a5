// Colliders: shapes in object space, which body a collider belongs to, and bad outlines.
#include "engine/physics/Physics.h"
#include "engine/physics/detail/Shapes2D.h"
#include "tests/engine/physics/PhysicsTestSupport.h"

namespace {

using engine::Physics2D;
using engine::Rigidbody2D;
using physics_test::PhysicsTest;

class Collider2DTest : public PhysicsTest {};

TEST_F(Collider2DTest, ShapesFollowTheirObjectsScaleRotationAndMirroring) {
    struct Case {
        const char* name;
        glm::vec3 scale;
        float angle;
        // World points close to an edge, one on each side. In the scaled row the box spans x 0..4
        // and y 18.5..21.5, so (3.9, 21.4) is in and x = 4.1 is out. Turned by 90 degrees, the
        // offset points up and the box spans y 20..22.
        glm::vec2 inside, outside;
    };
    // A 2 x 1 box with offset (1, 0) on an object at (0, 20).
    const Case cases[] = {
        {"plain", {1, 1, 1}, 0.0f, {1.9f, 20.4f}, {-0.1f, 20.0f}},
        {"scaled", {2, 3, 1}, 0.0f, {3.9f, 21.4f}, {4.1f, 20.0f}},
        {"mirrored", {-1, 1, 1}, 0.0f, {-1.9f, 20.0f}, {0.1f, 20.0f}},
        {"turned", {1, 1, 1}, 90.0f, {0.0f, 21.9f}, {1.0f, 20.0f}},
        {"flipped", {1, -1, 1}, 0.0f, {1.9f, 19.6f}, {-0.1f, 20.0f}},
    };
    for (const auto& c : cases) {
        auto* o = Make(c.name);
        o->transform().set_position({0.0f, 20.0f, 0.0f});
        o->transform().set_localScale(c.scale);
        o->transform().set_eulerAngles({0.0f, 0.0f, c.angle});
        // The transform is set before the collider is added, so the query below needs no step or
        // sync to see the object in place.
        auto* box = o->AddComponent<engine::BoxCollider2D>();
        box->set_size({2.0f, 1.0f});
        box->set_offset({1.0f, 0.0f});
        EXPECT_TRUE(box->OverlapPoint(c.inside)) << c.name;
        EXPECT_FALSE(box->OverlapPoint(c.outside)) << c.name;
        runtime->DestroyImmediate(o);
    }
}

TEST_F(Collider2DTest, CapsuleEdgeAndCircleOutlines) {
    auto* pill = Make("Pill");
    auto* capsule = pill->AddComponent<engine::CapsuleCollider2D>();
    // The radius is half the width, 0.5, and the cap centres sit at y = -1 and 1. The point (0.45,
    // 1.45) is about 0.64 from the upper centre, hence outside, and the ray from y = -5 meets the
    // lower cap at -1.5.
    capsule->set_size({1.0f, 3.0f});
    EXPECT_TRUE(capsule->OverlapPoint({0.0f, 1.45f}));   // in the top cap
    EXPECT_FALSE(capsule->OverlapPoint({0.45f, 1.45f}));  // the box corner is rounded off
    EXPECT_TRUE(capsule->OverlapPoint({0.45f, 0.0f}));
    EXPECT_NEAR(Physics2D::Raycast({0.0f, -5.0f}, {0.0f, 1.0f}).distance, 3.5f, 1e-3f);
    // Lying down but taller than long: a circle of the shorter side.
    capsule->set_direction(engine::CapsuleDirection2D::Horizontal);
    // The circle has radius 0.5 about the origin, so the old cap is gone and the ray from x = -5
    // stops at -0.5.
    EXPECT_FALSE(capsule->OverlapPoint({0.0f, 1.45f}));
    EXPECT_EQ(capsule->shapeCount(), 1);
    EXPECT_NEAR(Physics2D::Raycast({-5.0f, 0.0f}, {1.0f, 0.0f}).distance, 4.5f, 1e-3f);
    capsule->set_size({3.0f, 1.0f});
    EXPECT_TRUE(capsule->OverlapPoint({1.45f, 0.0f}));
    EXPECT_FALSE(capsule->OverlapPoint({1.45f, 0.45f}));

    // An edge is solid from both sides.
    auto* line = Make("Line");
    line->transform().set_position({0.0f, 10.0f, 0.0f});
    // The points are local to the object at y = 10, so the peak is at (0, 11), 6 above the first
    // ray's start. At x = -1 the left segment is halfway up, at 10.5, which is 4.5 below the
    // second ray's start.
    line->AddComponent<engine::EdgeCollider2D>()->set_points({{-2.0f, 0.0f}, {0.0f, 1.0f}, {2.0f, 0.0f}});
    EXPECT_NEAR(Physics2D::Raycast({0.0f, 5.0f}, {0.0f, 1.0f}).distance, 6.0f - 0.0f, 1e-3f);
    EXPECT_NEAR(Physics2D::Raycast({-1.0f, 15.0f}, {0.0f, -1.0f}).distance, 4.5f, 1e-3f);

    // The circle grows with the larger scale.
    auto* coin = Make("Coin");
    coin->transform().set_position({20.0f, 0.0f, 0.0f});
    coin->transform().set_localScale({1.0f, 3.0f, 1.0f});
    coin->AddComponent<engine::CircleCollider2D>()->set_radius(0.5f);
    // The radius becomes 0.5 * 3 = 1.5, so the near side is at x = 18.5. Starting at x = 10 keeps
    // the pill out of the ray's way.
    EXPECT_NEAR(Physics2D::Raycast({10.0f, 0.0f}, {1.0f, 0.0f}).distance, 8.5f, 1e-3f);
}

TEST_F(Collider2DTest, ConcaveMirroredAndLargePolygonsAreDecomposed) {
    // An L, mirrored: the notch moves with it.
    auto* bracket = Make("Bracket");
    bracket->transform().set_localScale({-1.0f, 1.0f, 1.0f});
    auto* l = bracket->AddComponent<engine::PolygonCollider2D>();
    // The points run counter-clockwise, and the mirroring turns them clockwise, so the
    // decomposition has to cope with either winding.
    l->set_points({{0, 0}, {3, 0}, {3, 1}, {1, 1}, {1, 3}, {0, 3}});
    EXPECT_TRUE(l->OverlapPoint({-2.5f, 0.5f}));
    EXPECT_TRUE(l->OverlapPoint({-0.5f, 2.5f}));
    EXPECT_FALSE(l->OverlapPoint({-2.0f, 2.0f}));
    // This point would be inside the L if the negative scale were ignored.
    EXPECT_FALSE(l->OverlapPoint({2.5f, 0.5f}));

    // A 20-sided circle: convex but over Box2D's 8 vertices.
    auto* disc = Make("Disc");
    disc->transform().set_position({10.0f, 0.0f, 0.0f});
    std::vector<glm::vec2> ring;
    for (int i = 0; i < 20; ++i) ring.push_back({std::cos(i * 0.314159f) * 2.0f, std::sin(i * 0.314159f) * 2.0f});
    auto* polygon = disc->AddComponent<engine::PolygonCollider2D>();
    polygon->set_points(ring);
    // Cutting 20 vertices into triangles gives 18, and a piece of 8 vertices covers at most 6 of
    // them, so fewer than three pieces cannot fill the disc.
    EXPECT_GE(polygon->shapeCount(), 3);
    // The flat sides come as close as 2 * cos(pi / 20), about 1.98, to the centre, so 1.8 is
    // inside and 2.1 outside at whatever angle. Going all the way round also crosses the joins
    // between pieces.
    for (float a = 0.0f; a < 6.28f; a += 0.5f) {
        EXPECT_TRUE(polygon->OverlapPoint({10.0f + std::cos(a) * 1.8f, std::sin(a) * 1.8f})) << a;
        EXPECT_FALSE(polygon->OverlapPoint({10.0f + std::cos(a) * 2.1f, std::sin(a) * 2.1f})) << a;
    }
}

TEST_F(Collider2DTest, DegenerateOutlinesAreLeftOutWithAWarning) {
    struct Case {
        const char* name;
        std::vector<glm::vec2> points;
    };
    const Case cases[] = {
        {"Line", {{0, 0}, {1, 1}, {2, 2}}},
        {"Dot", {{1, 1}, {1, 1}, {1, 1.000001f}}},
        {"Two", {{0, 0}, {1, 0}}},
        {"NaN", {{0, 0}, {1, 0}, {std::nanf(""), 1}}},
    };
    for (const auto& c : cases) {
        // Clearing for each row keeps an earlier row's warning from satisfying the check below.
        log->Clear();
        auto* o = Make(c.name);
        auto* polygon = o->AddComponent<engine::PolygonCollider2D>();
        polygon->set_points(c.points);
        EXPECT_EQ(polygon->shapeCount(), 0) << c.name;
        EXPECT_TRUE(log->Contains(engine::LogType::Warning, "/" + std::string(c.name))) << c.name;
    }
    // A zero-size box and a zero radius: no shape, and the world steps on.
    Make("Flat")->AddComponent<engine::BoxCollider2D>()->set_size({0.0f, 1.0f});
    Make("Point")->AddComponent<engine::CircleCollider2D>()->set_radius(0.0f);
    auto* bowtie = Make("Bowtie")->AddComponent<engine::PolygonCollider2D>();
    bowtie->set_points({{0, 0}, {2, 2}, {2, 0}, {0, 2}});  // crosses itself
    // No shape count is expected of the crossing outline; these steps check that the world still
    // runs with it present.
    Step(3);
}

TEST_F(Collider2DTest, CollidersBelongToTheNearestBodyAboveThem) {
    auto* airplane = Make("Airplane");
    auto* body = airplane->AddComponent<Rigidbody2D>();
    auto* wing = Make("Wing", airplane);
    auto* wingCollider = wing->AddComponent<engine::BoxCollider2D>();
    auto* bomb = Make("Bomb", wing);
    auto* bombBody = bomb->AddComponent<Rigidbody2D>();
    auto* bombCollider = bomb->AddComponent<engine::CircleCollider2D>();
    EXPECT_EQ(wingCollider->attachedRigidbody(), body);
    EXPECT_EQ(bombCollider->attachedRigidbody(), bombBody);
    // The bomb's collider is below the airplane too, but it stops at the bomb's own body and is
    // not counted here.
    EXPECT_EQ(body->attachedColliderCount(), 1);

    // The bomb's body goes: its collider joins the airplane.
    runtime->DestroyImmediate(bombBody);
    // Removing a body hands its colliders on at once, with no step in between, unlike the change
    // of parent below.
    EXPECT_EQ(bombCollider->attachedRigidbody(), body);
    EXPECT_EQ(body->attachedColliderCount(), 2);

    // Detached from the airplane: static on its own after the next sync.
    bomb->SetParent(nullptr);
    Step(1);
    EXPECT_EQ(bombCollider->attachedRigidbody(), nullptr);
    EXPECT_EQ(body->attachedColliderCount(), 1);

    // A body added later takes the colliders below it.
    auto* crate = Make("Crate");
    auto* crateCollider = crate->AddComponent<engine::BoxCollider2D>();
    EXPECT_EQ(crateCollider->attachedRigidbody(), nullptr);
    auto* crateBody = crate->AddComponent<Rigidbody2D>();
    EXPECT_EQ(crateCollider->attachedRigidbody(), crateBody);
}

TEST_F(Collider2DTest, MovingAChildColliderMovesTheFixtureAtTheNextStep) {
    auto* airplane = Make("Airplane");
    auto* body = airplane->AddComponent<Rigidbody2D>();
    // Kinematic, so gravity does not pull the airplane away from the exact positions tested after
    // each step.
    body->set_bodyType(engine::RigidbodyType2D::Kinematic);
    auto* gear = Make("Gear", airplane);
    auto* wheel = gear->AddComponent<engine::CircleCollider2D>();
    wheel->set_radius(0.25f);
    // The collider already exists when its object moves, so its fixture is out of date until the
    // step.
    gear->transform().set_localPosition({0.0f, -2.0f, 0.0f});
    Step(1);
    EXPECT_TRUE(wheel->OverlapPoint({0.0f, -2.0f}));
    EXPECT_FALSE(wheel->OverlapPoint({0.0f, 0.0f}));
    airplane->transform().set_position({5.0f, 0.0f, 0.0f});
    Step(1);
    // Only the parent was moved this time; the wheel keeps its local offset of -2 and follows to x
    // = 5.
    EXPECT_TRUE(wheel->OverlapPoint({5.0f, -2.0f}));
}

TEST_F(Collider2DTest, DecompositionKeepsPiecesConvexAndSmall) {
    // A comb: many reflex vertices.
    std::vector<glm::vec2> comb{{0, 0}, {10, 0}, {10, 3}};
    // Walking right to left along the top keeps the outline counter-clockwise. Each turn cuts a
    // slot 0.5 wide and 2 deep; for i = 9 it spans x 9..9.5 and y 1..3, and its two bottom corners
    // are reflex.
    for (int i = 9; i >= 1; --i) {
        comb.push_back({static_cast<float>(i) + 0.5f, 3});
        comb.push_back({static_cast<float>(i) + 0.5f, 1});
        comb.push_back({static_cast<float>(i), 1});
        comb.push_back({static_cast<float>(i), 3});
    }
    comb.push_back({0, 3});
    std::vector<std::vector<int>> pieces;
    // Pieces are lists of indices into the comb, not points. The loops below would prove nothing
    // without them, so a failure ends the test here.
    ASSERT_TRUE(engine::physics_detail::DecomposeConvex(comb, 8, pieces));
    float area = 0.0f;
    for (const auto& piece : pieces) {
        EXPECT_LE(piece.size(), 8u);
        for (std::size_t i = 0; i < piece.size(); ++i) {
            const glm::vec2 a = comb[piece[i]], b = comb[piece[(i + 1) % piece.size()]],
                            c = comb[piece[(i + 2) % piece.size()]];
            // The cross product of two consecutive edges is positive for a left turn, so a piece
            // must be convex and counter-clockwise. The small tolerance lets through corners that
            // are straight but for rounding.
            EXPECT_GE((b - a).x * (c - b).y - (b - a).y * (c - b).x, -1e-4f);
            area += 0.5f * (a.x * b.y - b.x * a.y);
        }
    }
    // The signed edge terms add up to the area of all pieces together. The 10 by 3 block less nine
    // slots of area 1 leaves 21; a gap between pieces would lower the sum and an overlap would
    // raise it.
    EXPECT_NEAR(area, 30.0f - 9 * 0.5f * 2.0f, 1e-3f);
}

}  // namespace
