// Cost of one 0.02-s physics step in a combat-like world: 100 airplanes (dynamic bodies with a hull, a wing and a
// gear as compound colliders; two of them rolling on the ground) flying under thrust over a ground line, 50 static trigger areas, and 400 bullets per
// second as 10-hit ray casts (8 per step). Every body and trigger carries a callback handler.
//
// Reported per step: the whole step (transform sync, Box2D, pose write-back, trigger overlaps, callbacks) plus the
// step's ray casts, and beside it Box2D's own b2World::Step time ("box2d_us"). Target: at most 500 us per step.
#include <benchmark/benchmark.h>

#include <array>
#include <chrono>
#include <cmath>

#include "engine/core/Engine.h"
#include "engine/physics/Physics.h"
#include "engine/platform/Log.h"
#include "engine/platform/Random.h"

namespace {
using namespace engine;

constexpr int kAirplanes = 100;
constexpr int kTriggers = 50;
constexpr int kShotsPerStep = 8;  // 400 per second at 50 steps per second
constexpr float kArena = 600.0f;

class Counter : public Behaviour, public ICollision2DHandler, public ITrigger2DHandler {
public:
    long calls = 0;
    void OnCollisionEnter2D(const Collision2D& c) override { calls += c.contactCount; }
    void OnCollisionStay2D(const Collision2D&) override { ++calls; }
    void OnCollisionExit2D(const Collision2D&) override { ++calls; }
    void OnTriggerEnter2D(Collider2D&) override { ++calls; }
    void OnTriggerStay2D(Collider2D&) override { ++calls; }
    void OnTriggerExit2D(Collider2D&) override { ++calls; }
};

// Flies like a computer-flown airplane: thrust along the nose, a lift that holds a height band, and a wrap at the
// arena's end (a teleport, as the level streaming does).
class Pilot : public Behaviour {
public:
    float height = 50.0f;

protected:
    void FixedUpdate() override {
        auto* body = GetComponent<Rigidbody2D>();
        const glm::vec2 p = body->position();
        const glm::vec2 v = body->velocity();
        body->AddRelativeForce({400.0f, 0.0f});
        body->AddForce({-10.0f * v.x, 60.0f * (height - p.y) - 40.0f * v.y + 981.0f * 0.8f});
        // A little pitching from a surface off the centre of mass, held level by the elevator.
        body->AddForceAtPosition({0.0f, 5.0f * std::sin(p.x * 0.05f)}, p + glm::vec2(2.0f, 0.0f));
        body->AddTorque(-200.0f * body->rotation() * 0.0174533f - 50.0f * body->angularVelocity() * 0.0174533f);
        if (p.x > kArena) transform().set_position({0.0f, p.y, 0.0f});
    }
};

struct World {
    Runtime runtime;
    std::vector<GameObject*> airplanes;

    World() {
        Log::SetConsoleEnabled(false);
        Random::InitState(7);
        auto* ground = runtime.CreateObject("Ground");
        ground->AddComponent<EdgeCollider2D>()->set_points({{-100.0f, 0.0f}, {kArena + 100.0f, 0.0f}});
        ground->AddComponent<Counter>();
        for (int i = 0; i < kTriggers; ++i) {
            auto* zone = runtime.CreateObject("Zone" + std::to_string(i));
            zone->transform().set_position({i * kArena / kTriggers, 5.0f + 3.0f * static_cast<float>(i), 0.0f});
            auto* box = zone->AddComponent<BoxCollider2D>();
            box->set_size({8.0f, 8.0f});
            box->set_isTrigger(true);
            zone->AddComponent<Counter>();
        }
        for (int i = 0; i < kAirplanes; ++i) {
            auto* a = runtime.CreateObject("Airplane" + std::to_string(i));
            a->set_layer(i % 2 ? 9 : 10);
            // Each in its own height band; two roll along the ground (taking off, landed).
            const float height = i % 50 == 0 ? 0.6f : 5.0f + 1.5f * static_cast<float>(i);
            a->transform().set_position({Random::Range(0.0f, kArena), height, 0.0f});
            auto* body = a->AddComponent<Rigidbody2D>();
            body->set_mass(100.0f);
            body->set_velocity({Random::Range(20.0f, 40.0f), 0.0f});
            a->AddComponent<PolygonCollider2D>()->set_points(
                {{-2.0f, -0.3f}, {1.5f, -0.5f}, {2.0f, 0.0f}, {1.5f, 0.5f}, {-1.5f, 0.4f}, {-2.0f, 0.8f}});
            auto* wing = runtime.CreateObject("Wing", a);
            wing->transform().set_localPosition({0.5f, 0.3f, 0.0f});
            wing->AddComponent<BoxCollider2D>()->set_size({1.2f, 0.2f});
            auto* gear = runtime.CreateObject("Gear", a);
            gear->transform().set_localPosition({0.5f, -0.7f, 0.0f});
            gear->AddComponent<CircleCollider2D>()->set_radius(0.2f);
            a->AddComponent<Counter>();
            a->AddComponent<Pilot>()->height = height;
            airplanes.push_back(a);
        }
        for (int i = 0; i < 50; ++i) runtime.Frame(0.02f);  // settled into flight
    }

    void Shoot() {
        std::array<RaycastHit2D, 10> hits;
        for (int s = 0; s < kShotsPerStep; ++s) {
            const GameObject* target = airplanes[static_cast<std::size_t>(Random::Range(0, kAirplanes))];
            const glm::vec3 t = target->transform().position();
            const glm::vec2 from{t.x - 60.0f, t.y + Random::Range(-5.0f, 5.0f)};
            benchmark::DoNotOptimize(Physics2D::RaycastNonAlloc(from, glm::vec2(t.x, t.y) - from, hits, 100.0f,
                                                                (1 << 8) | (1 << 9) | (1 << 16), 0.0f, 0.0f));
        }
    }
};

// One engine frame of 0.02 s with its one fixed step: the airplanes' thrust (FixedUpdate), the physics step with
// its callbacks, then the frame's shots. Counters: the physics step ("physics_us", measured inside the hook),
// Box2D's part of it ("box2d_us"), the shots ("shots_us"), and the target figure "step_us" (physics + shots).
void CombatStep(benchmark::State& state) {
    World w;
    PhysicsWorld2D& physics = PhysicsWorld2D::Current();
    physics.set_measureStepTime(true);
    double total = 0.0, box2d = 0.0, shots = 0.0, callbacks = 0.0;
    for (auto _ : state) {
        w.runtime.Frame(0.02f);
        const auto start = std::chrono::steady_clock::now();
        w.Shoot();
        shots += std::chrono::duration<double, std::micro>(std::chrono::steady_clock::now() - start).count();
        total += physics.lastStepStats().totalMicros;
        box2d += physics.lastStepStats().box2dMicros;
        callbacks += static_cast<double>(physics.lastStepStats().callbacks);
    }
    const double n = static_cast<double>(state.iterations());
    state.counters["physics_us"] = total / n;
    state.counters["box2d_us"] = box2d / n;
    state.counters["shots_us"] = shots / n;
    state.counters["step_us"] = (total + shots) / n;
    state.counters["callbacks"] = callbacks / n;
}

BENCHMARK(CombatStep)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
