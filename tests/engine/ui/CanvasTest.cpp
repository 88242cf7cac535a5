/*
 * Checks which canvas a pointer hits first and that every change to the canvases takes effect
 * immediately, not at the next frame. The fixture stacks boxes at one point, a test alters the
 * canvases, and a raycast there gives the names from top to bottom. The list from
 * Canvas::activeCanvases() is also held against a full scene query. Further tests cover canvases
 * made inside an open batch and changes made by one finger that a second finger must see in the
 * same frame.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "tests/engine/ui/UiTestSupport.h"

// A named namespace: the test sources are compiled in unity batches.
namespace canvas_test {
using namespace engine;
using ui_test::UiFixture;

// The point shared by the boxes, used both for raycasts and for the second finger's touch.
constexpr glm::vec2 kCentre{400.0f, 300.0f};

// Three root overlay canvases after the fixture's own (which has nothing to hit), each with one box at the centre
// named after it: "X", "Y", "Z" in hierarchy order.
struct Canvases : UiFixture {
    // The base goes first because creating objects needs its runtime. The tests also call this
    // repeatedly on one fixture, so the pointers left from the previous runtime must be cleared.
    void SetUp() override {
        UiFixture::SetUp();
        canvases.clear();
        for (const char* name : {"X", "Y", "Z"}) {
            GameObject* object = RectTransform::CreateObject(std::string("Canvas") + name);
            canvases.push_back(object->AddComponent<Canvas>());
            Box(name, object);
        }
    }
    // Turns a letter into an index, 'Y' - 'X' being 1. Valid for X, Y and Z alone, since there is
    // no range check.
    Canvas& at(char name) { return *canvases[static_cast<std::size_t>(name - 'X')]; }
    GameObject& objectOf(char name) { return at(name).gameObject(); }

    // Keeps the raycast's order, so the first name is the box on top.
    std::vector<std::string> HitNames() {
        std::vector<std::string> names;
        for (const auto& hit : EventSystem::RaycastAll(kCentre)) names.push_back(hit.gameObject->name());
        return names;
    }

    std::vector<Canvas*> canvases;
};

TEST_F(Canvases, HitOrderAndTheCanvasesFoundFollowEveryChangeAtOnce) {
    struct Case {
        const char* name;
        // Takes the fixture as a parameter, so the entries in the table need no captures.
        std::function<void(Canvases&)> change;
        std::vector<std::string> now;          // right after the change, within the frame
        std::vector<std::string> afterFrame;   // once the frame's deferred destroys ran
    };
    using Names = std::vector<std::string>;
    const std::vector<Case> cases{
        {"ties: later in the hierarchy on top", [](Canvases&) {}, Names{"Z", "Y", "X"}, Names{"Z", "Y", "X"}},
        {"ties follow a change of sibling order",
         [](Canvases& t) { t.objectOf('X').SetSiblingIndex(100); }, Names{"X", "Z", "Y"}, Names{"X", "Z", "Y"}},
        {"the persistent scene comes after the active one",
         [](Canvases& t) { t.runtime->DontDestroyOnLoad(t.objectOf('X')); }, Names{"X", "Z", "Y"},
         Names{"X", "Z", "Y"}},
        {"a higher sorting order first", [](Canvases& t) { t.at('X').sortingOrder = 1; }, Names{"X", "Z", "Y"},
         Names{"X", "Z", "Y"}},
        {"overlays before camera canvases, whatever their order",
         [](Canvases& t) {
             t.at('Z').renderMode = RenderMode::ScreenSpaceCamera;  // without a camera it covers the screen
             // Although 9 is the highest order here, Z ends up last: the render mode is compared
             // before the sorting order.
             t.at('Z').sortingOrder = 9;
         },
         Names{"Y", "X", "Z"}, Names{"Y", "X", "Z"}},
        {"a canvas switched off", [](Canvases& t) { t.at('Y').set_enabled(false); }, Names{"Z", "X"},
         Names{"Z", "X"}},
        {"a canvas switched off and on again moves nowhere",
         [](Canvases& t) {
             // Both calls fall in the same frame. X must return to its place by hierarchy; being
             // appended as the newest canvas would put it on top.
             t.at('X').set_enabled(false);
             t.at('X').set_enabled(true);
         },
         Names{"Z", "Y", "X"}, Names{"Z", "Y", "X"}},
        {"a canvas object deactivated", [](Canvases& t) { t.objectOf('Y').SetActive(false); }, Names{"Z", "X"},
         Names{"Z", "X"}},
        {"a canvas object destroyed is gone at once",
         [](Canvases& t) { t.runtime->Destroy(&t.objectOf('Y')); }, Names{"Z", "X"}, Names{"Z", "X"}},
        {"a canvas destroyed counts until the frame's end",
         [](Canvases& t) { t.runtime->Destroy(&t.at('Y')); }, Names{"Z", "Y", "X"}, Names{"Z", "X"}},
        {"a canvas destroyed immediately", [](Canvases& t) { t.runtime->DestroyImmediate(&t.at('Y')); },
         Names{"Z", "X"}, Names{"Z", "X"}},
        {"a canvas created mid-scene goes on top",
         [](Canvases& t) {
             GameObject* object = RectTransform::CreateObject("CanvasW");
             object->AddComponent<Canvas>();
             t.Box("W", object);
         },
         Names{"W", "Z", "Y", "X"}, Names{"W", "Z", "Y", "X"}},
        {"a nested canvas is part of its parent's tree, its order ignored",
         [](Canvases& t) {
             // As a root, order 9 would put Z first. Under X it is drawn with X's tree, so Y stays
             // on top, and Z comes before X just because it is the later child.
             t.at('Z').sortingOrder = 9;
             t.objectOf('Z').SetParent(&t.objectOf('X'));
         },
         Names{"Y", "Z", "X"}, Names{"Y", "Z", "X"}},
        {"a nested canvas switched off hides its subtree",
         [](Canvases& t) {
             t.objectOf('Z').SetParent(&t.objectOf('X'));
             // Y and X remain: the box of the nested canvas vanishes while its parent's own box
             // can still be hit.
             t.at('Z').set_enabled(false);
         },
         Names{"Y", "X"}, Names{"Y", "X"}},
        {"a canvas added to an object of a tree, switched off, hides it",
         [](Canvases& t) { t.objectOf('X').FindChild("X")->AddComponent<Canvas>()->set_enabled(false); },
         Names{"Z", "Y"}, Names{"Z", "Y"}},
        {"a nested canvas becoming a root takes its own order",
         [](Canvases& t) {
             t.objectOf('Z').SetParent(&t.objectOf('X'));
             // Has no effect while Z is nested. Once the next line makes it a root, -1 puts it
             // below the other two.
             t.at('Z').sortingOrder = -1;
             t.objectOf('Z').SetParent(nullptr);
         },
         Names{"Y", "X", "Z"}, Names{"Y", "X", "Z"}},
        {"a canvas under a switched-off canvas is still nested (no root of its own)",
         [](Canvases& t) {
             t.objectOf('Z').SetParent(&t.objectOf('X'));
             // Y alone is left. Were Z treated as a root because its parent is off, its box would
             // still be hit.
             t.at('X').set_enabled(false);
         },
         Names{"Y"}, Names{"Y"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Gives each case a fresh runtime. The calls stay paired with the framework's: the first
        // TearDown ends the SetUp that ran before the test, and the last SetUp is ended by the
        // TearDown after it.
        TearDown();
        SetUp();
        c.change(*this);
        // Asked before Step, so a change that is noticed only at the next frame would fail here.
        EXPECT_EQ(HitNames(), c.now);
        // Compares order as well as content, so the canvas list has to match the scene query
        // element by element.
        EXPECT_EQ(Canvas::activeCanvases(), runtime->FindObjectsOfType<Canvas>());
        Step();
        EXPECT_EQ(HitNames(), c.afterFrame);
        EXPECT_EQ(Canvas::activeCanvases(), runtime->FindObjectsOfType<Canvas>());
    }
}

// The new canvas must be found while the batch is still open, and closing the batch must not
// change the order or add it twice.
TEST_F(Canvases, ACanvasOfAnOpenBatchCountsBeforeItsAwake) {
    runtime->BeginBatch();
    GameObject* object = RectTransform::CreateObject("CanvasW");
    object->AddComponent<Canvas>();
    Box("W", object);
    EXPECT_EQ(HitNames(), (std::vector<std::string>{"W", "Z", "Y", "X"}));
    EXPECT_EQ(Canvas::activeCanvases(), runtime->FindObjectsOfType<Canvas>());
    runtime->EndBatch();
    EXPECT_EQ(HitNames(), (std::vector<std::string>{"W", "Z", "Y", "X"}));
}

// A press handler that changes the canvases: the other finger of the same frame already sees the change.
class OnPress : public Behaviour, public IPointerDownHandler {
public:
    std::function<void()> action;
    // The action has to be set before a press arrives; calling an empty std::function throws.
    void OnPointerDown(PointerEventData&) override { action(); }
};

// Before each action Y is the top box at the centre, so a second finger working from an outdated
// canvas list would report Y. All four changes take Y off the top, which makes X the expected
// answer.
TEST_F(Canvases, AFingerSeesTheCanvasChangesAnEarlierFingerMadeInTheSameFrame) {
    struct Case {
        const char* name;
        std::function<void(Canvases&)> action;
        const char* secondFingerOver;
    };
    const std::vector<Case> cases{
        {"switched off", [](Canvases& t) { t.at('Y').set_enabled(false); }, "X"},
        {"destroyed", [](Canvases& t) { t.runtime->Destroy(&t.objectOf('Y')); }, "X"},
        {"sent to the back", [](Canvases& t) { t.at('Y').sortingOrder = -1; }, "X"},
        {"raised", [](Canvases& t) { t.at('X').sortingOrder = 1; }, "X"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        TearDown();
        SetUp();
        // Z's box sits apart (where the first finger presses); Y covers X at the centre.
        RectTransform::Of(*objectOf('Z').FindChild("Z"))->set_anchoredPosition({-300.0f, -200.0f});
        // Holding the case by reference is fine because the press is handled in the Step below,
        // within the same pass of the loop.
        objectOf('Z').FindChild("Z")->AddComponent<OnPress>()->action = [this, &c] { c.action(*this); };
        // Z's box was moved by (-300, -200) from (400, 300), which puts it at (100, 100). Finger 0
        // presses it and triggers the action before finger 1 is handled.
        Input::TouchDown(0, {100.0f, 100.0f});
        Input::TouchDown(1, kCentre);
        Step();
        const auto* second = EventSystem::current()->GetPointerData(1);
        ASSERT_NE(second, nullptr);
        // Checked before the name is read, because a finger over nothing has no object to ask.
        ASSERT_NE(second->pointerCurrentRaycast.gameObject.Get(), nullptr);
        EXPECT_EQ(second->pointerCurrentRaycast.gameObject->name(), c.secondFingerOver);
    }
}

}  // namespace canvas_test
