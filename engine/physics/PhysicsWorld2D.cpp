/*
 * Runs a Box2D world for a Runtime and keeps it in line with the scene's transforms, colliders and
 * bodies. A fixed step pushes moved transforms into Box2D, solves, writes the poses back, compares
 * trigger overlaps with those of the step before, and hands the gathered events to component
 * handlers. Fixtures carry a 1-based slot number, and contacts, layer checks and pair keys all go
 * through the slot table. Changes made between steps put their exit events in the same queue.
 * Handlers run only from Deliver, which refuses to start while Box2D is stepping.
 */
#include "engine/physics/PhysicsWorld2D.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include <box2d/box2d.h>
#include <glm/gtc/quaternion.hpp>

#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/ICollision2DHandler.h"
#include "engine/physics/ITrigger2DHandler.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/physics/detail/Shapes2D.h"
#include "engine/platform/Log.h"

namespace engine {

using physics_detail::Affine2;
using physics_detail::Pose2;

namespace {

// One world per runtime. The runtime keeps its world alive through the fixed-step hook (which owns a shared_ptr),
// so the world goes when the runtime goes; the world removes its entry here when it is destroyed.
struct WorldEntry {
    const Runtime* runtime;
    PhysicsWorld2D* world;
};
// A function-local static is built on first use, so the list is ready whatever order the globals
// of different files are initialised in.
std::vector<WorldEntry>& Worlds() {
    static std::vector<WorldEntry> worlds;
    return worlds;
}

// A delivery pass that keeps producing events (a callback toggling colliders for ever) is cut off here.
constexpr std::size_t kMaxEventsPerPass = 1u << 20;

// The order of the inputs matters: h is shifted into itself before the xor, so the same transforms
// chained in another order give, barring a collision, another result.
std::uint64_t Mix(std::uint64_t h, std::uint64_t v) {
    h ^= v + 0x9E3779B97F4A7C15ull + (h << 6) + (h >> 2);
    return h;
}

// A fingerprint of the local poses from `t` up to (not including) `stop`: changes whenever code moves, rotates,
// scales or reparents any of them. `reached` tells whether `stop` was met.
std::uint64_t ChainHash(const Transform* t, const Transform* stop, bool* reached = nullptr) {
    std::uint64_t h = 0xCBF29CE484222325ull;
    int depth = 0;
    // The address goes in beside the version because two parents can have the same version number;
    // moving an object from one to the other would then go unnoticed.
    for (; t && t != stop; t = t->parent(), ++depth)
        h = Mix(Mix(h, reinterpret_cast<std::uintptr_t>(t)), t->version());
    // With a null stop the walk ends at the root with t null, which counts as reached. With a real
    // stop that is not an ancestor, t is null too but stop is not, so the answer is false.
    if (reached) *reached = (t == stop);
    return Mix(h, static_cast<std::uint64_t>(depth));
}

// A root gives 0, its child 1, its grandchild 2. WritePoses sorts by this number to handle parents
// before children.
int Depth(const Transform& t) {
    int depth = 0;
    for (const Transform* p = t.parent(); p; p = p->parent()) ++depth;
    return depth;
}

// A request on any ancestor object counts as well as one on the component, so RemoveBody does not
// build new fixtures for a collider that is about to go with its parent.
bool BeingDestroyed(const Component& c) {
    if (c.IsDestroyRequested()) return true;
    for (const GameObject* o = &c.gameObject(); o; o = o->parent())
        if (o->IsDestroyRequested()) return true;
    return false;
}

// False for NaN and for infinities. Callers check this before a pose reaches Box2D, where one such
// value would spread through the solver to whatever the body touches.
bool Finite(const Pose2& pose) {
    return std::isfinite(pose.position.x) && std::isfinite(pose.position.y) && std::isfinite(pose.angle);
}

glm::vec2 ToGlm(const b2Vec2& v) { return {v.x, v.y}; }

// Box2D 2.4 has no const accessor for the user data.
std::uint32_t SlotOf(const b2Fixture* f) {
    // The user data field is used as a plain integer, not as an address: it holds the slot that
    // BuildFixtures stored there.
    return static_cast<std::uint32_t>(const_cast<b2Fixture*>(f)->GetUserData().pointer);
}

}  // namespace

// ---------------------------------------------------------------- Box2D callbacks

class PhysicsWorld2D::Listener : public b2ContactListener {
public:
    explicit Listener(PhysicsWorld2D& world) : world_(world) {}
    void BeginContact(b2Contact* contact) override { world_.BeginContact(contact); }
    // Box2D calls this outside Step as well, when a fixture is destroyed, a body is disabled or
    // its type changes. PhysicsWorld2D::EndContact tells the two cases apart by inStep_.
    void EndContact(b2Contact* contact) override { world_.EndContact(contact); }

private:
    PhysicsWorld2D& world_;
};

// Box2D's 16 category bits cannot express 32 layers: the matrix is checked here. Trigger fixtures never make Box2D
// contacts; their overlaps are found after each step (that is how static bodies still see triggers).
class PhysicsWorld2D::Filter : public b2ContactFilter {
public:
    explicit Filter(PhysicsWorld2D& world) : world_(world) {}
    bool ShouldCollide(b2Fixture* a, b2Fixture* b) override {
        if (a->IsSensor() || b->IsSensor()) return false;
        return world_.LayersMeet(static_cast<std::uint32_t>(a->GetUserData().pointer),
                                 static_cast<std::uint32_t>(b->GetUserData().pointer));
    }

private:
    PhysicsWorld2D& world_;
};

// ---------------------------------------------------------------- lifetime

PhysicsWorld2D* PhysicsWorld2D::Find() {
    // Unlike Current, this never creates a world, so it can be asked when no runtime exists or
    // when physics was never used.
    if (!Runtime::HasCurrent()) return nullptr;
    const Runtime* rt = &Runtime::Current();
    for (const auto& e : Worlds())
        if (e.runtime == rt) return e.world;
    return nullptr;
}

PhysicsWorld2D& PhysicsWorld2D::Current() {
    if (auto* world = Find()) return *world;
    Runtime& rt = Runtime::Current();
    std::shared_ptr<PhysicsWorld2D> world(new PhysicsWorld2D(rt));
    PhysicsWorld2D* raw = world.get();
    Worlds().push_back({&rt, raw});
    // The lambda's copy of the shared_ptr is what outlives this function: once the runtime drops
    // the hook, the world is destroyed. The layer listener below captures only the raw pointer and
    // does not prolong the world's life.
    rt.AddFixedStepHook(FixedStepPhase::Physics, [world] { world->Step(world->runtime_->FixedDeltaTime()); }, raw);
    rt.AddLayerListener(raw, [raw](GameObject& object) { raw->OnLayerChanged(object); });
    return *raw;
}

// The b2World is built from the gravity in settings_, and members are initialised in the order of
// their declaration, so settings_ has to stay declared before world_.
PhysicsWorld2D::PhysicsWorld2D(Runtime& runtime)
    : runtime_(&runtime),
      world_(std::make_unique<b2World>(b2Vec2(settings_.gravity.x, settings_.gravity.y))),
      listener_(std::make_unique<Listener>(*this)),
      filter_(std::make_unique<Filter>(*this)) {
    // Box2D stores both as raw pointers, so the listener and the filter must live as long as
    // world_ may call them.
    world_->SetContactListener(listener_.get());
    world_->SetContactFilter(filter_.get());
}

PhysicsWorld2D::~PhysicsWorld2D() {
    // The entry goes first, so that Find cannot hand out a world that is already being taken
    // apart.
    std::erase_if(Worlds(), [this](const WorldEntry& e) { return e.world == this; });
    // Components that outlive the world (only possible while the runtime tears down) forget it.
    for (Rigidbody2D* body : bodies_) {
        // The b2Body is freed together with the b2World below, so the pointer is only cleared
        // here. Left set, it would dangle in a component that lives on.
        body->world_ = nullptr;
        body->body_ = nullptr;
        body->colliders_.clear();
    }
    for (Slot& slot : slots_) {
        if (!slot.collider) continue;
        slot.collider->world_ = nullptr;
        slot.collider->slot_ = 0;
        slot.collider->fixtures_.clear();
        slot.collider->ownBody_ = nullptr;
        slot.collider->body_.Reset();
    }
    // The callbacks lead back into this object, so they are cut off before the b2World is torn
    // down.
    world_->SetContactListener(nullptr);
    world_.reset();
}

void PhysicsWorld2D::ApplySettings(const Physics2DSettings& settings) {
    // Compared before settings_ is overwritten. Refiltering visits every fixture in the world, so
    // a change of gravity or iteration counts alone skips it.
    const bool matrixChanged = settings.collisionMasks != settings_.collisionMasks;
    settings_ = settings;
    world_->SetGravity(b2Vec2(settings_.gravity.x, settings_.gravity.y));
    if (matrixChanged)
        for (b2Body* b = world_->GetBodyList(); b; b = b->GetNext())
            for (b2Fixture* f = b->GetFixtureList(); f; f = f->GetNext()) f->Refilter();
}

void PhysicsWorld2D::SetLayersCollide(int a, int b, bool collide) {
    // The edit is made on a copy. Changing settings_ in place would leave ApplySettings comparing
    // equal masks, and existing contacts would not be filtered again.
    Physics2DSettings s = settings_;
    s.SetLayersCollide(a, b, collide);
    ApplySettings(s);
}

Collider2D* PhysicsWorld2D::ColliderOf(const b2Fixture* fixture) const {
    return fixture ? SlotCollider(SlotOf(fixture)) : nullptr;
}

bool PhysicsWorld2D::LayersMeet(std::uint32_t slotA, std::uint32_t slotB) const {
    // Slots count from 1 and 0 means none: with 4 entries, 1 to 4 are valid and sit at indices 0
    // to 3.
    if (!slotA || !slotB || slotA > slots_.size() || slotB > slots_.size()) return false;
    // The lookup goes one way, from A's row to B's bit, so it relies on the matrix being
    // symmetric. For A on layer 3 and B on layer 5 it tests collisionMasks[3] & 32.
    return (settings_.collisionMasks[slots_[slotA - 1].layer] & slots_[slotB - 1].layerBit) != 0;
}

// ---------------------------------------------------------------- bodies

Rigidbody2D* PhysicsWorld2D::NearestLiveBody(const GameObject& object) {
    // The object itself comes first, so a body beside the collider wins over one on a parent. A
    // body that is not Live is passed over and the search goes on upwards.
    for (const GameObject* o = &object; o; o = o->parent())
        for (std::size_t i = 0; i < o->componentCount(); ++i)
            if (auto* body = dynamic_cast<Rigidbody2D*>(o->component(i)); body && body->Live()) return body;
    return nullptr;
}

void PhysicsWorld2D::AddBody(Rigidbody2D& rb) {
    Transform& t = rb.transform();
    Pose2 pose = physics_detail::RigidPose(t);
    if (!Finite(pose)) {
        Log::Error("Rigidbody2D " + rb.gameObject().Path() + " has a position that is not a finite number; it "
                   "starts at the origin");
        pose = {};
    }
    b2BodyDef def;
    def.type = rb.bodyType_ == RigidbodyType2D::Dynamic     ? b2_dynamicBody
               : rb.bodyType_ == RigidbodyType2D::Kinematic ? b2_kinematicBody
                                                            : b2_staticBody;
    def.position.Set(pose.position.x, pose.position.y);
    def.angle = pose.angle;
    def.linearDamping = rb.drag_;
    def.angularDamping = rb.angularDrag_;
    def.gravityScale = rb.gravityScale_;
    def.fixedRotation = rb.freezeRotation_;
    def.enabled = rb.simulated_;
    // A velocity kept from an earlier stay in the world, or set while there was no body, is handed
    // over here. A static Box2D body cannot hold one, so pendingVelocity_ stays as it is and
    // SetBodyType can apply the velocity later.
    if (def.type != b2_staticBody) {
        def.linearVelocity.Set(rb.keptVelocity_.x, rb.keptVelocity_.y);
        def.angularVelocity = rb.keptAngularVelocity_;
        rb.pendingVelocity_ = false;
    }
    rb.world_ = this;
    rb.body_ = world_->CreateBody(&def);
    // The body's own place in bodies_, which lets RemoveBody take it out without a search.
    // Whatever moves an entry must update this too.
    rb.index_ = bodies_.size();
    bodies_.push_back(&rb);
    // Recording the fingerprint now keeps the next SyncTransforms from taking the starting pose
    // for a teleport.
    rb.syncHash_ = ChainHash(&t, nullptr);
    rb.depth_ = Depth(t);
    // What is left of the world matrix once the rigid position and angle are taken out: scale and
    // shear. Box2D bodies cannot carry these, so they are baked into the shapes, and TeleportBody
    // compares against this value to know when to rebuild.
    rb.scale_ = physics_detail::RelativeTo(pose, physics_detail::WorldAffine(t)).m;

    // Colliders below that were waiting (standalone, or on a body further up) become fixtures of this body.
    for (Collider2D* c : rb.gameObject().GetComponentsInChildren<Collider2D>()) {
        if (!c->slot_ || c->world_ != this) continue;
        // A collider with a nearer live body of its own stays there, even though it is also below
        // this one.
        if (NearestLiveBody(c->gameObject()) != &rb) continue;
        Detach(*c);
        Attach(*c);
    }
    // Attach has already done this for each collider it took over, but a body without any still
    // needs its mass set, or Box2D would keep its own default.
    ApplyMass(rb);
}

void PhysicsWorld2D::RemoveBody(Rigidbody2D& rb) {
    if (!rb.body_) return;
    // Read before the b2Body is destroyed; AddBody gives these values back if the component
    // returns.
    rb.keptVelocity_ = ToGlm(rb.body_->GetLinearVelocity());
    rb.keptAngularVelocity_ = rb.body_->GetAngularVelocity();
    // A copy, because each Detach erases its collider from rb.colliders_.
    const std::vector<Collider2D*> attached = rb.colliders_;
    for (Collider2D* c : attached) Detach(*c);
    world_->DestroyBody(rb.body_);
    rb.body_ = nullptr;
    // Swap and pop: the last body fills the gap, so nothing else shifts. Removing index 1 of 5
    // moves the body at 4 to 1 and sets its index_ to 1. If rb is itself the last, it is copied
    // onto itself and then popped.
    const std::size_t i = rb.index_;
    bodies_[i] = bodies_.back();
    bodies_[i]->index_ = i;
    bodies_.pop_back();
    // Cleared before the loop below: should NearestLiveBody still find this body, Attach refuses
    // it because its world_ does not match.
    rb.world_ = nullptr;
    // Colliders still in play find their next body (or become static); those going with their object do not.
    for (Collider2D* c : attached)
        if (c->slot_ && c->isActiveAndEnabled() && !BeingDestroyed(*c)) Attach(*c);
}

PhysicsWorld2D::ShapeMass PhysicsWorld2D::MassOfShapes(const Rigidbody2D& rb) {
    // Fixtures are made with density 0 so that Box2D's own mass reset never runs on them: it takes each shape's
    // inertia about the body origin and subtracts m * d^2 again, which for a small shape far from the origin
    // rounds to 0 or less (and Box2D asserts). Here every shape's inertia is taken about its own centroid.
    struct Part {
        float mass;
        glm::vec2 center;
        float inertia;  // about `center`
    };
    std::vector<Part> parts;
    ShapeMass sm;
    for (const Collider2D* c : rb.colliders_) {
        // With a mass set by hand only the proportions between the shapes count, so any equal
        // density will do; ApplyMass scales the result to the wanted mass.
        const float density = rb.useAutoMass_ ? c->density_ : 1.0f;
        for (const b2Fixture* f : c->fixtures_) {
            const b2Shape* shape = const_cast<b2Fixture*>(f)->GetShape();
            Part part{0.0f, glm::vec2(0.0f), 0.0f};
            if (shape->GetType() == b2Shape::e_circle) {
                const auto* circle = static_cast<const b2CircleShape*>(shape);
                const float r = circle->m_radius;
                part.mass = density * b2_pi * r * r;
                part.center = ToGlm(circle->m_p);
                // A solid disc has m * r^2 / 2 about its centre. With r = 0.5 and density 1 the
                // mass is about 0.785 and the inertia about 0.098.
                part.inertia = part.mass * 0.5f * r * r;
            } else if (shape->GetType() == b2Shape::e_polygon) {
                // A copy, since the vertices are shifted below and the fixture's live shape must
                // not move.
                b2PolygonShape local = *static_cast<const b2PolygonShape*>(shape);
                const b2Vec2 centroid = local.m_centroid;
                for (int32 i = 0; i < local.m_count; ++i) local.m_vertices[i] -= centroid;
                local.m_centroid.SetZero();
                b2MassData md;
                local.ComputeMass(&md, density);
                part.mass = md.mass;
                part.center = ToGlm(centroid) + ToGlm(md.center);
                // ComputeMass gives the inertia about the local origin, which now lies almost on
                // the centroid. Taking out the small remaining offset can round just below zero,
                // hence the clamp.
                part.inertia = std::max(0.0f, md.I - md.mass * b2Dot(md.center, md.center));
            }
            if (part.mass <= 0.0f) continue;  // edges have no area
            parts.push_back(part);
            sm.mass += part.mass;
            // Only a mass-weighted sum at this point; it becomes a position when it is divided by
            // the total mass after the loop.
            sm.center += part.mass * part.center;
        }
    }
    if (sm.mass > 0.0f) sm.center /= sm.mass;
    // Parallel axis theorem: each part adds its own inertia plus m * d^2 for its distance from the
    // common centre. Two parts of mass 1 and inertia 0.1 at x = -1 and x = 1 give 2 * (0.1 + 1) =
    // 2.2.
    for (const Part& p : parts) sm.inertia += p.inertia + p.mass * glm::dot(p.center - sm.center, p.center - sm.center);
    return sm;
}

void PhysicsWorld2D::ApplyMass(Rigidbody2D& rb) {
    if (!rb.body_) return;
    const ShapeMass sm = MassOfShapes(rb);
    const float m0 = sm.mass, ic0 = sm.inertia;
    const glm::vec2 c0 = sm.center;
    rb.autoMass_ = m0;
    // Automatic mass needs shapes with an area. A body with only edges, or with no colliders,
    // falls back to mass_ so that it never gets a mass of 0 from its shapes.
    const float mass = rb.useAutoMass_ ? (m0 > 0.0f ? m0 : rb.mass_) : rb.mass_;
    // A custom centre is given in the object's own units, so it passes through the same scale as
    // the shapes; c0 is already in the body's frame.
    const glm::vec2 center = rb.customCenter_ ? rb.scale_ * *rb.customCenter_ : c0;
    float inertia = 0.0f;
    // Inertia grows in proportion to mass, and moving the axis away from c0 adds m * d^2. With m0
    // = 2, ic0 = 1, mass = 6 and a centre 1 unit from c0, it is 1 * 3 + 6 * 1 = 9.
    if (m0 > 0.0f) inertia = ic0 * (mass / m0) + mass * glm::dot(center - c0, center - c0);
    rb.inertia_ = inertia;
    // Box2D takes mass data for dynamic bodies only. autoMass_ and inertia_ are stored before this
    // point, so they are up to date for the other types too.
    if (rb.body_->GetType() != b2_dynamicBody) return;
    b2MassData md;
    md.mass = mass;
    md.center.Set(center.x, center.y);
    // The term that moves the inertia from the centre to the body origin. Once it dwarfs the
    // inertia, float rounding would eat the difference: mass 1 at a distance of 1000 gives 1e6 and
    // a threshold of about 1, so an inertia of 0.1 is passed as 0 and the body then does not turn
    // under torque.
    const float arm = mass * glm::dot(center, center);
    // Box2D takes the inertia about the body origin and asserts that it stays positive about the centre.
    md.I = inertia > 1e-6f * (arm + 1e-6f) ? inertia + arm : 0.0f;
    rb.body_->SetMassData(&md);
}

void PhysicsWorld2D::TeleportBody(Rigidbody2D& rb) {
    Transform& t = rb.transform();
    const Pose2 pose = physics_detail::RigidPose(t);
    // Both callers store the new fingerprint before they call, so a bad pose is reported once and
    // not again at every step until the transform changes.
    if (!Finite(pose)) {
        Log::Error("Rigidbody2D " + rb.gameObject().Path() + " was moved to a position that is not a finite "
                   "number; the body stays where it was");
        return;
    }
    rb.body_->SetTransform(b2Vec2(pose.position.x, pose.position.y), pose.angle);
    rb.depth_ = Depth(t);
    const glm::mat2 scale = physics_detail::RelativeTo(pose, physics_detail::WorldAffine(t)).m;
    // Scale is baked into the fixtures' vertices, so only a new scale needs a rebuild. A plain
    // move or turn keeps the fixtures, and with them the contacts that are still touching.
    if (scale != rb.scale_) {
        rb.scale_ = scale;
        const std::vector<Collider2D*> attached = rb.colliders_;
        for (Collider2D* c : attached) BuildFixtures(*c);
        ApplyMass(rb);
    } else {
        for (Collider2D* c : rb.colliders_) c->depth_ = c->transform().position().z;
    }
}

void PhysicsWorld2D::MoveBodyNow(Rigidbody2D& rb) {
    if (!rb.body_) return;
    // Stored so that the next SyncTransforms does not apply the same move a second time.
    rb.syncHash_ = ChainHash(&rb.transform(), nullptr);
    TeleportBody(rb);
}

void PhysicsWorld2D::SetSimulated(Rigidbody2D& rb) {
    if (!rb.body_) return;
    // Trigger overlaps are kept in triggerPairs_ and not as Box2D contacts, so disabling the body
    // would not end them at this point.
    if (!rb.simulated_)
        for (Collider2D* c : rb.colliders_) EndTriggerPairs(c->slot_);
    rb.body_->SetEnabled(rb.simulated_);  // Box2D ends (or, at the next step, finds) the contacts
    // The exits reach their handlers before this returns, unless a delivery is already running;
    // then the outer loop picks them up.
    Deliver();
}

void PhysicsWorld2D::SetBodyType(Rigidbody2D& rb) {
    if (!rb.body_) return;
    const b2BodyType type = rb.bodyType_ == RigidbodyType2D::Dynamic     ? b2_dynamicBody
                            : rb.bodyType_ == RigidbodyType2D::Kinematic ? b2_kinematicBody
                                                                         : b2_staticBody;
    // Setting the same type again must not end the contacts and restart them.
    if (rb.body_->GetType() == type) return;
    // Box2D resets the mass and ends the body's contacts (their exits are queued); trigger overlaps are kept
    // because they are not Box2D contacts.
    rb.body_->SetType(type);
    // Needed after SetType: the fixtures have density 0, so Box2D's own reset knows nothing of the
    // real mass.
    ApplyMass(rb);
    if (type != b2_staticBody) rb.ApplyPendingVelocity();
}

// ---------------------------------------------------------------- colliders

void PhysicsWorld2D::AddCollider(Collider2D& c) {
    std::uint32_t slot;
    if (!freeSlots_.empty()) {
        // The slot freed last is used first, so the table grows only when no number is free.
        slot = freeSlots_.back();
        freeSlots_.pop_back();
    } else {
        slots_.push_back({});
        // The size after the push is the 1-based number of the new entry, so the first collider
        // gets slot 1 and 0 stays free to mean none.
        slot = static_cast<std::uint32_t>(slots_.size());
    }
    // Filled before Attach, because the fixtures made there carry this number and the filter looks
    // the layer up through it. The shift needs a layer from 0 to 31.
    slots_[slot - 1] = {&c, c.gameObject().layer(), 1u << c.gameObject().layer()};
    c.slot_ = slot;
    c.world_ = this;
    Attach(c);
}

void PhysicsWorld2D::RemoveCollider(Collider2D& c) {
    if (!c.slot_) return;
    // Both this and Detach queue exit events that look the collider up through its slot, so the
    // entry may be cleared and the number given back only after them. The events wait in queue_
    // for the next Deliver.
    EndTriggerPairs(c.slot_);
    Detach(c);
    slots_[c.slot_ - 1] = {};
    freeSlots_.push_back(c.slot_);
    c.slot_ = 0;
    c.world_ = nullptr;
}

void PhysicsWorld2D::Attach(Collider2D& c) {
    Rigidbody2D* rb = NearestLiveBody(c.gameObject());
    if (rb && rb->world_ == this) {
        // Set before BuildFixtures, which picks the target body by this reference. The entry in
        // colliders_ has to be there before ApplyMass, which sums over that list.
        c.body_ = rb;
        rb->colliders_.push_back(&c);
        bool reached = false;
        // The fingerprint stops short of the body's transform: moving the body carries its
        // colliders along and must not rebuild them. Only changes between the body and the
        // collider count.
        c.syncHash_ = ChainHash(&c.transform(), &rb->transform(), &reached);
        BuildFixtures(c);
        ApplyMass(*rb);
        return;
    }
    Transform& t = c.transform();
    Pose2 pose = physics_detail::RigidPose(t);
    if (!Finite(pose)) {
        Log::Error("Collider2D " + c.gameObject().Path() + " has a position that is not a finite number; it is "
                   "placed at the origin");
        pose = {};
    }
    b2BodyDef def;
    def.type = b2_staticBody;
    def.position.Set(pose.position.x, pose.position.y);
    def.angle = pose.angle;
    // A collider without a live body gets a static Box2D body to itself, since a fixture cannot
    // exist alone. ownBody_ and body_ are never both in use.
    c.ownBody_ = world_->CreateBody(&def);
    c.syncHash_ = ChainHash(&t, nullptr);
    standalone_.push_back(&c);
    BuildFixtures(c);
}

void PhysicsWorld2D::Detach(Collider2D& c) {
    // Goes first: the fixtures must be gone before the mass is summed again and before the body
    // that holds them is destroyed.
    DestroyFixtures(c);
    if (Rigidbody2D* rb = c.body_.Get()) {
        std::erase(rb->colliders_, &c);
        c.body_.Reset();
        ApplyMass(*rb);
    }
    if (c.ownBody_) {
        world_->DestroyBody(c.ownBody_);
        c.ownBody_ = nullptr;
        std::erase(standalone_, &c);
    }
}

void PhysicsWorld2D::DestroyFixtures(Collider2D& c) {
    if (c.fixtures_.empty()) return;
    // All fixtures of a collider sit on one body, so the first one is enough to find it.
    b2Body* body = c.fixtures_.front()->GetBody();
    // Each destroyed fixture ends its touching contacts: the exits are queued by EndContact.
    for (b2Fixture* f : c.fixtures_) body->DestroyFixture(f);
    c.fixtures_.clear();
}

void PhysicsWorld2D::BuildFixtures(Collider2D& c) {
    // Rebuilding ends the touching contacts, so a collider that still touches afterwards reports
    // an exit and then an enter at the next step. The caller has to run ApplyMass for an attached
    // body, as nothing here does.
    DestroyFixtures(c);
    Rigidbody2D* rb = c.body_.Get();
    b2Body* body = rb ? rb->body_ : c.ownBody_;
    if (!body) return;
    const Transform& frameTransform = rb ? rb->transform() : c.transform();
    const Pose2 frame = physics_detail::RigidPose(frameTransform);
    // Takes points from the collider's own space into the frame of the body, including offset,
    // rotation and scale. For a collider on its own static body the frame is its own rigid pose,
    // so only scale and shear remain, which is what ownScale_ keeps.
    const Affine2 toBody = physics_detail::RelativeTo(frame, physics_detail::WorldAffine(c.transform()));
    if (!rb) c.ownScale_ = toBody.m;

    physics_detail::ShapeList shapes;
    c.BuildShapes(toBody, shapes);
    // Shapes are rebuilt whenever the scale changes, so without the flag a growing or shrinking
    // object would fill the log.
    if (shapes.skipped > 0 && !c.warned_) {
        c.warned_ = true;
        Log::Warning(c.TypeName() + " on " + c.gameObject().Path() + ": " + shapes.problem + "; " +
                     std::to_string(shapes.skipped) + " part(s) of it are left out");
    }

    const float friction = c.friction(), bounciness = c.bounciness();
    auto add = [&](const b2Shape& shape) {
        b2FixtureDef def;
        def.shape = &shape;
        def.density = 0.0f;  // see MassOfShapes
        def.friction = friction;
        def.restitution = bounciness;
        def.isSensor = c.isTrigger_;
        // The slot and not the address of the collider: callbacks, queries and pair keys all
        // resolve it through slots_.
        def.userData.pointer = c.slot_;
        c.fixtures_.push_back(body->CreateFixture(&def));
    };
    for (const auto& s : shapes.circles) add(s);
    for (const auto& s : shapes.polygons) add(s);
    for (const auto& s : shapes.edges) add(s);
    c.depth_ = c.transform().position().z;
}

void PhysicsWorld2D::RefreshMaterial(Collider2D& c) {
    const float friction = c.friction(), bounciness = c.bounciness();
    for (b2Fixture* f : c.fixtures_) {
        f->SetFriction(friction);
        f->SetRestitution(bounciness);
    }
    // Contacts mix the values when they are made: touching ones (a wheel braking on the runway) take the new ones.
    for (Collider2D* self : {&c}) {
        if (self->fixtures_.empty()) continue;
        for (b2ContactEdge* e = self->fixtures_.front()->GetBody()->GetContactList(); e; e = e->next) {
            b2Contact* contact = e->contact;
            // The contact list belongs to the whole body and also holds contacts of its other
            // colliders, so either end must be one of this collider's fixtures.
            const bool mine = std::find(self->fixtures_.begin(), self->fixtures_.end(), contact->GetFixtureA()) !=
                                  self->fixtures_.end() ||
                              std::find(self->fixtures_.begin(), self->fixtures_.end(), contact->GetFixtureB()) !=
                                  self->fixtures_.end();
            if (!mine) continue;
            // Mixes the value again from the two fixtures, which is why their own friction and
            // restitution are set first.
            contact->ResetFriction();
            contact->ResetRestitution();
        }
    }
}

void PhysicsWorld2D::RestartContacts(Collider2D& c) {
    // Ends the trigger pairs by hand, while the rebuild below ends the solid contacts. Whatever
    // still overlaps is found afresh at the next step and reported as an enter.
    EndTriggerPairs(c.slot_);
    BuildFixtures(c);
    if (Rigidbody2D* rb = c.body_.Get()) ApplyMass(*rb);
}

void PhysicsWorld2D::OnLayerChanged(GameObject& object) {
    for (std::size_t i = 0; i < object.componentCount(); ++i) {
        auto* c = dynamic_cast<Collider2D*>(object.component(i));
        if (!c || !c->slot_ || c->world_ != this) continue;
        // Both fields must change together: LayersMeet reads layer for one collider of a pair and
        // layerBit for the other.
        slots_[c->slot_ - 1].layer = object.layer();
        slots_[c->slot_ - 1].layerBit = 1u << object.layer();
        // Box2D re-asks the filter for existing contacts at the next step and looks for new ones; trigger pairs
        // are re-checked at every step anyway, and queries read the layer when they run.
        for (b2Fixture* f : c->fixtures_) f->Refilter();
    }
}

// ---------------------------------------------------------------- sync and poses

void PhysicsWorld2D::SyncTransforms() {
    for (std::size_t i = 0; i < bodies_.size(); ++i) {
        Rigidbody2D& rb = *bodies_[i];
        Transform& t = rb.transform();
        const std::uint64_t h = ChainHash(&t, nullptr);
        if (h != rb.syncHash_) {
            rb.syncHash_ = h;
            TeleportBody(rb);
        }
        for (std::size_t k = 0; k < rb.colliders_.size(); ++k) {
            Collider2D& c = *rb.colliders_[k];
            // A collider on the body's own object has nothing between itself and the body; its
            // scale is covered by TeleportBody.
            if (&c.gameObject() == &rb.gameObject()) continue;
            bool reached = false;
            const std::uint64_t rh = ChainHash(&c.transform(), &t, &reached);
            if (rh == c.syncHash_) continue;
            // Not reached means that the collider was moved to another branch. The second test
            // catches a live body that now lies between the two.
            if (!reached || NearestLiveBody(c.gameObject()) != &rb) {
                // Moved out from under this body: it belongs elsewhere now.
                Detach(c);
                Attach(c);
                // Detach erased entry k, so the next collider now has this index. At k = 0 the
                // unsigned value wraps and the loop's ++k brings it back to 0.
                --k;
                continue;
            }
            c.syncHash_ = rh;
            BuildFixtures(c);
            ApplyMass(rb);
        }
    }
    // A copy, because Detach and Attach below change standalone_ while it is being walked.
    const std::vector<Collider2D*> standalone = standalone_;
    for (Collider2D* c : standalone) {
        if (!c->ownBody_) continue;
        Transform& t = c->transform();
        const std::uint64_t h = ChainHash(&t, nullptr);
        if (h == c->syncHash_) continue;
        c->syncHash_ = h;
        // The object now sits below a live body, so its static body is given up and its shapes
        // join that one.
        if (NearestLiveBody(c->gameObject())) {
            Detach(*c);
            Attach(*c);
            continue;
        }
        const Pose2 pose = physics_detail::RigidPose(t);
        if (!Finite(pose)) {
            Log::Error("Collider2D " + c->gameObject().Path() + " was moved to a position that is not a finite "
                       "number; it stays where it was");
            continue;
        }
        c->ownBody_->SetTransform(b2Vec2(pose.position.x, pose.position.y), pose.angle);
        const Affine2 scale = physics_detail::RelativeTo(pose, physics_detail::WorldAffine(t));
        if (scale.m != c->ownScale_) BuildFixtures(*c);
        else c->depth_ = t.position().z;
    }
}

void PhysicsWorld2D::WritePoses() {
    writeScratch_.clear();
    for (Rigidbody2D* rb : bodies_) {
        const b2Body* b = rb->body_;
        if (b->GetType() != b2_staticBody && b->IsAwake() && b->IsEnabled()) writeScratch_.push_back(rb);
    }
    // Parents first, so a child body's world pose is written after its parent moved.
    std::stable_sort(writeScratch_.begin(), writeScratch_.end(),
                     [](const Rigidbody2D* a, const Rigidbody2D* b) { return a->depth_ < b->depth_; });
    for (Rigidbody2D* rb : writeScratch_) {
        Transform& t = rb->transform();
        const b2Vec2 p = rb->body_->GetPosition();
        const float angle = rb->body_->GetAngle();
        // Box2D knows only x and y. The depth is read first so that the write below keeps it.
        const float z = t.position().z;
        t.set_position({p.x, p.y, z});
        const glm::quat q = t.rotation();
        // With no tilt the rotation is purely about z, so it is set outright from Box2D's angle
        // and no rounding error builds up from step to step.
        if (std::fabs(q.x) < 1e-6f && std::fabs(q.y) < 1e-6f) {
            t.set_rotation(glm::angleAxis(angle, glm::vec3(0.0f, 0.0f, 1.0f)));
        } else {
            // Keep a tilt about x or y (a mirrored object): turn by the change of the angle about z only.
            const float current = physics_detail::RigidPose(t).angle;
            // The turn is applied from the left, about the world's z axis. If Box2D says 0.5 and
            // the transform shows 0.3, it turns by 0.2 and the tilt in q stays.
            t.set_rotation(glm::angleAxis(angle - current, glm::vec3(0.0f, 0.0f, 1.0f)) * q);
        }
    }
    // What the physics wrote is not a teleport. Kinematic and static bodies below a moved parent keep their old
    // fingerprint and follow the parent at the next step.
    for (Rigidbody2D* rb : bodies_)
        if (rb->body_->GetType() == b2_dynamicBody) rb->syncHash_ = ChainHash(&rb->transform(), nullptr);
}

// ---------------------------------------------------------------- step

void PhysicsWorld2D::Step(float dt) {
    using Clock = std::chrono::steady_clock;
    // Reading the clock is not free on every platform: only when asked.
    const bool timed = measureStepTime_;
    // The switch is read once above, so a handler that flips measureStepTime_ during Deliver
    // cannot leave an end time without a start time.
    Clock::time_point start, box2dStart, box2dEnd;
    if (timed) start = Clock::now();
    // Comes before the solver, so that what scripts moved since the last step is in place when
    // Box2D looks for contacts.
    SyncTransforms();
    if (timed) box2dStart = Clock::now();
    // While this is set, EndContact only marks pairs and Deliver returns at once. Handlers may
    // create or destroy bodies, which Box2D forbids in the middle of a step.
    inStep_ = true;
    world_->Step(dt, settings_.velocityIterations, settings_.positionIterations);
    inStep_ = false;
    if (timed) box2dEnd = Clock::now();
    // Poses are written before any handler runs, so handlers see the positions that belong to the
    // contacts they are told about.
    WritePoses();
    FindTriggerOverlaps();
    QueueStepEvents();
    stats_.callbacks = 0;
    Deliver();
    if (timed) {
        stats_.box2dMicros = std::chrono::duration<double, std::micro>(box2dEnd - box2dStart).count();
        stats_.totalMicros = std::chrono::duration<double, std::micro>(Clock::now() - start).count();
    }
}

// ---------------------------------------------------------------- contacts

PhysicsWorld2D::Event PhysicsWorld2D::MakeCollisionEvent(EventKind kind, b2Contact* contact, std::uint32_t slotA,
                                                         std::uint32_t slotB) const {
    Event e;
    e.kind = kind;
    e.a = SlotCollider(slotA);
    e.b = SlotCollider(slotB);
    // Exits are queued without a contact, since by then it may be gone. Such an event names the
    // two colliders and fills in no points or velocities here.
    if (!contact) return e;
    const b2Fixture* fa = contact->GetFixtureA();
    const b2Fixture* fb = contact->GetFixtureB();
    // A pair keeps the order of its first contact, but a later one may list the fixtures the other
    // way round. If the pair is (2, 7) and the contact has 7 first, bodies and normal are
    // exchanged so that the event always runs from a to b.
    const bool swapped = SlotOf(fa) != slotA;
    const b2Body* bodyA = (swapped ? fb : fa)->GetBody();
    const b2Body* bodyB = (swapped ? fa : fb)->GetBody();
    e.relativeVelocity = ToGlm(bodyB->GetLinearVelocity()) - ToGlm(bodyA->GetLinearVelocity());
    if (kind == EventKind::CollisionExit) return e;
    b2WorldManifold wm;
    contact->GetWorldManifold(&wm);
    // A Box2D manifold has at most two points; for fewer, the remaining entries of the world
    // manifold are not valid and must not be read.
    const int count = std::min(contact->GetManifold()->pointCount, 2);
    const glm::vec2 normal = swapped ? -ToGlm(wm.normal) : ToGlm(wm.normal);
    for (int i = 0; i < count; ++i) {
        ContactPoint2D& p = e.points[static_cast<std::size_t>(i)];
        p.point = ToGlm(wm.points[i]);
        p.normal = normal;
        p.separation = wm.separations[i];
        // Unlike the event's own relativeVelocity, this includes spin: a wheel turning on the spot
        // has velocity at its rim but none at its centre.
        p.relativeVelocity = ToGlm(bodyB->GetLinearVelocityFromWorldPoint(wm.points[i])) -
                             ToGlm(bodyA->GetLinearVelocityFromWorldPoint(wm.points[i]));
    }
    e.pointCount = count;
    return e;
}

void PhysicsWorld2D::BeginContact(b2Contact* contact) {
    const auto sa = static_cast<std::uint32_t>(contact->GetFixtureA()->GetUserData().pointer);
    const auto sb = static_cast<std::uint32_t>(contact->GetFixtureB()->GetUserData().pointer);
    if (!SlotCollider(sa) || !SlotCollider(sb)) return;
    const std::uint64_t key = PairKey(sa, sb);
    // One entry stands for the two colliders, however many of their fixtures touch.
    auto [it, fresh] = collisionPairs_.try_emplace(key);
    CollisionPair& pair = it->second;
    if (fresh) {
        pair.a = sa;
        pair.b = sb;
    }
    pair.touching.push_back(contact);
    // Only the first touching contact starts the pair. A collider made of two polygons landing
    // flat makes two contacts but a single enter.
    if (pair.touching.size() != 1) return;
    if (pair.exitedThisStep) {
        pair.exitedThisStep = false;  // ended and touching again within one step: a stay
        return;
    }
    pair.enteredThisStep = true;
    // Taken here, before the solver changes the velocities.
    stepEnters_.push_back(MakeCollisionEvent(EventKind::CollisionEnter, contact, pair.a, pair.b));
}

void PhysicsWorld2D::EndContact(b2Contact* contact) {
    const auto sa = static_cast<std::uint32_t>(contact->GetFixtureA()->GetUserData().pointer);
    const auto sb = static_cast<std::uint32_t>(contact->GetFixtureB()->GetUserData().pointer);
    auto it = collisionPairs_.find(PairKey(sa, sb));
    if (it == collisionPairs_.end()) return;
    CollisionPair& pair = it->second;
    std::erase(pair.touching, contact);
    if (!pair.touching.empty()) return;
    // Only marked here, because another contact of the pair may still begin within this step;
    // BeginContact then clears the mark. What remains marked becomes an exit in QueueStepEvents.
    if (inStep_) {
        pair.exitedThisStep = true;
        return;
    }
    // Ended outside the step (a fixture or body removed, a type switch): reported in order with other such events.
    queue_.push_back(MakeCollisionEvent(EventKind::CollisionExit, nullptr, pair.a, pair.b));
    collisionPairs_.erase(it);
}

void PhysicsWorld2D::EndTriggerPairs(std::uint32_t slot) {
    if (!slot) return;
    // A key holds one slot in each half: 0x0000000300000009 stands for slots 3 and 9.
    auto involves = [slot](std::uint64_t key) {
        return static_cast<std::uint32_t>(key >> 32) == slot || static_cast<std::uint32_t>(key) == slot;
    };
    for (std::uint64_t key : triggerPairs_) {
        if (!involves(key)) continue;
        auto lo = static_cast<std::uint32_t>(key >> 32), hi = static_cast<std::uint32_t>(key);
        Collider2D* a = SlotCollider(lo);
        // The trigger goes first in the event. If both colliders are triggers, the one in the
        // upper half does.
        const bool loIsTrigger = a && a->isTrigger_;
        Event e;
        e.kind = EventKind::TriggerExit;
        e.a = SlotCollider(loIsTrigger ? lo : hi);
        e.b = SlotCollider(loIsTrigger ? hi : lo);
        queue_.push_back(std::move(e));
    }
    // Erasing keeps the rest in order, and FindTriggerOverlaps needs triggerPairs_ sorted for its
    // merge.
    std::erase_if(triggerPairs_, involves);
}

namespace {
class CollectFixtures : public b2QueryCallback {
public:
    explicit CollectFixtures(std::vector<b2Fixture*>& out) : out_(out) {}
    bool ReportFixture(b2Fixture* fixture) override {
        out_.push_back(fixture);
        // True tells Box2D to go on; false would stop the query at the first fixture.
        return true;
    }

private:
    std::vector<b2Fixture*>& out_;
};
}  // namespace

void PhysicsWorld2D::FindTriggerOverlaps() {
    triggerScratch_.clear();
    std::vector<b2Fixture*>& found = fixtureScratch_;
    CollectFixtures collect(found);
    for (std::uint32_t s = 1; s <= slots_.size(); ++s) {
        Collider2D* trigger = slots_[s - 1].collider;
        if (!trigger || !trigger->isTrigger_ || trigger->fixtures_.empty()) continue;
        const b2Body* triggerBody = trigger->fixtures_.front()->GetBody();
        if (!triggerBody->IsEnabled()) continue;
        const Rigidbody2D* triggerRb = trigger->body_.Get();
        for (b2Fixture* f : trigger->fixtures_) {
            b2AABB box;
            f->GetShape()->ComputeAABB(&box, triggerBody->GetTransform(), 0);
            found.clear();
            // The tree compares enlarged boxes, so this yields only candidates; b2TestOverlap
            // below decides on the real shapes.
            world_->QueryAABB(&collect, box);
            for (b2Fixture* g : found) {
                const auto os = static_cast<std::uint32_t>(g->GetUserData().pointer);
                Collider2D* other = SlotCollider(os);
                if (!other || other == trigger) continue;
                const Rigidbody2D* otherRb = other->body_.Get();
                if (!triggerRb && !otherRb) continue;                // two colliders without bodies never meet
                if (triggerRb && triggerRb == otherRb) continue;     // nor two colliders of one body
                if (!LayersMeet(s, os)) continue;
                if (!b2TestOverlap(f->GetShape(), 0, g->GetShape(), 0, triggerBody->GetTransform(),
                                   g->GetBody()->GetTransform()))
                    continue;
                // The same pair can be added more than once, through several fixtures or because
                // both colliders are triggers. The sort and unique below leave one of each.
                triggerScratch_.push_back(PairKey(s, os));
            }
        }
    }
    std::sort(triggerScratch_.begin(), triggerScratch_.end());
    triggerScratch_.erase(std::unique(triggerScratch_.begin(), triggerScratch_.end()), triggerScratch_.end());

    auto event = [this](EventKind kind, std::uint64_t key) {
        auto lo = static_cast<std::uint32_t>(key >> 32), hi = static_cast<std::uint32_t>(key);
        Collider2D* first = SlotCollider(lo);
        const bool loIsTrigger = first && first->isTrigger_;
        Event e;
        e.kind = kind;
        e.a = SlotCollider(loIsTrigger ? lo : hi);
        e.b = SlotCollider(loIsTrigger ? hi : lo);
        return e;
    };
    // Index 0 holds enters, 1 stays and 2 exits; QueueStepEvents sends them out in that order.
    for (auto& list : stepTriggers_) list.clear();
    std::size_t i = 0, j = 0;
    // Walks two sorted lists side by side: a key only in the old one is an exit, only in the new
    // one an enter, in both a stay. Old {10, 20} and new {20, 30} give exit 10, stay 20 and enter
    // 30.
    while (i < triggerPairs_.size() || j < triggerScratch_.size()) {
        if (j == triggerScratch_.size() || (i < triggerPairs_.size() && triggerPairs_[i] < triggerScratch_[j])) {
            stepTriggers_[2].push_back(event(EventKind::TriggerExit, triggerPairs_[i++]));
        } else if (i == triggerPairs_.size() || triggerScratch_[j] < triggerPairs_[i]) {
            stepTriggers_[0].push_back(event(EventKind::TriggerEnter, triggerScratch_[j++]));
        } else {
            stepTriggers_[1].push_back(event(EventKind::TriggerStay, triggerScratch_[j]));
            ++i;
            ++j;
        }
    }
    // The new pairs become the reference for the next step, and the old buffer is kept as scratch
    // space, which saves an allocation.
    triggerPairs_.swap(triggerScratch_);
}

void PhysicsWorld2D::QueueStepEvents() {
    for (auto& list : stepTriggers_) {
        for (auto& e : list) queue_.push_back(std::move(e));
        list.clear();
    }
    for (auto& e : stepEnters_) queue_.push_back(std::move(e));
    stepEnters_.clear();
    for (auto& [key, pair] : collisionPairs_)
        if (!pair.enteredThisStep && !pair.exitedThisStep && !pair.touching.empty())
            queue_.push_back(MakeCollisionEvent(EventKind::CollisionStay, pair.touching.front(), pair.a, pair.b));
    for (auto it = collisionPairs_.begin(); it != collisionPairs_.end();) {
        CollisionPair& pair = it->second;
        // A pair that began and ended within one step still reports both: its enter was queued
        // above from stepEnters_.
        if (pair.exitedThisStep) queue_.push_back(MakeCollisionEvent(EventKind::CollisionExit, nullptr, pair.a,
                                                                     pair.b));
        pair.enteredThisStep = pair.exitedThisStep = false;
        // Entries with nothing touching are dropped, so a later contact of the same two colliders
        // counts as a fresh enter.
        if (pair.touching.empty()) it = collisionPairs_.erase(it);
        else ++it;
    }
}

// ---------------------------------------------------------------- delivery

void PhysicsWorld2D::Deliver() {
    // Deliveries never nest. A handler that removes a collider only adds to queue_, and the loop
    // already running takes up the new events after those waiting.
    if (delivering_ || inStep_) return;
    delivering_ = true;
    std::size_t delivered = 0;
    while (!queue_.empty()) {
        // Taken out before it is delivered, because handlers can push to the queue meanwhile.
        Event e = std::move(queue_.front());
        queue_.pop_front();
        if (++delivered > kMaxEventsPerPass) {
            // The extra one is the event in hand, already taken from the queue and dropped with
            // the rest.
            Log::Error("Physics callbacks keep producing new contacts; " + std::to_string(queue_.size() + 1) +
                       " callbacks were dropped");
            queue_.clear();
            break;
        }
        DeliverEvent(e);
    }
    stats_.callbacks += delivered;
    delivering_ = false;
}

void PhysicsWorld2D::DeliverEvent(const Event& e) {
    Collider2D* a = e.a.Get();
    Collider2D* b = e.b.Get();
    // If either collider is gone, neither side is told, not even of an exit.
    if (!a || !b) return;
    DeliverSide(e, *a, *b, true);
    // The first side's handlers may have destroyed the second collider.
    a = e.a.Get();
    b = e.b.Get();
    if (!a || !b) return;
    DeliverSide(e, *b, *a, false);
}

void PhysicsWorld2D::DeliverSide(const Event& e, Collider2D& self, Collider2D& other, bool sideA) {
    // Relies on the trigger kinds being declared before the collision kinds in EventKind.
    const bool trigger = e.kind <= EventKind::TriggerExit;
    // Handlers may destroy anything, these colliders included: what is used after the first call is held weakly.
    const Ref<Collider2D> otherRef(&other);
    // The collider's own object hears the event, and the object with its body too if that is
    // another one. Where they are the same, the second entry stays null and handlers are not
    // called twice.
    Ref<GameObject> targets[2] = {&self.gameObject(), nullptr};
    if (Rigidbody2D* rb = self.attachedRigidbody(); rb && &rb->gameObject() != &self.gameObject())
        targets[1] = &rb->gameObject();

    Collision2D collision;
    if (!trigger) {
        collision.collider_ = &other;
        collision.otherCollider_ = &self;
        collision.rigidbody_ = other.attachedRigidbody();
        collision.otherRigidbody_ = self.attachedRigidbody();
        const float sign = sideA ? 1.0f : -1.0f;
        // Stored as b minus a, so each side gets the other's velocity minus its own. If a falls at
        // (0, -5) onto a resting b, a is given (0, 5) and b (0, -5).
        collision.relativeVelocity = sign * e.relativeVelocity;
        collision.contactCount = e.pointCount;
        for (int i = 0; i < e.pointCount; ++i) {
            ContactPoint2D p = e.points[static_cast<std::size_t>(i)];
            // Stored from a towards b; each side sees the normal pointing at itself.
            p.normal *= -sign;
            p.relativeVelocity *= sign;
            collision.contacts[static_cast<std::size_t>(i)] = p;
        }
    }
    // Both receivers' handlers are found before any runs, and held: a handler may destroy this collider. The
    // lists do not change while handlers run (delivery never nests, and only delivery rebuilds them).
    std::shared_ptr<physics_detail::HandlerCache> caches[2];
    for (int t = 0; t < 2; ++t) {
        GameObject* target = targets[t].Get();
        if (!target) continue;
        if (!self.handlers_[t]) self.handlers_[t] = std::make_shared<physics_detail::HandlerCache>();
        caches[t] = self.handlers_[t];
        caches[t]->Of(*target);
    }
    for (int t = 0; t < 2; ++t) {
        GameObject* target = targets[t].Get();
        // Checked here and not when the lists are gathered, because the first receiver's handlers
        // may have switched off or destroyed the second.
        if (!target || !target->activeInHierarchy() || target->IsDestroyRequested()) continue;
        // Objects of a scene being unloaded hear nothing of the exits their teardown causes.
        if (target->scene() != &runtime_->ActiveScene() && target->scene() != &runtime_->PersistentScene()) continue;
        for (const physics_detail::HandlerEntry& h : caches[t]->handlers()) {
            Component* c = h.owner.Get();
            Collider2D* o = otherRef.Get();
            // An earlier handler in the list may have destroyed this component or the other
            // collider, so both are looked up again before each call.
            if (!c || !o) continue;
            switch (e.kind) {
                case EventKind::TriggerEnter:
                    if (h.trigger) runtime_->Guard(c, "OnTriggerEnter2D", [&] { h.trigger->OnTriggerEnter2D(*o); });
                    break;
                case EventKind::TriggerStay:
                    if (h.trigger) runtime_->Guard(c, "OnTriggerStay2D", [&] { h.trigger->OnTriggerStay2D(*o); });
                    break;
                case EventKind::TriggerExit:
                    if (h.trigger) runtime_->Guard(c, "OnTriggerExit2D", [&] { h.trigger->OnTriggerExit2D(*o); });
                    break;
                case EventKind::CollisionEnter:
                    if (h.collision)
                        runtime_->Guard(c, "OnCollisionEnter2D", [&] { h.collision->OnCollisionEnter2D(collision); });
                    break;
                case EventKind::CollisionStay:
                    if (h.collision)
                        runtime_->Guard(c, "OnCollisionStay2D", [&] { h.collision->OnCollisionStay2D(collision); });
                    break;
                case EventKind::CollisionExit:
                    if (h.collision)
                        runtime_->Guard(c, "OnCollisionExit2D", [&] { h.collision->OnCollisionExit2D(collision); });
                    break;
            }
        }
    }
}

}  // namespace engine
