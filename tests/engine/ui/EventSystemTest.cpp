/*
 * Checks how touches on a simulated 800 x 600 screen turn into pointer, click, drag and scroll
 * events on UI objects. The tests build overlapping or nested boxes, queue touches through Input,
 * run frames with Step or Tap, and then compare what recorders, listeners or the scrolled content
 * ended up with. Touches are delivered as frames run, so an expectation has to come after the
 * frames. Positions are in pixels with y pointing up, and a canvas unit is one pixel here.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/ScrollRect.h"
#include "tests/engine/ui/UiTestSupport.h"

namespace {
using namespace engine;
using ui_test::DragRecorder;
using ui_test::PointerRecorder;
using ui_test::UiFixture;

// Middle of the 800 x 600 screen set by UiFixture, and so the centre of a Box placed on the canvas
// without an offset.
constexpr glm::vec2 kCentre{400.0f, 300.0f};

// Two 100 x 100 buttons share the screen's centre, Front inside two nested groups, so the name in
// clicks tells which of them a tap reached.
struct Layered : UiFixture {
    // Canvas / Back (button) and, later and so on top of it, Panel (group) / Inner (group) / Front (button).
    void SetUp() override {
        UiFixture::SetUp();
        // The table test runs SetUp again on the same fixture object, so the clicks of the case
        // before would otherwise remain.
        clicks.clear();
        back = Box("Back", nullptr)->AddComponent<Button>();
        panel = RectTransform::CreateObject("Panel", canvasObject);
        outer = panel->AddComponent<CanvasGroup>();
        auto* innerObject = RectTransform::CreateObject("Inner", panel);
        inner = innerObject->AddComponent<CanvasGroup>();
        front = Box("Front", innerObject)->AddComponent<Button>();
        back->onClick.AddListener([this] { clicks.push_back("Back"); });
        front->onClick.AddListener([this] { clicks.push_back("Front"); });
    }
    Button* back = nullptr;
    Button* front = nullptr;
    GameObject* panel = nullptr;
    CanvasGroup* outer = nullptr;
    CanvasGroup* inner = nullptr;
    std::vector<std::string> clicks;
};

// Each case changes a few flags on a fresh hierarchy and taps the centre. "Back" in the result
// means that the hit passed Front by; an empty result means that Front took the hit without
// clicking and still kept it from Back.
TEST_F(Layered, TopMostTargetThroughNestedCanvasGroups) {
    struct Case {
        const char* name;
        std::function<void(Layered&)> setup;
        std::vector<std::string> clicked;
    };
    const std::vector<Case> cases{
        {"later sibling is on top", [](Layered&) {}, {"Front"}},
        {"a group that lets hits pass", [](Layered& t) { t.outer->blocksRaycasts = false; }, {"Back"}},
        {"an inner group ignoring its parent catches again",
         [](Layered& t) {
             // The outer flag alone would let the tap through to Back, as in the case before. With
             // ignoreParentGroups set, only Inner's own flags count for Front, and those are still
             // at their defaults.
             t.outer->blocksRaycasts = false;
             t.inner->ignoreParentGroups = true;
         },
         {"Front"}},
        {"a non-interactable group still covers what is behind",
         [](Layered& t) { t.outer->interactable = false; }, {}},
        {"an inner group ignoring a non-interactable parent",
         [](Layered& t) {
             t.outer->interactable = false;
             t.inner->ignoreParentGroups = true;
         },
         {"Front"}},
        {"a disabled group has no effect",
         [](Layered& t) {
             t.outer->blocksRaycasts = false;
             // Once the group is disabled its blocksRaycasts of false no longer counts, so Front
             // catches the tap again.
             t.outer->set_enabled(false);
         },
         {"Front"}},
        {"an inactive panel is not hit", [](Layered& t) { t.panel->SetActive(false); }, {"Back"}},
        {"a graphic that is no raycast target",
         [](Layered& t) { t.front->GetComponent<Image>()->raycastTarget = false; }, {"Back"}},
        {"a non-interactable button takes the hit and does nothing",
         [](Layered& t) { t.front->interactable = false; }, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Google Test has already called SetUp once, so each round tears down before it builds;
        // the framework's own TearDown then pairs with the last SetUp.
        TearDown();
        SetUp();
        // Has to follow SetUp, because the case works through pointers that SetUp has just
        // replaced.
        c.setup(*this);
        Tap(kCentre);
        EXPECT_EQ(clicks, c.clicked);
        // A press outside both buttons clicks nothing.
        clicks.clear();
        // The buttons span 350 to 450 in x and 250 to 350 in y.
        Tap({10.0f, 10.0f});
        EXPECT_TRUE(clicks.empty());
    }
}

TEST_F(UiFixture, HigherSortingOrderCanvasIsOnTopWhateverTheHierarchy) {
    std::vector<std::string> clicks;
    Box("Low", nullptr)->AddComponent<Button>()->onClick.AddListener([&] { clicks.push_back("Low"); });
    // A second canvas earlier in the hierarchy but with a higher order.
    auto* topCanvas = RectTransform::CreateObject("Top");
    // First among the root objects, so hierarchy order alone would put this canvas behind the
    // fixture's; only sortingOrder lifts it.
    topCanvas->SetSiblingIndex(0);
    topCanvas->AddComponent<Canvas>()->sortingOrder = 5;
    Box("High", topCanvas)->AddComponent<Button>()->onClick.AddListener([&] { clicks.push_back("High"); });
    Tap(kCentre);
    EXPECT_EQ(clicks, std::vector<std::string>{"High"});
    // The raycast also reports what is covered, topmost first, while the tap above reached only
    // the first hit.
    const auto hits = EventSystem::RaycastAll(kCentre);
    ASSERT_EQ(hits.size(), 2u);
    EXPECT_EQ(hits[0].gameObject->name(), "High");
    EXPECT_EQ(hits[1].gameObject->name(), "Low");
}

TEST_F(UiFixture, PressDragAndReleaseDeliverInOrder) {
    std::vector<std::string> log;
    auto* area = Box("Area", nullptr, {0, 0}, {400, 400});
    auto* drag = area->AddComponent<DragRecorder>();
    drag->label = "area";
    drag->log = &log;
    auto* button = Box("Button", area);
    auto* press = button->AddComponent<PointerRecorder>();
    press->label = "button";
    press->log = &log;

    // Moving less than the drag threshold is still a click.
    Input::TouchDown(0, kCentre);
    // One frame per touch change, so that down, move and up are seen separately.
    Step();
    Input::TouchMove(0, kCentre + glm::vec2(5, 0));
    Step();
    Input::TouchUp(0);
    Step();
    EXPECT_EQ(log, (std::vector<std::string>{"button.Enter", "button.Down", "button.Up", "button.Click",
                                             "button.Exit"}));

    // A drag handler above the pressed object takes over: the press ends without a click.
    log.clear();
    // Positions are absolute: the finger goes to 30 and then 50 pixels right of the start, not 80.
    Input::TouchDown(0, kCentre);
    Input::TouchMove(0, kCentre + glm::vec2(30, 0));
    Input::TouchMove(0, kCentre + glm::vec2(50, 0));
    Input::TouchUp(0);
    Step(4);
    EXPECT_EQ(log, (std::vector<std::string>{"button.Enter", "button.Down", "area.BeginDrag", "button.Up",
                                             "area.Drag", "area.EndDrag", "button.Exit"}));
    // The single Drag in the log carries the whole way from the press, including the part that was
    // needed to pass the threshold.
    EXPECT_EQ(drag->totalDelta, glm::vec2(50, 0));
}

TEST_F(UiFixture, EnterAndExitFollowTheFingerBetweenObjects) {
    std::vector<std::string> log;
    auto record = [&](GameObject* o, const char* label) {
        auto* r = o->AddComponent<PointerRecorder>();
        r->label = label;
        r->log = &log;
    };
    auto* parent = Box("Parent", nullptr, {0, 0}, {400, 200});
    record(parent, "parent");
    record(Box("Left", parent, {-100, 0}), "left");
    record(Box("Right", parent, {100, 0}), "right");

    // Left is centred at x 300 and Right at x 500, both inside Parent, which spans 200 to 600.
    // Enter runs from the inner object outwards, while Down goes to Left alone although Parent has
    // a handler too.
    Input::TouchDown(0, kCentre + glm::vec2(-100, 0));
    Step();
    // Parent holds both boxes, so crossing from one to the other gives it neither an Exit nor an
    // Enter.
    Input::TouchMove(0, kCentre + glm::vec2(100, 0));
    Step();
    Input::TouchMove(0, kCentre + glm::vec2(0, 290));  // off the parent
    Step();
    EXPECT_EQ(log, (std::vector<std::string>{"left.Enter", "parent.Enter", "left.Down", "left.Exit", "right.Enter",
                                             "right.Exit", "parent.Exit"}));
    Input::TouchUp(0);
    Step();
    // Lifted elsewhere: the press ends, no click.
    EXPECT_EQ(log.back(), "left.Up");
}

TEST_F(UiFixture, ScrollRectDragsItsContentWithinTheViewport) {
    auto* view = Box("View", nullptr, {0, 0}, {200, 200});
    auto* scroll = view->AddComponent<ScrollRect>();
    scroll->horizontal = false;
    scroll->movementType = ScrollRect::MovementType::Clamped;
    auto* content = RectTransform::Of(*RectTransform::CreateObject("Content", view));
    // Anchored across the viewport's top edge with the pivot at the top, so anchoredPosition.y is
    // how far the content has been scrolled up. It is 600 high in a 200 high view, which leaves
    // 400 to scroll.
    content->set_anchorMin({0, 1});
    content->set_anchorMax({1, 1});
    content->set_pivot({0.5f, 1});
    content->set_sizeDelta({0, 600});
    content->set_anchoredPosition({0, 0});
    scroll->content = content;
    std::vector<glm::vec2> changes;
    scroll->onValueChanged.AddListener([&](glm::vec2 p) { changes.push_back(p); });
    EXPECT_FLOAT_EQ(scroll->verticalNormalizedPosition(), 1.0f);  // top shown

    Input::TouchDown(0, kCentre);
    Input::TouchMove(0, kCentre + glm::vec2(30, 150));
    Input::TouchUp(0);
    Step(3);
    EXPECT_EQ(content->anchoredPosition(), glm::vec2(0, 150));  // vertical only
    // The normalized position counts down from 1 at the top: 1 - 150 / 400 = 0.625.
    EXPECT_FLOAT_EQ(scroll->verticalNormalizedPosition(), 0.625f);
    EXPECT_FALSE(changes.empty());

    // Dragged far beyond the end, the content stops with its bottom at the viewport's.
    Input::TouchDown(0, kCentre);
    // The finger ends far above the screen, yet the drag goes on; 150 + 1000 is clamped to the 400
    // that can be scrolled.
    Input::TouchMove(0, kCentre + glm::vec2(0, 1000));
    Input::TouchUp(0);
    Step(3);
    EXPECT_EQ(content->anchoredPosition(), glm::vec2(0, 400));
    EXPECT_FLOAT_EQ(scroll->verticalNormalizedPosition(), 0.0f);
}

}  // namespace
