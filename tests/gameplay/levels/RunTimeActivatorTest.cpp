/*
 * Checks that an activator spreads its distance tests over a cycle of ticks, switches far objects
 * off and near ones on again, rejects a cycle length of zero or less, and lets bomb sources hold
 * objects on. `Build` assembles the scene and enables the activator last; a test then alternates
 * `Step`, which drives the ticks, with `Off`, which reads the result as a set of container
 * numbers. `Bomb` adds a source to a running activator, and its registration is read from the
 * listeners stored in the container data.
 */
#include <set>

#include "gameplay/levels/RunTimeActivator.h"
#include "tests/gameplay/levels/LevelsFixture.h"

namespace levels_test {
namespace {

namespace Load = ::Game::Load;

class RunTimeActivatorTest : public LevelsFixture {
public:
    /// An activator of `count` containers, each with one object at `objectX` (on) and an activation distance of
    /// 100, the camera at 0; containers listed in `listening` listen for bombs.
    Load::RunTimeActivator* Build(int count, int updates, float objectX = 1000.0f, std::set<int> listening = {}) {
        camera = Make("Camera");
        auto* object = Make("Activator");
        // Off while it is filled, so that enabling at the end of `Build` finds the camera, the
        // containers and the cycle length already set.
        object->SetActive(false);
        auto* activator = object->AddComponent<Load::RunTimeActivator>();
        activator->m_camera = engine::Ref<engine::Transform>(&camera->transform());
        for (int i = 0; i < count; ++i) {
            auto* container = Make("Container" + std::to_string(i));
            auto* child = Make("Object", container);
            child->transform().set_position({objectX, 0.0f, 0.0f});
            // Pushed in container order, so an index in `objects` is also the container number
            // that `Off` reports.
            objects.push_back(child);
            Load::ActivateData data;
            data.Name = container->name();
            data.container = engine::Ref<engine::GameObject>(container);
            data.x_delta = 100.0f;
            if (listening.count(i)) data.listenerType = Load::ExternalActivator_TriggerType::Bomb;
            activator->objectContainers.push_back(data);
        }
        SetUpdates(*activator, updates);
        object->SetActive(true);
        return activator;
    }
    static void SetUpdates(Load::RunTimeActivator& activator, int updates) { activator.SetUpdatesPerCycle(updates); }
    std::set<int> Off() const {
        std::set<int> off;
        for (std::size_t i = 0; i < objects.size(); ++i)
            if (!objects[i]->activeSelf()) off.insert(static_cast<int>(i));
        return off;
    }
    /// A bomb source at `x`.
    Load::ExternalActivator_TriggerSource* Bomb(float x, float distance, float critical = 0.0f) {
        auto* bomb = Make("Bomb");
        // The source is enabled only after its position and both distances are set, because
        // registration depends on them.
        bomb->SetActive(false);
        bomb->transform().set_position({x, 0.0f, 0.0f});
        auto* source = bomb->AddComponent<Load::ExternalActivator_TriggerSource>();
        source->_distance_activate = distance;
        source->_critical_start_distance = critical;
        bomb->SetActive(true);
        return source;
    }

    engine::GameObject* camera = nullptr;
    std::vector<engine::GameObject*> objects;
};

TEST_F(RunTimeActivatorTest, EveryContainerIsVisitedOnceInTenTicksWithTwentyFiveContainers) {
    Build(25, 10);
    std::vector<std::set<int>> slices;
    std::set<int> before;
    for (int tick = 0; tick < 10; ++tick) {
        Step(2);  // one 0.04-s tick
        // The camera stays at 0 and the objects at 1000, so an object once off stays off, and what
        // is new since the last tick is exactly the slice that tick handled.
        std::set<int> now = Off(), added;
        for (int i : now)
            if (!before.count(i)) added.insert(i);
        slices.push_back(added);
        before = now;
    }
    // A tick handles the containers whose number has the same remainder by 10. The first tick
    // takes remainder 1, hence 1, 11 and 21, and remainder 0 comes last with 0, 10 and 20.
    const std::vector<std::set<int>> expected = {{1, 11, 21}, {2, 12, 22}, {3, 13, 23}, {4, 14, 24}, {5, 15},
                                                 {6, 16},     {7, 17},     {8, 18},     {9, 19},     {0, 10, 20}};
    EXPECT_EQ(slices, expected);
}

TEST_F(RunTimeActivatorTest, WithThreeContainersEachTickHandlesOne) {
    auto* activator = Build(3, 10);
    Step(2);
    // Ten updates are asked for, but the cycle shrinks to the three containers, so no tick is
    // idle: the ticks take 1, then 2, then 0.
    EXPECT_EQ(activator->MaxModIndex(), 3);
    EXPECT_EQ(Off(), (std::set<int>{1}));
    Step(2);
    EXPECT_EQ(Off(), (std::set<int>{1, 2}));
    Step(2);
    EXPECT_EQ(Off(), (std::set<int>{0, 1, 2}));
    // Near the camera they come back on.
    camera->transform().set_position({950.0f, 0.0f, 0.0f});
    // Six steps are three ticks, one whole cycle. At 950 the camera is 50 from the objects, inside
    // the distance of 100.
    Step(6);
    EXPECT_TRUE(Off().empty());
}

TEST_F(RunTimeActivatorTest, UpdatesPerCycleOfZeroOrLessIsAnErrorAtStart) {
    for (int updates : {0, -3}) {
        camera = Make("Camera");
        auto* object = Make("Activator");
        object->SetActive(false);
        auto* activator = object->AddComponent<Load::RunTimeActivator>();
        activator->m_camera = engine::Ref<engine::Transform>(&camera->transform());
        SetUpdates(*activator, updates);
        object->SetActive(true);
        // The exception comes out of the first step, not out of switching the object on, and it
        // leaves no repeating `IUpdate` call behind.
        EXPECT_THROW(Step(), std::invalid_argument) << updates;
        EXPECT_FALSE(activator->IsInvoking("IUpdate"));
    }
}

TEST_F(RunTimeActivatorTest, ABombKeepsNearObjectsOnUntilItIsDestroyed) {
    auto* activator = Build(2, 10, 1000.0f, {0, 1});
    Step(1);
    auto* bomb = Bomb(990.0f, 20.0f);
    // Four steps are two ticks, enough to visit both containers. The camera is 1000 away, but the
    // bomb is only 10 from the objects and its activation distance is 20.
    Step(4);
    EXPECT_TRUE(Off().empty()) << "both containers hold the bomb";
    for (const auto& data : activator->objectContainers) EXPECT_EQ(data.listener->TakenSlots(), 1);
    runtime->Destroy(&bomb->gameObject());
    // With the bomb gone its slots are freed, and the next round of visits goes by the camera
    // distance alone.
    Step(4);
    for (const auto& data : activator->objectContainers) EXPECT_EQ(data.listener->TakenSlots(), 0);
    EXPECT_EQ(Off(), (std::set<int>{0, 1}));
}

TEST_F(RunTimeActivatorTest, ASourceFartherThanItsCriticalStartDistanceDoesNotRegister) {
    auto* activator = Build(1, 10, 1000.0f, {0});
    Step(1);
    // The container object sits at 0: a source at 990 with a critical distance of 500 stays out.
    Bomb(990.0f, 20.0f, 500.0f);
    Step(1);
    EXPECT_EQ(activator->objectContainers[0].listener->TakenSlots(), 0);
    // The same place registers with a critical distance of 0, although 990 is more than 0: zero
    // sets no limit.
    Bomb(990.0f, 20.0f, 0.0f);
    Step(1);
    EXPECT_EQ(activator->objectContainers[0].listener->TakenSlots(), 1);
}

}  // namespace
}  // namespace levels_test
