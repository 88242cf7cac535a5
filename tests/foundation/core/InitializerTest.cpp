/*
 * Checks the Initializer, a component that holds a list of controllers and calls Initialize on
 * each usable one, in list order or sorted by SortId. A Controller logs its label when it is
 * started and can be told to throw, to report itself destroyed or to destroy another object. The
 * fixture turns off the automatic run, so most tests fill the list with Add and call Initialize
 * themselves. The last test leaves that run on and steps frames instead.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "foundation/core/Initializer.h"
#include "tests/support/EngineFixture.h"

namespace {

std::vector<std::string> initializerCalls;

class Controller : public engine::Behaviour, public Core::IInitializableController {
public:
    std::string label;
    std::int16_t sortId = 0;
    bool sortThrows = false;
    bool initializeThrows = false;
    bool wasDestroyed = false;
    engine::Ref<engine::GameObject> destroyOnInitialize;

    std::int16_t SortId() const override {
        // Throwing makes a read of SortId visible: an unsorted run must get by without it, and a
        // sorted run must fail on it.
        if (sortThrows) throw std::logic_error("Unused!");
        return sortId;
    }
    bool WasDestroyed() const override { return wasDestroyed; }
    void Initialize() override {
        // The label is logged before any throw, so a controller that fails still shows up as
        // started.
        initializerCalls.push_back(label);
        if (initializeThrows) throw std::runtime_error("failed " + label);
        if (auto* target = destroyOnInitialize.Get()) engine::Runtime::Current().DestroyImmediate(target);
    }

protected:
    // Disabling is enough to set the flag, so a test can have a live component that reports itself
    // destroyed.
    void OnDisable() override { wasDestroyed = true; }
};

class Plain : public engine::Behaviour {};

class InitializerTest : public testing_support::EngineFixture {
public:
    void SetUp() override {
        EngineFixture::SetUp();
        initializerCalls.clear();
        initializer = Make("Init")->AddComponent<Core::Initializer>();
        initializer->initOnStart = false;
    }
    Controller* Add(const std::string& label, std::int16_t sortId = 0) {
        // The component is created first and its fields are filled afterwards, which works because
        // SortId and the label are read when the initializer runs.
        auto* c = Make(label)->AddComponent<Controller>();
        c->label = label;
        c->sortId = sortId;
        initializer->controllers.emplace_back(c);
        return c;
    }
    Core::Initializer* initializer = nullptr;
};

TEST_F(InitializerTest, SortedOrderIsAscendingAndStable) {
    Add("a", 5);
    Add("b", -3);
    Add("c", 5);
    Add("d", 32767);
    // The two extremes of int16 must still sort to the ends. The equal keys of a and c keep their
    // list order, giving e, b, a, c, d.
    Add("e", -32768);
    initializer->useSortingOrder = true;
    initializer->Initialize();
    EXPECT_EQ(initializerCalls, (std::vector<std::string>{"e", "b", "a", "c", "d"}));
}

TEST_F(InitializerTest, UnsortedOrderIsListOrderAndNeverReadsSortId) {
    Add("a", 5)->sortThrows = true;
    Add("b", -3);
    initializer->Initialize();
    EXPECT_EQ(initializerCalls, (std::vector<std::string>{"a", "b"}));
}

TEST_F(InitializerTest, SkipsMissingDestroyedForeignAndFlaggedEntries) {
    // Each entry between "a" and "b" is unusable for its own reason: freed, marked for
    // destruction, lacking the controller interface, or flagged by WasDestroyed. This one is null
    // from the start.
    initializer->controllers.emplace_back(nullptr);
    Add("a");
    auto* gone = Add("gone");
    runtime->DestroyImmediate(&gone->gameObject());
    auto* asked = Add("asked");
    runtime->Destroy(asked);  // destroy requested, still in memory this frame
    initializer->controllers.emplace_back(Make("plain")->AddComponent<Plain>());
    auto* disabled = Add("disabled");
    disabled->set_enabled(false);  // its OnDisable sets WasDestroyed
    Add("b");
    // Sorting reads SortId from the entries, so the unusable ones have to be dropped on that path
    // as well, before their keys are read.
    for (bool sorted : {false, true}) {
        initializerCalls.clear();
        initializer->useSortingOrder = sorted;
        initializer->Initialize();
        EXPECT_EQ(initializerCalls, (std::vector<std::string>{"a", "b"})) << "sorted " << sorted;
    }
}

TEST_F(InitializerTest, EmptyOrAllSkippedListDoesNothing) {
    initializer->useSortingOrder = true;
    initializer->Initialize();
    initializer->controllers.emplace_back(nullptr);
    initializer->Initialize();
    EXPECT_TRUE(initializerCalls.empty());
}

TEST_F(InitializerTest, ThrowingSortIdStopsASortedListBeforeAnyStart) {
    Add("a", 1);
    Add("b", 2)->sortThrows = true;
    initializer->useSortingOrder = true;
    // The keys are collected before the first controller starts, so a failing key leaves nothing
    // half started, not even "a".
    EXPECT_THROW(initializer->Initialize(), std::logic_error);
    EXPECT_TRUE(initializerCalls.empty());
}

TEST_F(InitializerTest, ControllerErrorStopsTheRestAndReachesTheCaller) {
    Add("a");
    Add("b")->initializeThrows = true;
    Add("c");
    EXPECT_THROW(initializer->Initialize(), std::runtime_error);
    // "b" is in the log because it was entered before it threw; "c" was not reached, and "a" is
    // not undone.
    EXPECT_EQ(initializerCalls, (std::vector<std::string>{"a", "b"}));
}

TEST_F(InitializerTest, EntryDestroyedByAnEarlierControllerIsSkipped) {
    auto* first = Add("a");
    auto* victim = Add("victim");
    Add("c");
    // The victim is usable when the run begins, so the check has to be made again just before each
    // controller is started.
    first->destroyOnInitialize = engine::Ref<engine::GameObject>(&victim->gameObject());
    initializer->Initialize();
    EXPECT_EQ(initializerCalls, (std::vector<std::string>{"a", "c"}));
}

TEST_F(InitializerTest, EveryRunStartsItsControllersAgain) {
    Add("a");
    initializer->Initialize();
    initializer->Initialize();
    // The initializer keeps no record of what it has started; a controller must cope with a second
    // call.
    EXPECT_EQ(initializerCalls, (std::vector<std::string>{"a", "a"}));
}

TEST_F(InitializerTest, InitOnStartRunsOnceWhenItStarts) {
    initializerCalls.clear();
    engine::GameObject* root = nullptr;
    {
        // The batch holds back the components' callbacks until the scope ends, so the lists and
        // flags are filled before the initializers wake.
        engine::BatchScope batch;
        root = Make("Scene");
        auto* c = Make("late", root)->AddComponent<Controller>();
        c->label = "late";
        auto* starter = Make("Starter", root)->AddComponent<Core::Initializer>();
        starter->controllers.emplace_back(c);
        auto* idle = Make("Idle", root)->AddComponent<Core::Initializer>();
        idle->initOnStart = false;
        // Both initializers name the same controller. If the idle one ran as well, "late" would be
        // logged twice.
        idle->controllers.emplace_back(c);
    }
    EXPECT_TRUE(initializerCalls.empty());
    // Three frames, yet one entry: the run belongs to Start and isn't repeated per frame. The
    // starter leaves initOnStart alone, so automatic running is the default.
    Step(3);
    EXPECT_EQ(initializerCalls, (std::vector<std::string>{"late"}));
}

}  // namespace
