/*
 * Checks the scene object helpers on small hierarchies that each test builds through the engine
 * fixture. Final states are read with activeSelf(), which reports an object's own switch and not
 * that of its parents. The order in which descendants go off cannot be seen from those states, so
 * a probe component writes each name into a list shared by the whole file, and the fixture empties
 * that list before a test begins.
 */
#include "foundation/common/ObjectExtensions.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/support/EngineFixture.h"

namespace {

using namespace Common::Extensions;

std::vector<std::string> disabled;

class DisableProbe : public engine::Behaviour {
protected:
    // Runs at the moment the engine disables the probe, so the list keeps the order of the
    // switches.
    void OnDisable() override { disabled.push_back(gameObject().name()); }
};

class ObjectExtensionsTest : public testing_support::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        disabled.clear();
    }
};

TEST_F(ObjectExtensionsTest, SetActiveKeepsOnlyTheIndexedObjectOn) {
    std::vector<engine::GameObject*> objects{Make("A"), Make("B"), Make("C")};
    // Places -1 and 3 lie just outside the three objects, so nothing matches and all of them go
    // off.
    const struct {
        int activeIndex;
        std::vector<bool> active;
    } cases[] = {
        {1, {false, true, false}}, {0, {true, false, false}}, {2, {false, false, true}},
        {-1, {false, false, false}}, {3, {false, false, false}},
    };
    for (const auto& c : cases) {
        // Switches everything on again, so a case cannot pass on what the one before it left
        // behind.
        for (auto* o : objects) o->SetActive(true);
        SetActive(objects, c.activeIndex);
        for (std::size_t i = 0; i < objects.size(); ++i)
            EXPECT_EQ(objects[i]->activeSelf(), c.active[i]) << c.activeIndex << " at " << i;
    }
}

TEST_F(ObjectExtensionsTest, SetActiveSkipsGoneObjectsButCountsTheirPlaces) {
    auto* a = Make("A");
    auto* gone = Make("Gone");
    auto* c = Make("C");
    std::vector<engine::Ref<engine::GameObject>> objects{a, gone, c, nullptr};
    // The destroyed object still holds place 1 in the list. If it were left out of the count, C
    // would move to place 1 and be switched off by index 2.
    runtime->DestroyImmediate(gone);
    SetActive(objects, 2);
    EXPECT_FALSE(a->activeSelf());
    EXPECT_TRUE(c->activeSelf());
}

TEST_F(ObjectExtensionsTest, FullNameRunsFromTheRoot) {
    auto* root = Make("Airplane");
    auto* body = Make("Body", root);
    auto* wing = Make("Wing", body);
    EXPECT_EQ(GetFullName(*wing), "Airplane.Body.Wing");
    EXPECT_EQ(GetFullName(*wing, "/"), "Airplane/Body/Wing");
    EXPECT_EQ(GetFullName(*root), "Airplane");
    EXPECT_EQ(GetFullName(*body, ""), "AirplaneBody");
}

TEST_F(ObjectExtensionsTest, DisableObjectSwitchesOffOrDestroysAtOnce) {
    auto* kept = Make("Kept");
    DisableObject(*kept, false);
    EXPECT_FALSE(kept->activeSelf());

    // A Ref turns false once its object is destroyed, which a raw pointer could not show.
    engine::Ref<engine::GameObject> removed = Make("Removed");
    DisableObject(*removed, true);
    EXPECT_FALSE(removed) << "destroyed within the call, not at the end of the frame";
}

TEST_F(ObjectExtensionsTest, DisableChildrenSwitchesOffDescendantsDeepestFirst) {
    auto* root = Make("Root");
    auto* a = Make("A", root);
    auto* a1 = Make("A1", a);
    auto* b = Make("B", root);
    auto* b1 = Make("B1", b);
    auto* b11 = Make("B11", b1);
    for (auto* o : {root, a, a1, b, b1, b11}) o->AddComponent<DisableProbe>();

    for (const bool recursively : {false, true}) {
        for (auto* o : {a, a1, b, b1, b11}) o->SetActive(true);
        disabled.clear();
        DisableChildren(root->transform(), recursively);
        EXPECT_TRUE(root->activeSelf());
        for (auto* o : {a, a1, b, b1, b11}) EXPECT_FALSE(o->activeSelf()) << o->name();
        // Each subtree is finished before its parent, and siblings keep their order: A1, A, then
        // B11, B1, B. The exact list also proves that no probe is told twice, and the flag makes
        // no difference here.
        EXPECT_EQ(disabled, (std::vector<std::string>{"A1", "A", "B11", "B1", "B"})) << recursively;
    }
}

}  // namespace
