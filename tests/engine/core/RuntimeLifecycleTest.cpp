/*
 * Pins down the order in which the runtime calls component callbacks and when destroyed objects
 * really go away. Recorder components append "label.Callback" to one shared list, and the tests
 * arrange objects, run frames with Step and compare that list. Hooks on a Recorder let a test
 * spawn, disable or destroy things in the middle of a phase. Later tests cover delayed
 * destruction, exceptions, hierarchy queries, scene reset and transforms, which use the same
 * fixture.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "tests/support/EngineFixture.h"

namespace {
using namespace engine;

// Shared by the recorders of a test. It must be cleared between tests, and again after the
// arranging step when only later events matter.
std::vector<std::string> events;

class Recorder : public Behaviour {
public:
    std::string label = "R";
    // Optional hooks, run from inside the matching callback. LateUpdate, OnDisable and OnDestroy
    // have none and only record.
    std::function<void(Recorder&)> onAwake, onStart, onUpdate, onEnable;

protected:
    void Awake() override { Note("Awake", onAwake); }
    void OnEnable() override { Note("OnEnable", onEnable); }
    void Start() override { Note("Start", onStart); }
    void Update() override { Note("Update", onUpdate); }
    void LateUpdate() override { events.push_back(label + ".LateUpdate"); }
    void OnDisable() override { events.push_back(label + ".OnDisable"); }
    void OnDestroy() override { events.push_back(label + ".OnDestroy"); }

private:
    void Note(const char* what, const std::function<void(Recorder&)>& hook) {
        // The event is recorded before the hook runs, so whatever the hook causes appears after
        // it, as in "A.Start", "A.OnDisable".
        events.push_back(label + "." + what);
        if (hook) hook(*this);
    }
};

class Lifecycle : public testing_support::EngineFixture {
public:
    void SetUp() override {
        EngineFixture::SetUp();
        events.clear();
    }
    Recorder* Add(GameObject* o, const std::string& label) {
        // Awake is held back until the batch closes at the end of this function. Without it Awake
        // would run inside AddComponent, before the label is set, and be recorded under the
        // default "R".
        BatchScope batch;
        auto* r = o->AddComponent<Recorder>();
        r->label = label;
        return r;
    }
};

TEST_F(Lifecycle, BatchAwakesAllBeforeEnablingAndStartsBeforeFirstUpdate) {
    {
        // The inner braces matter: the batch has to close, and so run Awake and OnEnable, before
        // the Step below.
        BatchScope batch;
        auto* root = Make("Root");
        auto* child = Make("Child", root);
        root->AddComponent<Recorder>()->label = "A";
        child->AddComponent<Recorder>()->label = "B";
    }
    Step();
    const std::vector<std::string> expected{"A.Awake",  "B.Awake",  "A.OnEnable", "B.OnEnable", "A.Start",
                                            "B.Start",  "A.Update", "B.Update",   "A.LateUpdate", "B.LateUpdate"};
    EXPECT_EQ(events, expected);
}

// One row of the table test. The arrange function gets object "Root" with recorder "A" already
// awake and enabled; expected lists only what happens during the given number of frames.
struct LifecycleCase {
    const char* name;
    std::function<void(Lifecycle&, GameObject*, Recorder*)> arrange;
    int frames;
    std::vector<std::string> expected;
};

TEST_F(Lifecycle, TableOfOrders) {
    const std::vector<LifecycleCase> cases = {
        {"spawn in Update: the new one starts next frame",
         [](Lifecycle& t, GameObject* o, Recorder* r) {
             // The spawned object wakes inside A's Update, when its batch closes, yet its Start
             // waits for the next frame. Hence S.Awake and S.OnEnable stand between A.Update and
             // A.LateUpdate.
             r->onUpdate = [&t, o](Recorder& self) {
                 if (Time::frameCount() != 1) return;
                 t.Add(t.Make("Spawned", o), "S");
                 self.onUpdate = nullptr;
             };
         },
         2,
         {"A.Start", "A.Update", "S.Awake", "S.OnEnable", "A.LateUpdate", "S.Start", "A.Update", "S.Update",
          "A.LateUpdate", "S.LateUpdate"}},
        {"destroy self inside Update: callbacks at the end of the frame",
         [](Lifecycle& t, GameObject* o, Recorder* r) {
             // Destroy only marks the object, so LateUpdate still runs in this frame. The second
             // frame adds nothing.
             r->onUpdate = [&t, o](Recorder&) { t.runtime->Destroy(o); };
         },
         2,
         {"A.Start", "A.Update", "A.LateUpdate", "A.OnDisable", "A.OnDestroy"}},
        {"destroy another: it still runs this frame, then goes",
         [](Lifecycle& t, GameObject*, Recorder* r) {
             auto* other = t.Make("Other");
             auto* b = t.Add(other, "B");
             (void)b;
             r->onUpdate = [&t, other](Recorder&) {
                 // The frame check keeps the hook from touching the pointer in frame 2, when the
                 // object has already been freed.
                 if (Time::frameCount() == 1) t.runtime->Destroy(other);
             };
         },
         2,
         {"A.Start", "B.Start", "A.Update", "B.Update", "A.LateUpdate", "B.LateUpdate",
          "B.OnDisable", "B.OnDestroy", "A.Update", "A.LateUpdate"}},
        {"disable during Start: no Update",
         [](Lifecycle&, GameObject*, Recorder* r) { r->onStart = [](Recorder& self) { self.set_enabled(false); }; },
         2,
         {"A.Start", "A.OnDisable"}},
        {"enable twice: one OnEnable",
         [](Lifecycle&, GameObject* o, Recorder* r) {
             // The second SetActive(true) changes nothing, so it must not produce another
             // OnEnable.
             r->onStart = [o](Recorder&) {
                 o->SetActive(false);
                 o->SetActive(true);
                 o->SetActive(true);
             };
         },
         1,
         // re-enabled during a phase: first updated in the next frame
         {"A.Start", "A.OnDisable", "A.OnEnable"}},
    };
    for (const auto& c : cases) {
        // The framework has already called SetUp once for this test, so each round first tears
        // that down and builds a fresh runtime. This also restarts the frame count, on which two
        // of the hooks depend.
        TearDown();
        SetUp();
        auto* o = Make("Root");
        auto* a = Add(o, "A");
        c.arrange(*this, o, a);
        // Drops the Awake and OnEnable events from arranging, so the expected lists begin with
        // A.Start.
        events.clear();
        Step(c.frames);
        EXPECT_EQ(events, c.expected) << c.name;
    }
}

TEST_F(Lifecycle, InactiveObjectAwakesOnFirstActivation) {
    auto* o = Make("Sleeper");
    o->SetActive(false);
    Add(o, "A");
    // A component added to an inactive object stays silent for a whole frame. Awake and OnEnable
    // then run inside SetActive(true), while Start waits for the next Step.
    Step();
    EXPECT_TRUE(events.empty());
    o->SetActive(true);
    EXPECT_EQ(events, (std::vector<std::string>{"A.Awake", "A.OnEnable"}));
    Step();
    EXPECT_EQ(events.back(), "A.LateUpdate");
}

TEST_F(Lifecycle, RefReadsNullAfterDestroyAtFrameEnd) {
    auto* o = Make("Target");
    auto* r = Add(o, "A");
    Ref<GameObject> objectRef(o);
    // Destroying the object also has to clear references to its components.
    Ref<Recorder> componentRef(r);
    runtime->Destroy(o);
    EXPECT_TRUE(objectRef);        // alive until the end of the frame
    EXPECT_FALSE(objectRef.IsAlive());
    Step();
    EXPECT_FALSE(objectRef);
    EXPECT_FALSE(componentRef);
}

TEST_F(Lifecycle, DestroyImmediateAndSecondDestroy) {
    auto* o = Make("Target");
    Add(o, "A");
    runtime->Destroy(o);
    runtime->Destroy(o);  // no-op
    Step();
    EXPECT_EQ(std::count(events.begin(), events.end(), "A.OnDestroy"), 1);

    auto* p = Make("Now");
    Add(p, "B");
    Ref<GameObject> ref(p);
    // The callbacks run inside the call, so the reference is null and B.OnDestroy is recorded
    // without a Step.
    runtime->DestroyImmediate(p);
    EXPECT_FALSE(ref);
    EXPECT_EQ(events.back(), "B.OnDestroy");
}

// Components leave the frame's registry by the slot they hold in it; a slot gone stale across a compaction would
// silence a live component or call a freed one.
TEST_F(Lifecycle, ComponentsDestroyedAcrossCompactionsLeaveTheOthersUpdating) {
    std::vector<GameObject*> objects;
    // The pointers are kept in label order, so index 0 is A and index 4 is E.
    for (const char* label : {"A", "B", "C", "D", "E"}) Add(objects.emplace_back(Make(label)), label);
    Step();
    runtime->DestroyImmediate(objects[1]);
    Step();
    runtime->DestroyImmediate(objects[0]);
    // F is added between two removals, so a newcomer joins while slots are being vacated. After E
    // goes too, just C and F are left.
    Add(Make("F"), "F");
    runtime->DestroyImmediate(objects[3]);
    Step();
    events.clear();
    // E's events come first in the expected list because they are raised here, ahead of the Step.
    runtime->DestroyImmediate(objects[4]);
    Step();
    const std::vector<std::string> expected{"E.OnDisable", "E.OnDestroy", "C.Update", "F.Update", "C.LateUpdate",
                                            "F.LateUpdate"};
    EXPECT_EQ(events, expected);
}

TEST_F(Lifecycle, DelayedDestroyRunsOnGameTimeAlsoWhenInactive) {
    auto* o = Make("Later");
    Add(o, "A");
    Ref<GameObject> ref(o);
    // Four frames reach 0.08 s and the object is still there; six reach 0.12 s, past the 0.1 s
    // delay. Deactivating it does not cancel the delay, whereas timers made with Invoke end when
    // their component is disabled.
    runtime->Destroy(o, 0.1f);
    o->SetActive(false);
    Step(4);
    EXPECT_TRUE(ref);
    Step(2);
    EXPECT_FALSE(ref);
}

TEST_F(Lifecycle, ExceptionInCallbackIsLoggedWithPathAndLoopGoesOn) {
    // With fatal exceptions off, the throw is logged and the frame continues, so B still gets its
    // Update.
    runtime->SetExceptionsFatal(false);
    auto* o = Make("Thrower");
    auto* r = Add(o, "A");
    r->onUpdate = [](Recorder&) { throw std::runtime_error("boom"); };
    auto* other = Make("Other");
    Add(other, "B");
    Step();
    EXPECT_TRUE(log->Contains(LogType::Exception, "boom"));
    bool pathLogged = false;
    for (const auto& m : log->Messages()) pathLogged |= m.stackTrace.find("/Thrower") != std::string::npos;
    EXPECT_TRUE(pathLogged);
    EXPECT_NE(std::find(events.begin(), events.end(), "B.Update"), events.end());
}

class Finder : public Behaviour {};
// Lets the queries show that asking for the base type also finds a derived component.
class DerivedFinder : public Finder {};

TEST_F(Lifecycle, HierarchyQueriesByInterfaceIncludingInactive) {
    auto* root = Make("Root");
    auto* a = Make("A", root);
    auto* b = Make("B", a);
    root->AddComponent<Finder>();
    b->AddComponent<DerivedFinder>();
    // B becomes inactive through its parent, so searches that skip inactive objects find just the
    // one on Root.
    a->SetActive(false);
    EXPECT_EQ(root->GetComponentsInChildren<Finder>().size(), 1u);
    EXPECT_EQ(root->GetComponentsInChildren<Finder>(true).size(), 2u);
    // The upward search starts at the object itself: B finds its own component, while A has none
    // and gets Root's.
    EXPECT_EQ(b->GetComponentInParent<Finder>(true), b->GetComponent<Finder>());
    EXPECT_EQ(a->GetComponentInParent<Finder>(true), root->GetComponent<Finder>());
    EXPECT_EQ(runtime->FindObjectsOfType<Finder>(true).size(), 2u);
    EXPECT_EQ(runtime->FindObjectsOfType<Finder>(false).size(), 1u);
    EXPECT_EQ(root->FindChild("A/B"), b);
    EXPECT_EQ(b->FindChild("../.."), root);
    EXPECT_EQ(b->Path(), "/Root/A/B");
}

TEST_F(Lifecycle, PersistentObjectsSurviveSceneReset) {
    auto* keep = Make("Keep");
    Add(keep, "K");
    runtime->DontDestroyOnLoad(*keep);
    auto* gone = Make("Gone");
    Add(gone, "G");
    Ref<GameObject> keepRef(keep), goneRef(gone);
    events.clear();
    // Objects of the scene are destroyed within this call, without waiting for a frame to end. K
    // must record nothing at all.
    runtime->ResetActiveScene("Next", 1);
    EXPECT_TRUE(keepRef);
    EXPECT_FALSE(goneRef);
    EXPECT_EQ(events, (std::vector<std::string>{"G.OnDisable", "G.OnDestroy"}));
}

TEST_F(Lifecycle, TransformPoseThroughParents) {
    auto* parent = Make("P");
    auto* child = Make("C", parent);
    parent->transform().set_position({10, 0, 0});
    parent->transform().set_localEulerAngles({0, 0, 90});
    child->transform().set_localPosition({1, 0, 0});
    // The parent's 90 degree turn about z takes (1, 0, 0) to (0, 1, 0), and its position then
    // moves that to (10, 1, 0).
    EXPECT_NEAR(child->transform().position().x, 10.0f, 1e-5f);
    EXPECT_NEAR(child->transform().position().y, 1.0f, 1e-5f);
    EXPECT_NEAR(child->transform().eulerAngles().z, 90.0f, 1e-3f);
    // Detaching keeps the world pose, so the parent's 90 degrees now appear in the child's local
    // angles.
    child->SetParent(nullptr);
    EXPECT_NEAR(child->transform().position().y, 1.0f, 1e-5f);
    EXPECT_NEAR(child->transform().localEulerAngles().z, 90.0f, 1e-3f);

    const glm::vec3 euler{10, 20, 30};
    const glm::vec3 back = Transform::ToEuler(Transform::FromEuler(euler));
    for (int i = 0; i < 3; ++i) EXPECT_NEAR(back[i], euler[i], 1e-3f) << i;
    parent->transform().set_localScale({-1, 1, 1});
    // Scale applies before rotation: (1, 0, 0) becomes (-1, 0, 0), then (0, -1, 0), and the
    // parent's offset along x leaves y at -1.
    EXPECT_NEAR(parent->transform().TransformPoint({1, 0, 0}).y, -1.0f, 1e-5f);
}

}  // namespace
