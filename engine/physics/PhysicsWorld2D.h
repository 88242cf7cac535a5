#pragma once
// The physics world of one Runtime: a Box2D world, the bodies and colliders in it, and the buffered callbacks.
//
// Lifetime: created on first use (a body, a collider, a query or `Physics2D::Setup`) for `Runtime::Current()`, and
// destroyed with that runtime. It steps in a fixed-step hook of the runtime, after FixedUpdate:
//   1. transforms moved by code since the last step teleport their bodies (colliders follow their objects);
//   2. Box2D steps (`fixedDeltaTime`, the settings' iterations);
//   3. poses are written to the transforms (parents before children);
//   4. trigger overlaps are found;
//   5. callbacks are delivered.
//
// Callback order: first what happened outside the step (exits of contacts that a body-type switch, a trigger flag
// change or a removed collider ended), in the order it happened; then the step's trigger enters, stays and exits;
// then its collision enters, stays and exits. For each pair the collider's object is told before its body's object,
// and the first collider's side before the second's (for a trigger pair: the trigger's side first). Stays are
// reported in every step after the enter. A collider that is disabled or destroyed reports its exits at once, while
// it still exists; when that happens inside a callback, they follow the current callback (a collider freed at once
// by DestroyImmediate there is gone by then, and its exits are dropped).
//
// Iteration rule: nothing of the game runs inside Box2D's step, so callbacks may create, destroy and change bodies
// and colliders; such changes take effect at once and their exits are delivered in the same pass.
#include <chrono>
#include <cstdint>
#include <deque>
#include <map>
#include <memory>
#include <vector>

#include <glm/vec2.hpp>

#include "engine/core/Ref.h"
#include "engine/physics/Collision2D.h"
#include "engine/physics/Physics2DSettings.h"
#include "engine/physics/detail/HandlerCache.h"

class b2World;
class b2Fixture;
class b2Contact;
class b2Body;

namespace engine {

class Collider2D;
class Component;
class GameObject;
class Rigidbody2D;
class Runtime;

/// Figures of the last step, for benchmarks and diagnostics (times only with `set_measureStepTime(true)`).
struct PhysicsStepStats2D {
    /// The whole fixed-step hook: sync, Box2D, pose write-back, triggers and callbacks.
    double totalMicros = 0.0;
    /// Box2D's own b2World::Step.
    double box2dMicros = 0.0;
    std::size_t callbacks = 0;
};

class PhysicsWorld2D {
public:
    /// The world of the current runtime, created with default settings when it has none yet.
    static PhysicsWorld2D& Current();
    /// The current runtime's world, or nullptr when it has none (never creates one).
    static PhysicsWorld2D* Find();

    ~PhysicsWorld2D();
    PhysicsWorld2D(const PhysicsWorld2D&) = delete;
    PhysicsWorld2D& operator=(const PhysicsWorld2D&) = delete;

    const Physics2DSettings& settings() const { return settings_; }
    /// Gravity, iterations and query defaults apply at once; a matrix change refilters every contact.
    void ApplySettings(const Physics2DSettings& settings);
    void SetLayersCollide(int a, int b, bool collide);

    /// Teleports bodies and colliders whose transforms code moved since the last step (done before every step).
    void SyncTransforms();
    /// One step of `dt` seconds (the runtime's hook calls it with `fixedDeltaTime`).
    void Step(float dt);

    const PhysicsStepStats2D& lastStepStats() const { return stats_; }
    /// Times the steps into `lastStepStats` (off by default: it reads the clock four times a step).
    void set_measureStepTime(bool value) { measureStepTime_ = value; }
    b2World& box2d() { return *world_; }
    /// The collider a Box2D fixture belongs to (nullptr for fixtures not made by a collider).
    Collider2D* ColliderOf(const b2Fixture* fixture) const;
    std::size_t bodyCount() const { return bodies_.size(); }

private:
    friend class Rigidbody2D;
    friend class Collider2D;
    class Listener;
    class Filter;

    explicit PhysicsWorld2D(Runtime& runtime);

    enum class EventKind : std::uint8_t { TriggerEnter, TriggerStay, TriggerExit, CollisionEnter, CollisionStay,
                                          CollisionExit };
    struct Event {
        EventKind kind;
        Ref<Collider2D> a, b;
        // Collisions, seen from `a`'s side (normal from a to b; relative velocity b - a).
        glm::vec2 relativeVelocity{0.0f};
        std::array<ContactPoint2D, 2> points{};
        int pointCount = 0;
    };
    struct Slot {
        Collider2D* collider = nullptr;  // registered while enabled; the collider unregisters before it goes
        int layer = 0;
        std::uint32_t layerBit = 1;
    };
    struct CollisionPair {
        std::uint32_t a = 0, b = 0;      // slots, in Box2D's fixture order of the first contact
        std::vector<b2Contact*> touching;
        bool enteredThisStep = false;
        bool exitedThisStep = false;
    };

    // Bodies.
    void AddBody(Rigidbody2D& body);
    void RemoveBody(Rigidbody2D& body);
    struct ShapeMass {
        float mass = 0.0f;
        glm::vec2 center{0.0f};  // body space
        float inertia = 0.0f;    // about `center`
    };
    static ShapeMass MassOfShapes(const Rigidbody2D& body);
    void ApplyMass(Rigidbody2D& body);
    void TeleportBody(Rigidbody2D& body);
    /// After code set the body's pose through the body: the transform was written, the body follows at once.
    void MoveBodyNow(Rigidbody2D& body);
    void SetBodyType(Rigidbody2D& body);
    void SetSimulated(Rigidbody2D& body);

    // Colliders.
    void AddCollider(Collider2D& collider);
    void RemoveCollider(Collider2D& collider);
    /// Finds the collider's body (or gives it a static one) and builds its fixtures.
    void Attach(Collider2D& collider);
    void Detach(Collider2D& collider);
    void BuildFixtures(Collider2D& collider);
    void DestroyFixtures(Collider2D& collider);
    void RefreshMaterial(Collider2D& collider);
    void RestartContacts(Collider2D& collider);
    void OnLayerChanged(GameObject& object);
    static Rigidbody2D* NearestLiveBody(const GameObject& object);

    // Contacts and callbacks.
    void BeginContact(b2Contact* contact);
    void EndContact(b2Contact* contact);
    void EndTriggerPairs(std::uint32_t slot);
    void FindTriggerOverlaps();
    void QueueStepEvents();
    /// Delivers the queued events (unless a delivery is running: then they join it).
    void Deliver();
    void DeliverEvent(const Event& event);
    void DeliverSide(const Event& event, Collider2D& self, Collider2D& other, bool sideA);
    Event MakeCollisionEvent(EventKind kind, b2Contact* contact, std::uint32_t slotA, std::uint32_t slotB) const;
    Collider2D* SlotCollider(std::uint32_t slot) const {
        return slot && slot <= slots_.size() ? slots_[slot - 1].collider : nullptr;
    }
    bool LayersMeet(std::uint32_t slotA, std::uint32_t slotB) const;

    void WritePoses();
    static std::uint64_t PairKey(std::uint32_t a, std::uint32_t b) {
        return a < b ? (std::uint64_t(a) << 32) | b : (std::uint64_t(b) << 32) | a;
    }

    Runtime* runtime_;
    Physics2DSettings settings_;
    std::unique_ptr<b2World> world_;
    std::unique_ptr<Listener> listener_;
    std::unique_ptr<Filter> filter_;

    // Registries. Entries are added in OnEnable and removed in OnDisable (or by this world's destructor), so the
    // raw pointers here never outlive their components.
    std::vector<Rigidbody2D*> bodies_;
    std::vector<Slot> slots_;
    std::vector<std::uint32_t> freeSlots_;
    std::vector<Collider2D*> standalone_;  // colliders with a static body of their own

    std::map<std::uint64_t, CollisionPair> collisionPairs_;
    std::vector<std::uint64_t> triggerPairs_;  // sorted keys of overlapping trigger pairs
    std::vector<std::uint64_t> triggerScratch_;

    std::deque<Event> queue_;
    std::vector<Event> stepTriggers_[3];  // enter, stay, exit
    std::vector<Event> stepEnters_;       // collision enters of the running step, in Box2D's order
    std::vector<b2Fixture*> fixtureScratch_;
    bool inStep_ = false;
    bool delivering_ = false;
    std::vector<Rigidbody2D*> writeScratch_;

    PhysicsStepStats2D stats_;
    bool measureStepTime_ = false;
};

}  // namespace engine
