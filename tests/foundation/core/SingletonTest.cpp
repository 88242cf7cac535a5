/*
 * Checks Singleton, a component base that registers the first instance of a type and makes later
 * ones remove themselves. Manager logs its callbacks with its label, so the tests can see which
 * instance got how far. AddManager sets the fields inside a batch, before those callbacks run. The
 * tests then follow the registered instance through duplicates, scene changes, the persistent
 * scene and a static reset.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "foundation/core/Initializer.h"
#include "foundation/core/Singleton.h"
#include "tests/support/EngineFixture.h"

namespace {

std::vector<std::string> singletonCalls;

// It is also an initializable controller, so an Initializer list can name it. WasDestroyed is
// fixed to false: if a list skips a duplicate, it must have seen that the component is dead, not
// been told by this flag.
class Manager : public Core::Singleton<Manager>, public Core::IInitializableController {
public:
    std::string label;
    std::int16_t SortId() const override { return 0; }
    bool WasDestroyed() const override { return false; }
    void Initialize() override { singletonCalls.push_back(label + ".Initialize"); }

protected:
    void OnEnable() override { singletonCalls.push_back(label + ".OnEnable"); }
    void Start() override { singletonCalls.push_back(label + ".Start"); }
};

class Other : public Core::Singleton<Other> {};

/// Extends registration: runs the base step first.
class Extended : public Core::Singleton<Extended> {
public:
    bool wasRegisteredInAwake = false;

protected:
    void Awake() override {
        // Registration happens in the base Awake. Reading Instance() before this call would not
        // yet give this object.
        Singleton<Extended>::Awake();
        wasRegisteredInAwake = Instance() == this;
    }
};

class SingletonTest : public testing_support::EngineFixture {
public:
    void SetUp() override {
        EngineFixture::SetUp();
        singletonCalls.clear();
    }
    Manager* AddManager(engine::GameObject* object, const std::string& label, bool dontDestroy = false) {
        // The label and _dontDestroy must be in place when Awake and OnEnable run at the end of
        // the scope. Without the batch the log would carry empty labels and the persistence flag
        // would come too late.
        engine::BatchScope batch;
        auto* manager = object->AddComponent<Manager>();
        manager->label = label;
        manager->_dontDestroy = dontDestroy;
        return manager;
    }
};

TEST_F(SingletonTest, FirstRegistersAndDuplicateRemovesItselfAtOnce) {
    EXPECT_EQ(Manager::Instance(), nullptr);
    auto* first = AddManager(Make("A"), "first");
    auto* duplicateObject = Make("B");
    auto* duplicate = AddManager(duplicateObject, "dup");
    engine::Ref<Manager> duplicateRef(duplicate);

    EXPECT_EQ(Manager::Instance(), first);
    EXPECT_TRUE(first->IsRegisteredInstance());
    // The duplicate is marked as destroyed but can still be read in this frame; after Step below
    // the reference gives null.
    EXPECT_FALSE(duplicate->IsRegisteredInstance());
    EXPECT_FALSE(duplicateRef.IsAlive());

    // The duplicate is skipped by a list that names it.
    auto* initializer = Make("Init")->AddComponent<Core::Initializer>();
    initializer->initOnStart = false;
    initializer->controllers = {engine::Ref<engine::Component>(duplicate), engine::Ref<engine::Component>(first)};
    initializer->Initialize();
    Step();

    // No "dup" entry appears at all, so the duplicate is removed before it is enabled. For the
    // first one, OnEnable comes with adding, Initialize from the explicit call and Start from the
    // next frame.
    EXPECT_EQ(singletonCalls, (std::vector<std::string>{"first.OnEnable", "first.Initialize", "first.Start"}));
    EXPECT_EQ(duplicateRef.Get(), nullptr);
    ASSERT_NE(engine::GameObject::Find("B"), nullptr);  // the object that carried it stays
    EXPECT_EQ(duplicateObject->GetComponent<Manager>(), nullptr);
    EXPECT_EQ(Manager::Instance(), first);
}

TEST_F(SingletonTest, InstancesAreKeptPerType) {
    auto* object = Make("A");
    auto* manager = AddManager(object, "m");
    // Two singleton types share one object, and neither counts as a duplicate of the other.
    auto* other = object->AddComponent<Other>();
    EXPECT_EQ(Manager::Instance(), manager);
    EXPECT_EQ(Other::Instance(), other);
}

TEST_F(SingletonTest, SceneUnloadLeavesInstanceAbsentUntilTheNextRegisters) {
    AddManager(Make("A"), "first");
    runtime->ResetActiveScene("Next", 1);
    // The instance died with its scene, so null must be returned rather than a stale pointer, and
    // the place is free for the next one.
    EXPECT_EQ(Manager::Instance(), nullptr);
    auto* next = AddManager(Make("A"), "next");
    EXPECT_EQ(Manager::Instance(), next);
}

TEST_F(SingletonTest, DontDestroyKeepsTheRegisteredInstanceAcrossSceneLoads) {
    auto* root = Make("Services");
    // The manager sits on a child, while the expectation below looks at the root.
    auto* persistent = AddManager(Make("Settings", root), "persistent", true);
    EXPECT_EQ(root->scene(), &runtime->PersistentScene());  // the whole tree goes with it
    runtime->ResetActiveScene("Menu", 0);
    ASSERT_EQ(Manager::Instance(), persistent);

    // The new scene's copy, also marked persistent, removes itself and stays in its scene.
    auto* copyObject = Make("Settings");
    auto* copy = AddManager(copyObject, "copy", true);
    EXPECT_FALSE(engine::Ref<Manager>(copy).IsAlive());
    // The duplicate check has to come before the move to the persistent scene, or each reload
    // would leave another empty object there.
    EXPECT_EQ(copyObject->scene(), &runtime->ActiveScene());
    EXPECT_EQ(Manager::Instance(), persistent);
}

TEST_F(SingletonTest, SubclassExtendingRegistrationRunsTheBaseStepFirst) {
    auto* extended = Make("E")->AddComponent<Extended>();
    EXPECT_TRUE(extended->wasRegisteredInAwake);
}

TEST_F(SingletonTest, StaticResetForgetsTheInstance) {
    AddManager(Make("A"), "first");
    engine::StaticState::ResetAll();
    // The component itself has not been destroyed; only the static registration is forgotten.
    EXPECT_EQ(Manager::Instance(), nullptr);
}

}  // namespace
