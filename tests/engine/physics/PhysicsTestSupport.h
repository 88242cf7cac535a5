#pragma once
// Small scenes for the physics tests: bodies and colliders built in code, and a component that writes every
// callback it receives into a shared log.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/physics/Physics.h"
#include "tests/support/EngineFixture.h"

namespace physics_test {

/// "<receiver>:<Callback>:<other object>" for every callback, in delivery order.
using CallLog = std::vector<std::string>;

class Recorder : public engine::Behaviour, public engine::ICollision2DHandler, public engine::ITrigger2DHandler {
public:
    CallLog* log = nullptr;
    engine::Collision2D lastCollision;
    std::function<void(const std::string& kind)> onCall;

    void OnCollisionEnter2D(const engine::Collision2D& c) override { Note("CollisionEnter", c); }
    void OnCollisionStay2D(const engine::Collision2D& c) override { Note("CollisionStay", c); }
    void OnCollisionExit2D(const engine::Collision2D& c) override { Note("CollisionExit", c); }
    void OnTriggerEnter2D(engine::Collider2D& other) override { Note("TriggerEnter", other); }
    void OnTriggerStay2D(engine::Collider2D& other) override { Note("TriggerStay", other); }
    void OnTriggerExit2D(engine::Collider2D& other) override { Note("TriggerExit", other); }

private:
    void Note(const char* kind, const engine::Collision2D& c) {
        lastCollision = c;
        log->push_back(gameObject().name() + ":" + kind + ":" + (c.gameObject() ? c.gameObject()->name() : "?"));
        if (onCall) onCall(kind);
    }
    void Note(const char* kind, engine::Collider2D& other) {
        log->push_back(gameObject().name() + ":" + kind + ":" + other.gameObject().name());
        if (onCall) onCall(kind);
    }
};

class PhysicsTest : public testing_support::EngineFixture {
public:
    /// An object at (x, y) with a box collider of `size`; with a body of `type` unless `withBody` is false.
    engine::GameObject* Box(const std::string& name, glm::vec2 at, glm::vec2 size, bool withBody = true,
                            engine::RigidbodyType2D type = engine::RigidbodyType2D::Dynamic,
                            engine::GameObject* parent = nullptr) {
        engine::GameObject* o = Make(name, parent);
        o->transform().set_position({at.x, at.y, 0.0f});
        if (withBody) o->AddComponent<engine::Rigidbody2D>()->set_bodyType(type);
        o->AddComponent<engine::BoxCollider2D>()->set_size(size);
        return o;
    }
    /// A static floor: the top at y = 0, from x = -50 to 50.
    engine::GameObject* Ground(const std::string& name = "Ground") {
        return Box(name, {0.0f, -0.5f}, {100.0f, 1.0f}, false);
    }
    Recorder* Record(engine::GameObject* o) {
        auto* r = o->AddComponent<Recorder>();
        r->log = &calls;
        return r;
    }
    /// The log entries that start with `prefix`.
    std::vector<std::string> CallsOf(const std::string& prefix) const {
        std::vector<std::string> out;
        for (const auto& c : calls)
            if (c.rfind(prefix, 0) == 0) out.push_back(c);
        return out;
    }
    bool Has(const std::string& entry) const {
        return std::find(calls.begin(), calls.end(), entry) != calls.end();
    }

    CallLog calls;
};

}  // namespace physics_test
