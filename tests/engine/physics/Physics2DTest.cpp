// Physics2D queries against hand-placed shapes: sorted ray, line and circle casts, fixed buffers, masks, depth,
// triggers, casts starting inside, overlaps and closest points.
#include <algorithm>
#include <array>

#include "engine/physics/Physics.h"
#include "tests/engine/physics/PhysicsTestSupport.h"

namespace {

using engine::Physics2D;
using engine::RaycastHit2D;
using physics_test::PhysicsTest;

// Along the x axis from the origin:
//   Guard (layer 9)  box 1.75..2.25
//   Wall             box 4..6 (y -1..1)
//   Zone (trigger)   box 7..8
//   Ball             circle centre 10, radius 1
//   Deep (z = 3)     box 11.5..12.5
//   Wedge            triangle with its flat back at x = 14, tip at 16
class Physics2DTest : public PhysicsTest {
public:
    void SetUp() override {
        PhysicsTest::SetUp();
        guard = Box("Guard", {2.0f, 0.0f}, {0.5f, 0.5f}, false);
        guard->set_layer(9);
        wall = Box("Wall", {5.0f, 0.0f}, {2.0f, 2.0f}, false);
        zone = Box("Zone", {7.5f, 0.0f}, {1.0f, 1.0f}, false);
        zone->GetComponent<engine::Collider2D>()->set_isTrigger(true);
        ball = Make("Ball");
        ball->transform().set_position({10.0f, 0.0f, 0.0f});
        ball->AddComponent<engine::CircleCollider2D>()->set_radius(1.0f);
        deep = Box("Deep", {12.0f, 0.0f}, {1.0f, 1.0f}, false);
        deep->transform().set_position({12.0f, 0.0f, 3.0f});
        wedge = Make("Wedge");
        wedge->transform().set_position({15.0f, 0.0f, 0.0f});
        wedge->AddComponent<engine::PolygonCollider2D>()->set_points({{-1.0f, -1.0f}, {1.0f, 0.0f}, {-1.0f, 1.0f}});
        // Deep was moved after its collider was made: queries see it there after a step or a sync.
        Physics2D::SyncTransforms();
    }

    static std::vector<std::string> Names(const std::vector<RaycastHit2D>& hits) {
        std::vector<std::string> out;
        for (const auto& h : hits) out.push_back(h.collider()->gameObject().name());
        return out;
    }

    engine::GameObject *guard = nullptr, *wall = nullptr, *zone = nullptr, *ball = nullptr, *deep = nullptr,
                       *wedge = nullptr;
};

TEST_F(Physics2DTest, RaycastAllIsSortedByDistanceWithPointsAndNormals) {
    const auto hits = Physics2D::RaycastAll({0.0f, 0.0f}, {1.0f, 0.0f}, 20.0f);
    ASSERT_EQ(Names(hits), (std::vector<std::string>{"Guard", "Wall", "Zone", "Ball", "Deep", "Wedge"}));
    const float expected[] = {1.75f, 4.0f, 7.0f, 9.0f, 11.5f, 14.0f};
    for (std::size_t i = 0; i < hits.size(); ++i) {
        EXPECT_NEAR(hits[i].distance, expected[i], 1e-4f) << i;
        EXPECT_NEAR(hits[i].point.x, expected[i], 1e-4f) << i;
        EXPECT_NEAR(hits[i].normal.x, -1.0f, 1e-4f) << i;
        EXPECT_NEAR(hits[i].fraction, expected[i] / 20.0f, 1e-5f) << i;
    }
    // The first hit alone, and a line that ends before the ball.
    EXPECT_EQ(Physics2D::Raycast({0.0f, 0.0f}, {2.0f, 0.0f}).collider()->gameObject().name(), "Guard");
    EXPECT_EQ(Names(Physics2D::LinecastAll({3.0f, 0.0f}, {8.9f, 0.0f})),
              (std::vector<std::string>{"Wall", "Zone"}));
    EXPECT_FALSE(Physics2D::Linecast({-5.0f, 0.0f}, {-1.0f, 0.0f}));
    // Backwards from the far end.
    EXPECT_EQ(Names(Physics2D::RaycastAll({20.0f, 0.0f}, {-1.0f, 0.0f}, 9.5f)),
              (std::vector<std::string>{"Wedge", "Deep", "Ball"}));
}

TEST_F(Physics2DTest, MasksDepthAndTriggersFilterCasts) {
    const int friendShot = (1 << 8) | (1 << 9) | (1 << 16);
    EXPECT_EQ(Names(Physics2D::RaycastAll({0.0f, 0.0f}, {1.0f, 0.0f}, 20.0f, friendShot)),
              (std::vector<std::string>{"Guard"}));
    EXPECT_EQ(Names(Physics2D::RaycastAll({0.0f, 0.0f}, {1.0f, 0.0f}, 20.0f, ~(1 << 9))),
              (std::vector<std::string>{"Wall", "Zone", "Ball", "Deep", "Wedge"}));
    // The player's guns only see depth 0.
    EXPECT_EQ(Names(Physics2D::RaycastAll({0.0f, 0.0f}, {1.0f, 0.0f}, 20.0f, Physics2D::AllLayers, 0.0f, 0.0f)),
              (std::vector<std::string>{"Guard", "Wall", "Zone", "Ball", "Wedge"}));
    EXPECT_EQ(Names(Physics2D::RaycastAll({0.0f, 0.0f}, {1.0f, 0.0f}, 20.0f, Physics2D::AllLayers, 2.0f, 4.0f)),
              (std::vector<std::string>{"Deep"}));

    Physics2D::set_queriesHitTriggers(false);
    EXPECT_EQ(Names(Physics2D::LinecastAll({3.0f, 0.0f}, {8.9f, 0.0f})), (std::vector<std::string>{"Wall"}));
    EXPECT_EQ(Physics2D::OverlapPoint({7.5f, 0.0f}), nullptr);
}

TEST_F(Physics2DTest, FixedBuffersTakeTheNearestHits) {
    std::array<RaycastHit2D, 2> buffer;
    EXPECT_EQ(Physics2D::RaycastNonAlloc({0.0f, 0.0f}, {1.0f, 0.0f}, buffer, 20.0f), 2);
    EXPECT_EQ(buffer[0].collider()->gameObject().name(), "Guard");
    EXPECT_EQ(buffer[1].collider()->gameObject().name(), "Wall");

    std::array<RaycastHit2D, 10> many;
    EXPECT_EQ(Physics2D::LinecastNonAlloc({6.5f, 0.0f}, {10.0f, 0.0f}, many), 2);
    EXPECT_EQ(many[0].collider()->gameObject().name(), "Zone");
    EXPECT_NEAR(many[1].distance, 2.5f, 1e-4f);
    EXPECT_EQ(Physics2D::RaycastNonAlloc({0.0f, 5.0f}, {1.0f, 0.0f}, many, 20.0f), 0);

    // Hits keep a weak handle: a destroyed collider reads null in a kept buffer.
    runtime->DestroyImmediate(guard);
    EXPECT_EQ(buffer[0].collider(), nullptr);
    EXPECT_EQ(buffer[0].transform(), nullptr);
}

TEST_F(Physics2DTest, CastsStartingInsideReportDistanceZeroUnlessTurnedOff) {
    const auto hits = Physics2D::RaycastAll({5.0f, 0.5f}, {0.0f, 1.0f}, 5.0f);
    ASSERT_EQ(Names(hits), (std::vector<std::string>{"Wall"}));
    EXPECT_EQ(hits[0].distance, 0.0f);
    EXPECT_EQ(hits[0].point, glm::vec2(5.0f, 0.5f));
    EXPECT_EQ(hits[0].normal, glm::vec2(0.0f, -1.0f));
    EXPECT_EQ(Physics2D::CircleCast({5.0f, 0.0f}, 0.25f, {1.0f, 0.0f}, 1.0f).distance, 0.0f);
    EXPECT_EQ(Physics2D::CircleCast({5.0f, 0.0f}, 0.25f, {1.0f, 0.0f}, 1.0f).collider()->gameObject().name(),
              "Wall");

    Physics2D::set_queriesStartInColliders(false);
    EXPECT_TRUE(Physics2D::RaycastAll({5.0f, 0.5f}, {0.0f, 1.0f}, 5.0f).empty());
    EXPECT_EQ(Names(Physics2D::RaycastAll({5.0f, 0.0f}, {1.0f, 0.0f}, 3.0f)), (std::vector<std::string>{"Zone"}));
}

TEST_F(Physics2DTest, CircleCastsAreSortedAndTouchTheOutline) {
    // Straight along the axis: the circle's front meets each outline.
    auto hits = Physics2D::CircleCastAll({0.0f, 0.0f}, 0.5f, {1.0f, 0.0f}, 20.0f, ~(1 << 9));
    ASSERT_EQ(Names(hits), (std::vector<std::string>{"Wall", "Zone", "Ball", "Deep", "Wedge"}));
    const float distances[] = {3.5f, 6.5f, 8.5f, 11.0f, 13.5f};
    for (std::size_t i = 0; i < hits.size(); ++i) EXPECT_NEAR(hits[i].distance, distances[i], 0.02f) << i;
    EXPECT_NEAR(hits[0].point.x, 4.0f, 0.02f);
    EXPECT_NEAR(hits[0].normal.x, -1.0f, 1e-3f);
    EXPECT_NEAR(hits[0].centroid.x, 3.5f, 0.02f);
    EXPECT_NEAR(hits[2].point.x, 9.0f, 0.02f);

    // Grazing above the axis: the wall's corner, the ball's flank and the wedge's corner (the zone is too low).
    hits = Physics2D::CircleCastAll({0.0f, 1.2f}, 0.5f, {1.0f, 0.0f}, 20.0f, ~(1 << 9), 0.0f, 0.0f);
    ASSERT_EQ(Names(hits), (std::vector<std::string>{"Wall", "Ball", "Wedge"}));
    const float corner = std::sqrt(0.25f - 0.04f);  // how far the circle reaches past a corner 0.2 below its centre
    EXPECT_NEAR(hits[0].distance, 4.0f - corner, 0.02f);
    EXPECT_NEAR(hits[0].point.x, 4.0f, 0.02f);
    EXPECT_NEAR(hits[0].point.y, 1.0f, 0.02f);
    EXPECT_NEAR(hits[1].distance, 10.0f - std::sqrt(1.5f * 1.5f - 1.2f * 1.2f), 0.02f);
    EXPECT_NEAR(hits[2].distance, 14.0f - corner, 0.02f);

    // The first hit alone, and a buffer of one.
    EXPECT_EQ(Physics2D::CircleCast({0.0f, 1.2f}, 0.5f, {1.0f, 0.0f}, 20.0f).collider()->gameObject().name(), "Wall");
    std::array<RaycastHit2D, 1> one;
    EXPECT_EQ(Physics2D::CircleCastNonAlloc({8.6f, 0.0f}, 0.2f, {1.0f, 0.0f}, one, 20.0f), 1);
    EXPECT_EQ(one[0].collider()->gameObject().name(), "Ball");
}

TEST_F(Physics2DTest, ACompoundColliderIsReportedOnceAtItsNearestHit) {
    // A concave U: three convex pieces, one collider.
    auto* cup = Make("Cup");
    cup->transform().set_position({0.0f, 10.0f, 0.0f});
    auto* polygon = cup->AddComponent<engine::PolygonCollider2D>();
    polygon->set_points({{-2, -1}, {2, -1}, {2, 1}, {1, 1}, {1, 0}, {-1, 0}, {-1, 1}, {-2, 1}});
    EXPECT_GE(polygon->shapeCount(), 2);
    const auto hits = Physics2D::RaycastAll({-5.0f, 10.5f}, {1.0f, 0.0f}, 10.0f);
    ASSERT_EQ(Names(hits), (std::vector<std::string>{"Cup"}));
    EXPECT_NEAR(hits[0].distance, 3.0f, 1e-4f);
    EXPECT_EQ(Physics2D::OverlapPoint({0.0f, 10.5f}), nullptr);  // inside the notch
    EXPECT_EQ(Physics2D::OverlapPoint({0.0f, 9.5f}), polygon);
}

TEST_F(Physics2DTest, OverlapsAndClosestPoints) {
    EXPECT_EQ(Physics2D::OverlapPoint({5.0f, 0.9f}), wall->GetComponent<engine::Collider2D>());
    EXPECT_EQ(Physics2D::OverlapPoint({6.5f, 0.0f}), nullptr);
    const auto around = Physics2D::OverlapCircleAll({6.5f, 0.0f}, 0.6f);
    ASSERT_EQ(around.size(), 2u);
    EXPECT_EQ(around[0]->gameObject().name(), "Wall");  // created first
    EXPECT_EQ(around[1]->gameObject().name(), "Zone");
    EXPECT_EQ(Physics2D::OverlapCircle({6.5f, 0.0f}, 0.4f), nullptr);
    EXPECT_EQ(Physics2D::OverlapCircle({6.5f, 0.0f}, 0.6f, 1 << 0, 1.0f, 5.0f), nullptr);

    const auto& wallCollider = *wall->GetComponent<engine::Collider2D>();
    const auto& ballCollider = *ball->GetComponent<engine::Collider2D>();
    struct Case {
        glm::vec2 from;
        const engine::Collider2D* collider;
        glm::vec2 closest;
    };
    const Case cases[] = {
        {{0.0f, 0.0f}, &wallCollider, {4.0f, 0.0f}},
        {{5.0f, 3.0f}, &wallCollider, {5.0f, 1.0f}},
        {{8.0f, 3.0f}, &wallCollider, {6.0f, 1.0f}},
        {{5.5f, 0.5f}, &wallCollider, {5.5f, 0.5f}},  // inside: the point itself
        {{10.0f, 5.0f}, &ballCollider, {10.0f, 1.0f}},
        {{13.0f, 0.0f}, &ballCollider, {11.0f, 0.0f}},
    };
    for (const auto& c : cases) {
        const glm::vec2 p = Physics2D::ClosestPoint(c.from, *c.collider);
        EXPECT_NEAR(p.x, c.closest.x, 1e-3f) << c.from.x << "," << c.from.y;
        EXPECT_NEAR(p.y, c.closest.y, 1e-3f) << c.from.x << "," << c.from.y;
    }
}

TEST_F(Physics2DTest, QueriesSeeMovedCollidersAfterAStepOrASync) {
    wall->transform().set_position({5.0f, 10.0f, 0.0f});
    // Until the next step the wall is where the physics last saw it.
    EXPECT_EQ(Physics2D::OverlapPoint({5.0f, 0.0f}), wall->GetComponent<engine::Collider2D>());
    Physics2D::SyncTransforms();
    EXPECT_EQ(Physics2D::OverlapPoint({5.0f, 0.0f}), nullptr);
    EXPECT_EQ(Physics2D::OverlapPoint({5.0f, 10.0f}), wall->GetComponent<engine::Collider2D>());
}

}  // namespace
