/*
 * Turns collider outlines into Box2D shapes in a body's frame. WorldAffine gives an object's map,
 * RelativeTo takes a body's pose out of it, and the Add functions apply the result to local
 * points, so the weld and area limits are tested at the scaled size. Boxes, the middle part of
 * capsules and polygon pieces end in AddConvex, the last check before b2PolygonShape::Set. Results
 * collect in the caller's ShapeList; rejected input goes through Skip, which leaves shapes added
 * earlier in place.
 */
#include "engine/physics/detail/Shapes2D.h"

#include <algorithm>
#include <cmath>

#include <box2d/b2_common.h>
#include <glm/geometric.hpp>
#include <glm/gtc/quaternion.hpp>

#include "engine/core/Transform.h"

namespace engine::physics_detail {
namespace {

// Box2D welds vertices closer than half a linear slop; anything at that size is not a shape.
constexpr float kWeld = 0.5f * b2_linearSlop;
// Compared with the absolute value of SignedArea, so a long, flat outline is refused even when its
// vertices lie far apart.
constexpr float kMinArea = b2_linearSlop * b2_linearSlop;

float Cross(glm::vec2 a, glm::vec2 b) { return a.x * b.y - a.y * b.x; }

// Shoelace sum, positive for counter-clockwise order. The square (0,0), (1,0), (1,1), (0,1) gives
// cross products 0, 1, 1, 0 and so an area of 1; reversed, it gives -1. An empty span gives 0.
float SignedArea(std::span<const glm::vec2> p) {
    float area = 0.0f;
    for (std::size_t i = 0; i < p.size(); ++i) area += Cross(p[i], p[(i + 1) % p.size()]);
    return 0.5f * area;
}

bool Finite(glm::vec2 v) { return std::isfinite(v.x) && std::isfinite(v.y); }

// Counts every rejection but keeps the first reason. The void result lets callers leave with
// `return Skip(...)`.
void Skip(ShapeList& out, const char* why) {
    ++out.skipped;
    if (out.problem.empty()) out.problem = why;
}

// Adds a convex outline (any winding, at most b2_maxPolygonVertices points) after checking what Box2D would
// otherwise silently replace by a 2x2 box.
void AddConvex(ShapeList& out, std::span<const glm::vec2> points, float radius) {
    std::vector<glm::vec2> unique;
    for (glm::vec2 p : points) {
        if (!Finite(p)) return Skip(out, "a vertex is not a finite number");
        bool close = false;
        // Compared with all kept points, not just the previous one, because an outline may come
        // back close to an earlier vertex.
        for (glm::vec2 q : unique)
            if (glm::dot(p - q, p - q) < kWeld * kWeld) close = true;
        if (!close) unique.push_back(p);
    }
    // Tested after welding, since distinct points are what count; the upper bound also keeps the
    // copy below inside the fixed array.
    if (unique.size() < 3 || unique.size() > static_cast<std::size_t>(b2_maxPolygonVertices))
        return Skip(out, "an outline has too few distinct vertices");
    if (std::fabs(SignedArea(unique)) < kMinArea) return Skip(out, "an outline has no area");
    b2Vec2 vertices[b2_maxPolygonVertices];
    for (std::size_t i = 0; i < unique.size(); ++i) vertices[i].Set(unique[i].x, unique[i].y);
    b2PolygonShape shape;
    // Set builds the convex hull itself, so either winding will do here.
    shape.Set(vertices, static_cast<int32>(unique.size()));
    // Box2D keeps polygons a skin apart (the contact offset); rounded corners add to it.
    shape.m_radius = b2_polygonRadius + std::max(0.0f, radius);
    out.polygons.push_back(shape);
}

// Walks the corners of `loop`, whose entries index into `p`. Dividing the cross product by both
// edge lengths gives the sine of the turn, so the tolerance for nearly straight corners does not
// depend on the polygon's size. The floor on the scale avoids a division by zero at a zero-length
// edge.
bool IsConvexCcw(std::span<const glm::vec2> p, std::span<const int> loop) {
    const std::size_t n = loop.size();
    for (std::size_t i = 0; i < n; ++i) {
        const glm::vec2 a = p[loop[i]], b = p[loop[(i + 1) % n]], c = p[loop[(i + 2) % n]];
        const glm::vec2 e1 = b - a, e2 = c - b;
        const float scale = std::max(1e-12f, glm::length(e1) * glm::length(e2));
        if (Cross(e1, e2) / scale < -1e-5f) return false;
    }
    return true;
}

bool InTriangle(glm::vec2 p, glm::vec2 a, glm::vec2 b, glm::vec2 c) {
    // Counter-clockwise triangle; points on an edge count as inside (they would make the ear overlap).
    return Cross(b - a, p - a) >= 0.0f && Cross(c - b, p - b) >= 0.0f && Cross(a - c, p - c) >= 0.0f;
}

}  // namespace

// The columns of `m` are the images of the x and y axes, so their lengths are the axis scales:
// columns (2,0) and (0,3) give 3.
float Affine2::MaxScale() const {
    return std::max(glm::length(glm::vec2(m[0])), glm::length(glm::vec2(m[1])));
}

// Negative when the map mirrors.
float Affine2::Determinant() const { return m[0][0] * m[1][1] - m[1][0] * m[0][1]; }

Pose2 RigidPose(const Transform& transform) {
    Pose2 pose;
    const glm::vec3 position = transform.position();
    pose.position = {position.x, position.y};
    const glm::vec3 right = transform.rotation() * glm::vec3(1.0f, 0.0f, 0.0f);
    // The angle is that of the rotated x axis seen in the x-y plane. A half turn about y sends the
    // axis to (-1,0) and gives pi. When the axis points along z there is no direction to measure,
    // and the angle stays 0.
    if (right.x * right.x + right.y * right.y > 1e-12f) pose.angle = std::atan2(right.y, right.x);
    return pose;
}

Affine2 WorldAffine(const Transform& transform) {
    const glm::mat4 world = transform.localToWorldMatrix();
    Affine2 a;
    // Dropping z projects the object onto the plane: a turn of 60 degrees about y halves its
    // width.
    a.m = glm::mat2(world[0][0], world[0][1], world[1][0], world[1][1]);
    a.t = {world[3][0], world[3][1]};
    return a;
}

// Undoes the pose after `world`: subtract the position, then turn back by the angle. With the
// frame at (5,0) turned by 90 degrees, a world offset of (5,2) becomes (0,2) and then (2,0).
// Scale, shear and mirroring stay in the result, since the pose carries none of them.
Affine2 RelativeTo(const Pose2& frame, const Affine2& world) {
    const float c = std::cos(frame.angle), s = std::sin(frame.angle);
    const glm::mat2 inverseRotation(c, -s, s, c);  // columns: R(-angle)
    Affine2 a;
    a.m = inverseRotation * world.m;
    a.t = inverseRotation * (world.t - frame.position);
    return a;
}

void AddCircle(ShapeList& out, const Affine2& toBody, glm::vec2 center, float radius) {
    const float r = radius * toBody.MaxScale();
    const glm::vec2 c = toBody.Apply(center);
    // Comes before the radius test because NaN compares false and would pass it.
    if (!Finite(c) || !std::isfinite(r)) return Skip(out, "a circle is not finite");
    if (r < kWeld) return Skip(out, "a circle has no radius");
    b2CircleShape shape;
    shape.m_p.Set(c.x, c.y);
    shape.m_radius = r;
    out.circles.push_back(shape);
}

// Mapping the corners one by one lets the box become a parallelogram. A mirrored map or a negative
// size may reverse the winding, which AddConvex accepts.
void AddBox(ShapeList& out, const Affine2& toBody, glm::vec2 center, glm::vec2 size, float edgeRadius) {
    const glm::vec2 h = 0.5f * size;
    const glm::vec2 corners[4] = {
        toBody.Apply(center + glm::vec2(-h.x, -h.y)), toBody.Apply(center + glm::vec2(h.x, -h.y)),
        toBody.Apply(center + glm::vec2(h.x, h.y)), toBody.Apply(center + glm::vec2(-h.x, h.y))};
    AddConvex(out, corners, edgeRadius * toBody.MaxScale());
}

// A small convex outline is returned whole; anything else is cut into triangles, which are then
// joined again where possible. The input must be counter-clockwise, because a positive turn is
// taken for a convex corner. Results are appended, so earlier contents of `pieces` remain.
bool DecomposeConvex(std::span<const glm::vec2> p, int maxVertices, std::vector<std::vector<int>>& pieces) {
    const int n = static_cast<int>(p.size());
    if (n < 3) return false;
    std::vector<int> all(n);
    for (int i = 0; i < n; ++i) all[i] = i;
    if (n <= maxVertices && IsConvexCcw(p, all)) {
        pieces.push_back(all);
        return true;
    }

    // Ear clipping into triangles.
    std::vector<std::vector<int>> polys;
    std::vector<int> ring = all;
    bool simple = true;
    // A pass removes one vertex or gives up, so the loop ends.
    while (ring.size() > 3) {
        const std::size_t m = ring.size();
        bool clipped = false;
        for (std::size_t i = 0; i < m; ++i) {
            const int ia = ring[(i + m - 1) % m], ib = ring[i], ic = ring[(i + 1) % m];
            const glm::vec2 a = p[ia], b = p[ib], c = p[ic];
            const float turn = Cross(b - a, c - b);
            if (std::fabs(turn) <= 1e-12f * std::max(1.0f, glm::dot(c - a, c - a))) {
                // A straight (or doubled-back) vertex adds nothing: drop it.
                ring.erase(ring.begin() + static_cast<std::ptrdiff_t>(i));
                clipped = true;
                break;
            }
            if (turn < 0.0f) continue;  // reflex
            bool empty = true;
            // An ear must hold no other ring vertex. In the L shape (0,0), (2,0), (2,1), (1,1),
            // (1,2), (0,2) the corner at (0,0) is refused because (1,1) lies on its diagonal; the
            // next corner, (2,0), is clipped as {0,1,2}.
            for (int j : ring) {
                if (j == ia || j == ib || j == ic) continue;
                if (InTriangle(p[j], a, b, c)) {
                    empty = false;
                    break;
                }
            }
            if (!empty) continue;
            // Ring order keeps the triangle counter-clockwise, which the merge below depends on.
            polys.push_back({ia, ib, ic});
            ring.erase(ring.begin() + static_cast<std::ptrdiff_t>(i));
            clipped = true;
            break;
        }
        // A simple polygon has an ear, so finding none is taken as a crossing outline.
        if (!clipped) {
            simple = false;
            break;
        }
    }
    if (simple && ring.size() == 3) polys.push_back(ring);

    // Merge neighbours across shared diagonals while the result stays convex and small enough.
    bool merged = true;
    // The search restarts after a merge because the list has changed; a merge removes one piece,
    // so the rounds are bounded.
    while (merged) {
        merged = false;
        for (std::size_t i = 0; i < polys.size() && !merged; ++i) {
            for (std::size_t j = i + 1; j < polys.size() && !merged; ++j) {
                const auto& P = polys[i];
                const auto& Q = polys[j];
                // The ends of the shared diagonal count once: two triangles join to 3 + 3 - 2 = 4
                // vertices.
                if (static_cast<int>(P.size() + Q.size()) - 2 > maxVertices) continue;
                for (std::size_t k = 0; k < P.size() && !merged; ++k) {
                    const int a = P[k], b = P[(k + 1) % P.size()];
                    for (std::size_t l = 0; l < Q.size(); ++l) {
                        // Both pieces run counter-clockwise, so a diagonal going a to b in P goes
                        // b to a in Q.
                        if (Q[l] != b || Q[(l + 1) % Q.size()] != a) continue;
                        std::vector<int> joined;
                        // Takes P from b round to a, then Q without those two. P = {0,1,2} and Q =
                        // {0,2,3} share the edge 2-0 and join to 0, 1, 2, 3.
                        for (std::size_t s = 0; s < P.size(); ++s) joined.push_back(P[(k + 1 + s) % P.size()]);
                        for (std::size_t s = 2; s < Q.size(); ++s) joined.push_back(Q[(l + s) % Q.size()]);
                        if (IsConvexCcw(p, joined)) {
                            polys[i] = std::move(joined);
                            polys.erase(polys.begin() + static_cast<std::ptrdiff_t>(j));
                            merged = true;
                        }
                        // After a merge the erase has shifted the list, so Q must not be read
                        // again.
                        break;
                    }
                }
            }
        }
    }
    for (auto& poly : polys) pieces.push_back(std::move(poly));
    return simple;
}

void AddPolygon(ShapeList& out, const Affine2& toBody, std::span<const glm::vec2> points) {
    if (points.empty()) return;
    std::vector<glm::vec2> p;
    p.reserve(points.size());
    for (glm::vec2 q : points) {
        const glm::vec2 v = toBody.Apply(q);
        if (!Finite(v)) return Skip(out, "a vertex is not a finite number");
        // Compares neighbours alone, so an outline that touches itself farther along keeps its
        // points.
        if (!p.empty() && glm::dot(v - p.back(), v - p.back()) < kWeld * kWeld) continue;
        p.push_back(v);
    }
    while (p.size() > 1 && glm::dot(p.front() - p.back(), p.front() - p.back()) < kWeld * kWeld) p.pop_back();
    if (p.size() < 3) return Skip(out, "a polygon has fewer than 3 distinct points");
    // Measured on the mapped points, so mirroring by `toBody` shows in the sign.
    const float area = SignedArea(p);
    if (std::fabs(area) < kMinArea) return Skip(out, "a polygon has no area");
    if (area < 0.0f) std::reverse(p.begin(), p.end());  // mirrored or clockwise: Box2D wants counter-clockwise

    std::vector<std::vector<int>> pieces;
    // Does not return: pieces found before the clipping got stuck are still added.
    if (!DecomposeConvex(p, b2_maxPolygonVertices, pieces)) Skip(out, "a polygon outline crosses itself");
    std::vector<glm::vec2> piece;
    for (const auto& indices : pieces) {
        piece.clear();
        for (int i : indices) piece.push_back(p[i]);
        if (std::fabs(SignedArea(piece)) < kMinArea) continue;  // a sliver of the triangulation
        AddConvex(out, piece, 0.0f);
    }
}

void AddCapsule(ShapeList& out, const Affine2& toBody, glm::vec2 center, glm::vec2 size, bool vertical) {
    const glm::vec2 axis = vertical ? glm::vec2(0.0f, 1.0f) : glm::vec2(1.0f, 0.0f);
    const glm::vec2 across = vertical ? glm::vec2(1.0f, 0.0f) : glm::vec2(0.0f, 1.0f);
    const float length = std::fabs(vertical ? size.y : size.x);
    // The capsule stays inside its box: shorter than wide, it is a circle of the shorter side.
    const float r = 0.5f * std::min(length, std::fabs(vertical ? size.x : size.y));
    // Distance from the centre to either cap. A vertical size of (1,3) gives r = 0.5 and half = 1;
    // (3,1) gives r = 0.5 and half = 0, which becomes one circle.
    const float half = 0.5f * length - r;
    if (half * toBody.MaxScale() < kWeld) return AddCircle(out, toBody, center, r);
    AddCircle(out, toBody, center - axis * half, r);
    AddCircle(out, toBody, center + axis * half, r);
    const glm::vec2 corners[4] = {toBody.Apply(center - axis * half - across * r),
                                  toBody.Apply(center + axis * half - across * r),
                                  toBody.Apply(center + axis * half + across * r),
                                  toBody.Apply(center - axis * half + across * r)};
    AddConvex(out, corners, 0.0f);
}

void AddEdges(ShapeList& out, const Affine2& toBody, std::span<const glm::vec2> points, float edgeRadius) {
    if (points.size() < 2) return Skip(out, "an edge needs at least 2 points");
    const float radius = std::max(0.0f, edgeRadius * toBody.MaxScale());
    // An open chain: n points give at most n - 1 edges, and the last point is not joined to the
    // first.
    for (std::size_t i = 0; i + 1 < points.size(); ++i) {
        const glm::vec2 a = toBody.Apply(points[i]), b = toBody.Apply(points[i + 1]);
        // Drops just this segment and goes on. A bad point in the middle belongs to two segments
        // and is counted twice.
        if (!Finite(a) || !Finite(b)) {
            Skip(out, "a vertex is not a finite number");
            continue;
        }
        if (glm::dot(b - a, b - a) < kWeld * kWeld) continue;
        b2EdgeShape edge;
        edge.SetTwoSided(b2Vec2(a.x, a.y), b2Vec2(b.x, b.y));
        edge.m_radius = b2_polygonRadius + radius;
        out.edges.push_back(edge);
    }
}

}  // namespace engine::physics_detail
