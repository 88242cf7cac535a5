/*
 * Checks what a copy of an object tree contains, whether it comes from a template file or from a
 * live object. The main rule is about references: those inside the copied tree must point into the
 * new copy, those that leave it must reach the scene. The probes record their Awake, OnEnable and
 * Start calls in a shared event list, which shows when a copy is woken. Errors while resolving a
 * reference go to the log, and the copy is made all the same.
 */
#include "engine/scene/Instantiate.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/scene/Resources.h"
#include "tests/engine/scene/SceneFixture.h"

namespace scene_test {
namespace {

using ::testing::ElementsAre;
using ::testing::HasSubstr;

class InstantiateTest : public SceneFixture {};

TEST_F(InstantiateTest, ACopyOfATemplateIsOneBatchWithItsOwnReferences) {
    auto button = engine::Resources::Load("UI/Button");
    ASSERT_NE(button, nullptr);
    auto* parent = Make("Canvas");
    // The parent is moved away from the origin so that local and world position differ: 100 + 1
    // gives the x of 101 below.
    parent->transform().set_position({100, 0, 0});

    engine::GameObject* copy = engine::Instantiate(*button, parent);
    ASSERT_NE(copy, nullptr);
    // Awake and OnEnable before Instantiate returns; the inactive Label is not woken.
    EXPECT_THAT(Events(), ElementsAre("Awake:button", "OnEnable:button"));
    EXPECT_EQ(copy->parent(), parent);
    EXPECT_EQ(copy->name(), "Button");
    EXPECT_EQ(copy->tag(), "ui");
    EXPECT_EQ(copy->layer(), 5);
    EXPECT_EQ(copy->transform().localPosition(), glm::vec3(1, 2, 0));
    EXPECT_EQ(copy->transform().position(), glm::vec3(101, 2, 0));
    EXPECT_EQ(copy->transform().localScale(), glm::vec3(2, 2, 1));

    engine::GameObject* label = copy->FindChild("Label");
    ASSERT_NE(label, nullptr);
    EXPECT_FALSE(label->activeSelf());
    auto* probe = copy->GetComponent<Probe>();
    // The two probes point at each other's side of the tree, so both directions are checked: from
    // the root down to Label and from Label up to the root's probe.
    EXPECT_EQ(probe->target.Get(), label);
    EXPECT_EQ(label->GetComponent<Probe>()->peer.Get(), probe);

    // A second copy points into itself, not into the first.
    engine::GameObject* second = engine::Instantiate(*button, {5, 6, 0}, engine::Transform::FromEuler({0, 0, 90}));
    EXPECT_EQ(second->parent(), nullptr);
    EXPECT_EQ(second->transform().position(), glm::vec3(5, 6, 0));
    EXPECT_NEAR(second->transform().eulerAngles().z, 90.0f, 1e-3f);
    EXPECT_EQ(second->GetComponent<Probe>()->target.Get(), second->FindChild("Label"));

    // Start waits for the step and runs for both copies. The event list was not cleared, so it
    // also holds the four earlier entries.
    Step();
    EXPECT_THAT(Events(), ElementsAre("Awake:button", "OnEnable:button", "Awake:button", "OnEnable:button",
                                      "Start:button", "Start:button"));
}

TEST_F(InstantiateTest, ReferencesThatLeaveATemplateResolveForEachCopy) {
    auto pointer = engine::Resources::Load("Objects/Pointer");
    ASSERT_NE(pointer, nullptr);
    EXPECT_EQ(pointer->name(), "Pointer");  // a root without a name takes the path's last part
    auto* hud = Make("Hud");
    // Being a child of Hud makes this object reachable as "/Hud/Arrow", the path the template asks
    // for.
    auto* arrow = Make("Arrow", hud);
    auto* holder = Make("Holder");
    // The copy is put under Holder too, which makes Anchor its sibling and so the target of
    // "../Anchor".
    auto* anchor = Make("Anchor", holder);

    // Nothing could resolve these references at loading time, as they depend on where the copy is
    // placed.
    engine::GameObject* copy = engine::Instantiate(*pointer, holder);
    auto* probe = copy->GetComponent<Probe>();
    EXPECT_EQ(probe->target.Get(), arrow);
    EXPECT_EQ(probe->peer.Get(), nullptr);  // "../Anchor" is an object, the field wants a Probe
    EXPECT_TRUE(log->Contains(engine::LogType::Error, "Pointer.json: /Holder/Pointer: scene_test::Probe.peer: "
                                                      "reference \"../Anchor\": the object has no scene_test::Probe"));
    anchor->AddComponent<Probe>();
    // The same loaded template now finds the probe, so the failure before was not stored in it.
    EXPECT_EQ(engine::Instantiate(*pointer, holder)->GetComponent<Probe>()->peer.Get(), anchor->GetComponent<Probe>());

    // Without the scene objects the reference is logged and left empty; the copy is still made.
    runtime->DestroyImmediate(hud);
    // Clearing leaves only the messages of the next copy to search.
    log->Clear();
    engine::GameObject* lone = engine::Instantiate(*pointer);
    EXPECT_EQ(lone->GetComponent<Probe>()->target.Get(), nullptr);
    EXPECT_TRUE(log->Contains(engine::LogType::Error, "reference \"/Hud/Arrow\": no object at \"/Hud/Arrow\""));
}

TEST_F(InstantiateTest, ACopyOfALiveObjectMapsInnerReferencesAndKeepsOuterOnes) {
    auto* outside = Make("Outside");
    auto* root = Make("Root");
    root->transform().set_position({3, 4, 0});
    auto* child = Make("Child", root);
    // An inactive child is copied but not woken, which is why its id is missing from the events at
    // the end.
    child->SetActive(false);
    auto* rootProbe = root->AddComponent<Probe>();
    rootProbe->id = "root";
    rootProbe->target = engine::Ref<engine::GameObject>(outside);
    auto* childProbe = child->AddComponent<DerivedProbe>();
    childProbe->id = "child";
    childProbe->extra = 9;
    // The child's references point up to the root's probe and to the child itself, both inside the
    // tree; the root's target above lies outside it.
    childProbe->peer = engine::Ref<Probe>(rootProbe);
    childProbe->target = engine::Ref<engine::GameObject>(child);
    childProbe->set_enabled(false);
    root->AddComponent<Unregistered>();
    // Building the live tree has already caused events; without this the last check would see them
    // beside those of the copy.
    Events().clear();

    // Given a component, Instantiate copies the whole object that owns it and returns the matching
    // component of the copy.
    auto* copiedProbe = engine::Instantiate(*rootProbe, nullptr);
    ASSERT_NE(copiedProbe, nullptr);
    engine::GameObject* copy = &copiedProbe->gameObject();
    EXPECT_NE(copy, root);
    EXPECT_EQ(copy->transform().position(), glm::vec3(3, 4, 0));
    EXPECT_EQ(copiedProbe->target.Get(), outside);  // outside the copied tree: kept
    engine::GameObject* copiedChild = copy->FindChild("Child");
    ASSERT_NE(copiedChild, nullptr);
    EXPECT_FALSE(copiedChild->activeSelf());
    // The copy must keep the derived class with its own field, and not shrink to the Probe it is
    // based on.
    auto* copiedChildProbe = copiedChild->GetComponent<DerivedProbe>();
    ASSERT_NE(copiedChildProbe, nullptr);
    EXPECT_EQ(copiedChildProbe->extra, 9);
    EXPECT_FALSE(copiedChildProbe->enabled());
    EXPECT_EQ(copiedChildProbe->peer.Get(), copiedProbe);  // inside: mapped to the copy
    EXPECT_EQ(copiedChildProbe->target.Get(), copiedChild);
    // The unregistered class cannot be copied: left out, with an error.
    EXPECT_EQ(copy->GetComponent<Unregistered>(), nullptr);
    EXPECT_TRUE(log->Contains(engine::LogType::Error, "Unregistered is left out of the copy"));
    EXPECT_THAT(Events(), ElementsAre("Awake:root", "OnEnable:root"));
}

}  // namespace
}  // namespace scene_test
