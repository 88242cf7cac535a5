#pragma once
// Geometry shared by the colliders: 2-D affine maps between an object's local space and its body's frame, and the
// conversion of collider outlines into Box2D shapes (convex pieces of at most 8 vertices, checked so that Box2D
// never receives a degenerate polygon). Internal to engine/physics.
#include <span>
#include <string>
#include <vector>

#include <box2d/b2_circle_shape.h>
#include <box2d/b2_edge_shape.h>
#include <box2d/b2_polygon_shape.h>
#include <glm/mat2x2.hpp>
#include <glm/vec2.hpp>

namespace engine {
class Transform;
}

namespace engine::physics_detail {

/// p' = m * p + t.
struct Affine2 {
    glm::mat2 m{1.0f};
    glm::vec2 t{0.0f};

    glm::vec2 Apply(glm::vec2 p) const { return m * p + t; }
    /// The larger of the two axis scales (how a circle's radius grows).
    float MaxScale() const;
    float Determinant() const;
};

/// World position and rotation about the view axis (radians) of a transform; scale is not part of it.
struct Pose2 {
    glm::vec2 position{0.0f};
    float angle = 0.0f;
};

Pose2 RigidPose(const Transform& transform);
/// The transform's local-to-world map restricted to the x-y plane.
Affine2 WorldAffine(const Transform& transform);
/// `world` expressed in the frame of `frame` (what a fixture of that body sees).
Affine2 RelativeTo(const Pose2& frame, const Affine2& world);

/// Shapes in body space, in creation order by kind.
struct ShapeList {
    std::vector<b2CircleShape> circles;
    std::vector<b2PolygonShape> polygons;
    std::vector<b2EdgeShape> edges;
    /// Outlines too small or malformed to simulate; the collider logs a warning once.
    int skipped = 0;
    std::string problem;

    std::size_t size() const { return circles.size() + polygons.size() + edges.size(); }
};

void AddCircle(ShapeList& out, const Affine2& toBody, glm::vec2 center, float radius);
/// A box of `size` centred on `center` (rotated, sheared and mirrored with `toBody`), with rounded corners of
/// `edgeRadius`.
void AddBox(ShapeList& out, const Affine2& toBody, glm::vec2 center, glm::vec2 size, float edgeRadius);
/// Any simple polygon outline (either winding, convex or not): decomposed into convex pieces.
void AddPolygon(ShapeList& out, const Affine2& toBody, std::span<const glm::vec2> points);
/// Two circles joined by a box; `vertical` puts the long axis on y.
void AddCapsule(ShapeList& out, const Affine2& toBody, glm::vec2 center, glm::vec2 size, bool vertical);
/// Two-sided segments between consecutive points.
void AddEdges(ShapeList& out, const Affine2& toBody, std::span<const glm::vec2> points, float edgeRadius);

/// Splits a counter-clockwise simple polygon into convex pieces of at most `maxVertices` (indices into `points`).
/// Returns false when the outline is not simple (the pieces found so far are kept).
bool DecomposeConvex(std::span<const glm::vec2> points, int maxVertices, std::vector<std::vector<int>>& pieces);

}  // namespace engine::physics_detail
