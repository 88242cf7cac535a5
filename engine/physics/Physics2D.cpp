/*
 * Answers ray, circle and overlap questions about the current PhysicsWorld2D and passes settings
 * changes on to it. A cast builds a Filter, lets PhysicsQueries gather RawHit records from Box2D
 * fixtures, then turns them into RaycastHit2D values; overlaps yield collider pointers directly.
 * Casts share one scratch buffer per thread, so its contents must be converted before the next
 * cast on that thread. The same clamped length has to serve both the cast and the fraction of its
 * hits.
 */
#include "engine/physics/Physics2D.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include <box2d/b2_distance.h>
#include <box2d/box2d.h>
#include <glm/geometric.hpp>

#include "engine/core/GameObject.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/PhysicsWorld2D.h"
#include "engine/physics/Rigidbody2D.h"

namespace engine {

// ---------------------------------------------------------------- result helpers

Rigidbody2D* RaycastHit2D::rigidbody() const {
    Collider2D* c = collider();
    return c ? c->attachedRigidbody() : nullptr;
}

// Prefers the body's transform, because a collider may sit on a child object of the body that
// moves it. Without a body it falls back to the collider's own transform, and without a collider
// to null.
Transform* RaycastHit2D::transform() const {
    if (Rigidbody2D* rb = rigidbody()) return &rb->transform();
    Collider2D* c = collider();
    return c ? &c->transform() : nullptr;
}

// Same preference as for ray hits: the body's object first, then the collider's, else null.
GameObject* Collision2D::gameObject() const {
    if (Rigidbody2D* rb = rigidbody()) return &rb->gameObject();
    Collider2D* c = collider();
    return c ? &c->gameObject() : nullptr;
}

Transform* Collision2D::transform() const {
    GameObject* o = gameObject();
    return o ? &o->transform() : nullptr;
}

// ---------------------------------------------------------------- queries

namespace {

// An "infinite" cast stops here: Box2D needs an end point.
constexpr float kMaxCastDistance = 100000.0f;

// What a collider must satisfy to be reported. The trigger flag is copied from the world's
// settings when the query starts; the rest comes from the caller.
struct Filter {
    int mask;
    float minDepth, maxDepth;
    bool triggers;
};

// A hit while a query is still being worked out. The collider is a bare pointer, so a record must
// not be kept beyond the query. The centroid is the centre of the swept circle at the hit; for
// rays it equals the point.
struct RawHit {
    Collider2D* collider;
    float distance;
    glm::vec2 point, normal, centroid;
};

// Queries return nothing for NaN or infinite input, which would otherwise reach Box2D's tree and
// distance code.
bool Finite(glm::vec2 v) { return std::isfinite(v.x) && std::isfinite(v.y); }
glm::vec2 ToGlm(const b2Vec2& v) { return {v.x, v.y}; }

// Maps a requested distance to the one really cast: NaN and -5 become 0, 20 stays 20, and infinity
// becomes 100000. A finite result also keeps the end point finite, since 0 times infinity would be
// NaN.
float CastLength(float distance) {
    if (std::isnan(distance) || distance < 0.0f) return 0.0f;
    return std::min(distance, kMaxCastDistance);
}

// Collects the fixtures whose broad-phase boxes overlap the queried box. They are candidates only,
// as those boxes are larger than the shapes, so callers must follow with an exact test.
class FixtureQuery : public b2QueryCallback {
public:
    explicit FixtureQuery(std::vector<b2Fixture*>& out) : out_(out) {}
    bool ReportFixture(b2Fixture* fixture) override {
        out_.push_back(fixture);
        return true;
    }

private:
    std::vector<b2Fixture*>& out_;
};

// The shape as the game gave it: polygons and edges lose Box2D's contact skin.
void SetOutlineProxy(b2DistanceProxy& proxy, const b2Fixture& f) {
    // The proxy points into the fixture's shape, so the fixture must outlive it. A circle's radius
    // is its real size and stays; for other shapes the radius is only the skin, and the clamp
    // stops it from going below zero.
    proxy.Set(f.GetShape(), 0);
    if (f.GetType() != b2Shape::e_circle) proxy.m_radius = std::max(0.0f, proxy.m_radius - b2_polygonRadius);
}

}  // namespace

// Implemented here with access to the world's tables (friend of PhysicsWorld2D and Collider2D).
class PhysicsQueries {
public:
    static Filter MakeFilter(const PhysicsWorld2D& world, int mask, float minDepth, float maxDepth) {
        return {mask, minDepth, maxDepth, world.settings().queriesHitTriggers};
    }

    // Shared test of all queries. The mask is shifted as unsigned, so -1 means 32 set bits; a mask
    // of 16 accepts only layer 4, because 16 >> 4 leaves bit 0 set. The layer must be within 0..31
    // for the shift to be defined.
    static bool Accept(const Collider2D* c, const Filter& f) {
        if (!c || c->fixtures_.empty()) return false;
        const int layer = c->gameObject().layer();
        if (((static_cast<std::uint32_t>(f.mask) >> layer) & 1u) == 0) return false;
        if (c->isTrigger_ && !f.triggers) return false;
        return c->depth_ >= f.minDepth && c->depth_ <= f.maxDepth;
    }

    static void Query(PhysicsWorld2D& world, const b2AABB& box, std::vector<b2Fixture*>& out) {
        out.clear();
        FixtureQuery q(out);
        world.box2d().QueryAABB(&q, box);
    }

    // Works in two passes because unique drops only neighbouring duplicates. Hits A at 3, B at 2
    // and A at 1 are first grouped as A1, A3, B2, then reduced to A1, B2, then ordered by
    // distance. The instance ID breaks ties so that the order does not depend on memory addresses.
    static void Sort(std::vector<RawHit>& hits) {
        // One hit per collider: its nearest.
        std::sort(hits.begin(), hits.end(), [](const RawHit& a, const RawHit& b) {
            if (a.collider != b.collider) return a.collider < b.collider;
            return a.distance < b.distance;
        });
        hits.erase(std::unique(hits.begin(), hits.end(),
                               [](const RawHit& a, const RawHit& b) { return a.collider == b.collider; }),
                   hits.end());
        std::sort(hits.begin(), hits.end(), [](const RawHit& a, const RawHit& b) {
            if (a.distance != b.distance) return a.distance < b.distance;
            return a.collider->GetInstanceID() < b.collider->GetInstanceID();
        });
    }

    // Fills hits with at most one record per collider, nearest first. With firstOnly set, only the
    // front record is meaningful: further ones may remain from before the ray was shortened.
    static void Ray(glm::vec2 origin, glm::vec2 direction, float distance, const Filter& filter, bool firstOnly,
                    std::vector<RawHit>& hits) {
        PhysicsWorld2D& world = PhysicsWorld2D::Current();
        // Cleared before the input check, so rejected input leaves an empty list and not the hits
        // of an earlier cast.
        hits.clear();
        if (!Finite(origin) || !Finite(direction)) return;
        const float length = CastLength(distance);
        const float dirLength = glm::length(direction);
        // A zero direction stays zero instead of becoming NaN through the division.
        const glm::vec2 dir = dirLength > 0.0f ? direction / dirLength : glm::vec2(0.0f);

        std::vector<b2Fixture*> found;
        // Box2D's ray cast does not report a circle or polygon that contains the start, so these
        // are found separately: a tiny box gathers candidates and TestPoint decides.
        if (world.settings().queriesStartInColliders) {
            b2AABB box;
            box.lowerBound.Set(origin.x - b2_linearSlop, origin.y - b2_linearSlop);
            box.upperBound.Set(origin.x + b2_linearSlop, origin.y + b2_linearSlop);
            Query(world, box, found);
            for (b2Fixture* f : found) {
                Collider2D* c = world.ColliderOf(f);
                if (!Accept(c, filter) || !f->TestPoint(b2Vec2(origin.x, origin.y))) continue;
                hits.push_back({c, 0.0f, origin, -dir, origin});
            }
        }
        // Nothing can be nearer than a hit at distance 0, so a first-only cast may stop here. The
        // length check is also required by Box2D, whose tree asserts that a ray is not of zero
        // length. Sorting is still needed, as several colliders may contain the origin.
        if (length <= 0.0f || dirLength <= 0.0f || (firstOnly && !hits.empty())) {
            Sort(hits);
            return;
        }

        // Box2D calls this in no particular distance order. The return value steers the cast: -1
        // skips the fixture, a fraction shortens the ray to that point, and 1 continues at full
        // length.
        class Callback : public b2RayCastCallback {
        public:
            Callback(PhysicsWorld2D& w, const Filter& f, std::vector<RawHit>& h, float len, bool first)
                : world(w), filter(f), hits(h), length(len), firstOnly(first) {}
            float ReportFixture(b2Fixture* fixture, const b2Vec2& point, const b2Vec2& normal,
                                float fraction) override {
                Collider2D* c = world.ColliderOf(fixture);
                if (!Accept(c, filter)) return -1.0f;  // ignore and go on
                // The fraction refers to the full ray even after it was shortened, so 0.5 on a
                // length of 10 is a distance of 5.
                hits.push_back({c, fraction * length, ToGlm(point), ToGlm(normal), ToGlm(point)});
                // Shortening leaves only nearer hits to be reported, which saves work while the
                // sort afterwards still brings the nearest to the front.
                return firstOnly ? fraction : 1.0f;
            }
            PhysicsWorld2D& world;
            const Filter& filter;
            std::vector<RawHit>& hits;
            float length;
            bool firstOnly;
        } callback(world, filter, hits, length, firstOnly);
        const glm::vec2 end = origin + dir * length;
        world.box2d().RayCast(&callback, b2Vec2(origin.x, origin.y), b2Vec2(end.x, end.y));
        Sort(hits);
    }

    // Sweeps a circle along the direction in three steps per candidate: an overlap test at the
    // start, a shape cast along the path, and a second distance query at the hit position for
    // point and normal.
    static void Circle(glm::vec2 origin, float radius, glm::vec2 direction, float distance, const Filter& filter,
                       std::vector<RawHit>& hits) {
        PhysicsWorld2D& world = PhysicsWorld2D::Current();
        hits.clear();
        if (!Finite(origin) || !Finite(direction) || !std::isfinite(radius)) return;
        const float length = CastLength(distance);
        const float dirLength = glm::length(direction);
        const glm::vec2 dir = dirLength > 0.0f ? direction / dirLength : glm::vec2(0.0f);
        const glm::vec2 end = origin + dir * length;
        const float r = std::max(radius, 0.0f);

        b2AABB box;
        // The box encloses the whole sweep: from (0, 0) to (10, 0) with radius 1 it spans (-1, -1)
        // to (11, 1).
        box.lowerBound.Set(std::min(origin.x, end.x) - r, std::min(origin.y, end.y) - r);
        box.upperBound.Set(std::max(origin.x, end.x) + r, std::max(origin.y, end.y) + r);
        std::vector<b2Fixture*> found;
        Query(world, box, found);

        b2CircleShape circle;
        circle.m_radius = r;
        b2Transform start;
        start.Set(b2Vec2(origin.x, origin.y), 0.0f);
        const bool startInside = world.settings().queriesStartInColliders;
        for (b2Fixture* f : found) {
            Collider2D* c = world.ColliderOf(f);
            if (!Accept(c, filter)) continue;
            const b2Transform& xf = f->GetBody()->GetTransform();

            b2DistanceInput din;
            SetOutlineProxy(din.proxyA, *f);
            din.proxyB.Set(&circle, 0);
            din.transformA = xf;
            din.transformB = start;
            // Counting the radii makes the distance zero when the outlines touch or overlap.
            din.useRadii = true;
            b2SimplexCache cache;
            // A count of zero tells b2Distance to start afresh; otherwise it would read the
            // cache's unset fields.
            cache.count = 0;
            b2DistanceOutput dout;
            b2Distance(&dout, &cache, &din);
            // A collider touched at the start is finished here whether or not it is reported, so
            // it cannot show up again further along the path.
            if (dout.distance <= 0.0f) {
                if (startInside) hits.push_back({c, 0.0f, origin, -dir, origin});
                continue;
            }
            // Placed after the overlap test so that a cast without length or direction still
            // reports what the circle already touches.
            if (length <= 0.0f || dirLength <= 0.0f) continue;

            b2ShapeCastInput in;
            // The collider stands still as A and the circle moves as B. Lambda is the part of the
            // translation covered at contact: 0.25 of a length of 8 gives a distance of 2.
            in.proxyA = din.proxyA;
            in.proxyB = din.proxyB;
            in.transformA = xf;
            in.transformB = start;
            in.translationB.Set(dir.x * length, dir.y * length);
            b2ShapeCastOutput out;
            if (!b2ShapeCast(&out, &in) || out.lambda < 0.0f || out.lambda > 1.0f) continue;
            const float d = out.lambda * length;
            const glm::vec2 centre = origin + dir * d;
            // Point and normal from the closest features at the hit position (the cores, radii added back).
            b2Transform at;
            at.Set(b2Vec2(centre.x, centre.y), 0.0f);
            din.transformB = at;
            // Without radii the query returns points on the cores, for a circle its centre. These
            // stay apart at contact when a radius separates them, so the direction between them is
            // usable as a normal.
            din.useRadii = false;
            cache.count = 0;
            b2Distance(&dout, &cache, &din);
            glm::vec2 normal = ToGlm(dout.pointB) - ToGlm(dout.pointA);
            const float n = glm::length(normal);
            // When the cores practically coincide the difference has no reliable direction, so the
            // normal faces back along the cast.
            normal = n > 1e-6f ? normal / n : -dir;
            // Moves from the collider's core out to its surface. A circle of radius 1 cast along x
            // from the origin at a circle collider of radius 1 centred on (5, 0) stops near (3,
            // 0); the normal is (-1, 0) and the point (4, 0).
            const glm::vec2 point = ToGlm(dout.pointA) + normal * din.proxyA.m_radius;
            hits.push_back({c, d, point, normal, centre});
        }
        Sort(hits);
    }

    // Lists the colliders that a circle touches or a point lies in. A negative radius counts as
    // zero and so becomes a point test; a NaN or infinite one gives an empty list.
    static void Overlap(glm::vec2 point, float radius, const Filter& filter, std::vector<Collider2D*>& out) {
        PhysicsWorld2D& world = PhysicsWorld2D::Current();
        out.clear();
        if (!Finite(point) || !std::isfinite(radius)) return;
        const float r = std::max(radius, 0.0f);
        b2AABB box;
        // The slop keeps the box from shrinking to a single point when the radius is zero.
        box.lowerBound.Set(point.x - r - b2_linearSlop, point.y - r - b2_linearSlop);
        box.upperBound.Set(point.x + r + b2_linearSlop, point.y + r + b2_linearSlop);
        std::vector<b2Fixture*> found;
        Query(world, box, found);
        b2CircleShape circle;
        circle.m_radius = r;
        b2Transform at;
        at.Set(b2Vec2(point.x, point.y), 0.0f);
        for (b2Fixture* f : found) {
            Collider2D* c = world.ColliderOf(f);
            if (!Accept(c, filter)) continue;
            bool hit;
            if (r <= 0.0f) {
                // TestPoint asks whether the point is inside, so edge shapes, which have no
                // inside, do not match.
                hit = f->TestPoint(b2Vec2(point.x, point.y));
            } else {
                b2DistanceInput din;
                SetOutlineProxy(din.proxyA, *f);
                din.proxyB.Set(&circle, 0);
                din.transformA = f->GetBody()->GetTransform();
                din.transformB = at;
                din.useRadii = true;
                b2SimplexCache cache;
                cache.count = 0;
                b2DistanceOutput dout;
                b2Distance(&dout, &cache, &din);
                hit = dout.distance <= 0.0f;
            }
            if (hit) out.push_back(c);
        }
        // Sorting by ID also brings the entries of a collider with several shapes together, which
        // unique relies on.
        std::sort(out.begin(), out.end(),
                  [](const Collider2D* a, const Collider2D* b) { return a->GetInstanceID() < b->GetInstanceID(); });
        out.erase(std::unique(out.begin(), out.end()), out.end());
    }
};

namespace {

// The length must be the clamped one used for the cast. A zero length gives fraction 0 instead of
// a division by zero.
RaycastHit2D ToHit(const RawHit& h, float length) {
    RaycastHit2D hit;
    hit.point = h.point;
    hit.normal = h.normal;
    hit.centroid = h.centroid;
    hit.distance = h.distance;
    hit.fraction = length > 0.0f ? h.distance / length : 0.0f;
    hit.colliderRef = h.collider;
    return hit;
}

std::vector<RaycastHit2D> ToHits(const std::vector<RawHit>& raw, float length) {
    std::vector<RaycastHit2D> out;
    out.reserve(raw.size());
    for (const auto& h : raw) out.push_back(ToHit(h, length));
    return out;
}

// Keeps the nearest hits when space runs out: five hits into a span of three write three and
// return 3. Slots beyond the count are left as they were.
int Fill(const std::vector<RawHit>& raw, float length, std::span<RaycastHit2D> results) {
    const std::size_t n = std::min(raw.size(), results.size());
    for (std::size_t i = 0; i < n; ++i) results[i] = ToHit(raw[i], length);
    return static_cast<int>(n);
}

// Reuses its capacity between casts to avoid repeated allocation. The next cast on the thread
// overwrites it, so do not hold the reference across another query.
std::vector<RawHit>& Scratch() {
    static thread_local std::vector<RawHit> hits;
    return hits;
}

Filter MakeFilter(int mask, float minDepth, float maxDepth) {
    return PhysicsQueries::MakeFilter(PhysicsWorld2D::Current(), mask, minDepth, maxDepth);
}

// Guards the mask shifts and array lookups behind the layer functions, which need an index within
// range.
void CheckLayer(int layer) {
    if (layer < 0 || layer >= Physics2DSettings::kLayerCount)
        throw std::out_of_range("Layer " + std::to_string(layer) + " is outside 0..31");
}

}  // namespace

// ---------------------------------------------------------------- settings

void Physics2D::Setup(const Physics2DSettings& settings) { PhysicsWorld2D::Current().ApplySettings(settings); }
const Physics2DSettings& Physics2D::settings() { return PhysicsWorld2D::Current().settings(); }

glm::vec2 Physics2D::gravity() { return settings().gravity; }
// Edits a copy and applies it whole, so that the change goes through the world's ApplySettings and
// not around it. The other setters do the same.
void Physics2D::set_gravity(glm::vec2 value) {
    Physics2DSettings s = settings();
    s.gravity = value;
    Setup(s);
}
bool Physics2D::queriesHitTriggers() { return settings().queriesHitTriggers; }
void Physics2D::set_queriesHitTriggers(bool value) {
    Physics2DSettings s = settings();
    s.queriesHitTriggers = value;
    Setup(s);
}
bool Physics2D::queriesStartInColliders() { return settings().queriesStartInColliders; }
void Physics2D::set_queriesStartInColliders(bool value) {
    Physics2DSettings s = settings();
    s.queriesStartInColliders = value;
    Setup(s);
}

// The flag is inverted on the way down, because the world stores which layers collide and not
// which ignore each other.
void Physics2D::IgnoreLayerCollision(int layerA, int layerB, bool ignore) {
    CheckLayer(layerA);
    CheckLayer(layerB);
    PhysicsWorld2D::Current().SetLayersCollide(layerA, layerB, !ignore);
}
bool Physics2D::GetIgnoreLayerCollision(int layerA, int layerB) {
    CheckLayer(layerA);
    CheckLayer(layerB);
    return !settings().LayersCollide(layerA, layerB);
}
// With all 32 bits set the cast yields -1, the same value as AllLayers, so the result can be
// passed straight on as a query mask.
int Physics2D::GetLayerCollisionMask(int layer) {
    CheckLayer(layer);
    return static_cast<int>(settings().collisionMasks[layer]);
}
int Physics2D::NameToLayer(std::string_view name) { return settings().NameToLayer(name); }
// Returns empty text for a layer out of range, where the collision functions above throw.
std::string Physics2D::LayerToName(int layer) {
    if (layer < 0 || layer >= Physics2DSettings::kLayerCount) return {};
    return settings().layerNames[layer];
}

void Physics2D::SyncTransforms() { PhysicsWorld2D::Current().SyncTransforms(); }

// ---------------------------------------------------------------- rays

RaycastHit2D Physics2D::Raycast(glm::vec2 origin, glm::vec2 direction, float distance, int layerMask, float minDepth,
                                float maxDepth) {
    auto& hits = Scratch();
    PhysicsQueries::Ray(origin, direction, distance, MakeFilter(layerMask, minDepth, maxDepth), true, hits);
    // A miss returns a default hit, without a collider.
    return hits.empty() ? RaycastHit2D{} : ToHit(hits.front(), CastLength(distance));
}

std::vector<RaycastHit2D> Physics2D::RaycastAll(glm::vec2 origin, glm::vec2 direction, float distance,
                                                int layerMask, float minDepth, float maxDepth) {
    auto& hits = Scratch();
    PhysicsQueries::Ray(origin, direction, distance, MakeFilter(layerMask, minDepth, maxDepth), false, hits);
    return ToHits(hits, CastLength(distance));
}

int Physics2D::RaycastNonAlloc(glm::vec2 origin, glm::vec2 direction, std::span<RaycastHit2D> results,
                               float distance, int layerMask, float minDepth, float maxDepth) {
    auto& hits = Scratch();
    PhysicsQueries::Ray(origin, direction, distance, MakeFilter(layerMask, minDepth, maxDepth), false, hits);
    return Fill(hits, CastLength(distance), results);
}

// The unnormalised difference serves as direction, since Ray normalises it. From (0, 0) to (3, 4)
// the distance is 5, so a hit at 2.5 has fraction 0.5. Equal ends leave a cast of zero length,
// which can only report colliders containing that point.
RaycastHit2D Physics2D::Linecast(glm::vec2 start, glm::vec2 end, int layerMask, float minDepth, float maxDepth) {
    return Raycast(start, end - start, glm::length(end - start), layerMask, minDepth, maxDepth);
}

std::vector<RaycastHit2D> Physics2D::LinecastAll(glm::vec2 start, glm::vec2 end, int layerMask, float minDepth,
                                                 float maxDepth) {
    return RaycastAll(start, end - start, glm::length(end - start), layerMask, minDepth, maxDepth);
}

int Physics2D::LinecastNonAlloc(glm::vec2 start, glm::vec2 end, std::span<RaycastHit2D> results, int layerMask,
                                float minDepth, float maxDepth) {
    return RaycastNonAlloc(start, end - start, results, glm::length(end - start), layerMask, minDepth, maxDepth);
}

// ---------------------------------------------------------------- circles

RaycastHit2D Physics2D::CircleCast(glm::vec2 origin, float radius, glm::vec2 direction, float distance,
                                   int layerMask, float minDepth, float maxDepth) {
    // Written as a negation so that NaN also takes the ray path, along with zero and negative
    // radii.
    if (!(radius > 0.0f)) return Raycast(origin, direction, distance, layerMask, minDepth, maxDepth);
    auto& hits = Scratch();
    PhysicsQueries::Circle(origin, radius, direction, distance, MakeFilter(layerMask, minDepth, maxDepth), hits);
    return hits.empty() ? RaycastHit2D{} : ToHit(hits.front(), CastLength(distance));
}

std::vector<RaycastHit2D> Physics2D::CircleCastAll(glm::vec2 origin, float radius, glm::vec2 direction,
                                                   float distance, int layerMask, float minDepth, float maxDepth) {
    if (!(radius > 0.0f)) return RaycastAll(origin, direction, distance, layerMask, minDepth, maxDepth);
    auto& hits = Scratch();
    PhysicsQueries::Circle(origin, radius, direction, distance, MakeFilter(layerMask, minDepth, maxDepth), hits);
    return ToHits(hits, CastLength(distance));
}

int Physics2D::CircleCastNonAlloc(glm::vec2 origin, float radius, glm::vec2 direction,
                                  std::span<RaycastHit2D> results, float distance, int layerMask, float minDepth,
                                  float maxDepth) {
    // Both paths fill the span by the same rules, so callers need not care which one ran.
    if (!(radius > 0.0f)) return RaycastNonAlloc(origin, direction, results, distance, layerMask, minDepth, maxDepth);
    auto& hits = Scratch();
    PhysicsQueries::Circle(origin, radius, direction, distance, MakeFilter(layerMask, minDepth, maxDepth), hits);
    return Fill(hits, CastLength(distance), results);
}

// ---------------------------------------------------------------- overlaps

Collider2D* Physics2D::OverlapPoint(glm::vec2 point, int layerMask, float minDepth, float maxDepth) {
    // The front entry has the lowest instance ID; it is not chosen by depth or distance.
    auto all = OverlapPointAll(point, layerMask, minDepth, maxDepth);
    return all.empty() ? nullptr : all.front();
}

std::vector<Collider2D*> Physics2D::OverlapPointAll(glm::vec2 point, int layerMask, float minDepth, float maxDepth) {
    std::vector<Collider2D*> out;
    PhysicsQueries::Overlap(point, 0.0f, MakeFilter(layerMask, minDepth, maxDepth), out);
    return out;
}

Collider2D* Physics2D::OverlapCircle(glm::vec2 point, float radius, int layerMask, float minDepth, float maxDepth) {
    // Builds the full list and takes its lowest instance ID, so the choice does not depend on
    // which collider is nearest to the centre.
    auto all = OverlapCircleAll(point, radius, layerMask, minDepth, maxDepth);
    return all.empty() ? nullptr : all.front();
}

std::vector<Collider2D*> Physics2D::OverlapCircleAll(glm::vec2 point, float radius, int layerMask, float minDepth,
                                                     float maxDepth) {
    std::vector<Collider2D*> out;
    PhysicsQueries::Overlap(point, radius, MakeFilter(layerMask, minDepth, maxDepth), out);
    return out;
}

glm::vec2 Physics2D::ClosestPoint(glm::vec2 position, const Collider2D& collider) {
    return collider.ClosestPoint(position);
}

}  // namespace engine
