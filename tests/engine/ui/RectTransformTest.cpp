#include <gtest/gtest.h>

#include "engine/render/Camera.h"
#include "engine/scene/Instantiate.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/RectTransformUtility.h"
#include "tests/engine/ui/UiTestSupport.h"

namespace {
using namespace engine;
using ui_test::UiFixture;

void ExpectNear(glm::vec2 actual, glm::vec2 expected, float tolerance = 1e-3f) {
    EXPECT_NEAR(actual.x, expected.x, tolerance);
    EXPECT_NEAR(actual.y, expected.y, tolerance);
}

TEST_F(UiFixture, ScreenPointToLocalPointOnAScaledCanvas) {
    canvas->set_scaleFactor(2.0f);
    auto* root = RectTransform::Of(*canvasObject);
    ExpectNear(root->rect().size(), {400, 300});  // canvas units: pixels / 2
    auto* stick = RectTransform::Of(*Box("Stick", nullptr, {50, 0}, {100, 50}));

    glm::vec2 local{-1.0f};
    ASSERT_TRUE(RectTransformUtility::ScreenPointToLocalPointInRectangle(*stick, {520, 310}, nullptr, local));
    ExpectNear(local, {10, 5});  // the stick's centre is at pixel (400 + 2 x 50, 300)
    EXPECT_TRUE(RectTransformUtility::RectangleContainsScreenPoint(*stick, {599, 349}, nullptr));
    EXPECT_FALSE(RectTransformUtility::RectangleContainsScreenPoint(*stick, {601, 300}, nullptr));

    // A scaler fitting a 400 x 300 layout to the 800 x 600 screen gives the same factor.
    canvas->set_scaleFactor(1.0f);
    auto* scaler = canvasObject->AddComponent<CanvasScaler>();
    scaler->uiScaleMode = CanvasScaler::ScaleMode::ScaleWithScreenSize;
    scaler->referenceResolution = {400, 300};
    canvas->Refresh();
    EXPECT_FLOAT_EQ(canvas->scaleFactor(), 2.0f);
    ASSERT_TRUE(RectTransformUtility::ScreenPointToLocalPointInRectangle(*stick, {520, 310}, nullptr, local));
    ExpectNear(local, {10, 5});
}

TEST_F(UiFixture, ScreenPointToLocalPointThroughTheCanvasCamera) {
    auto* cameraObject = Make("Camera");
    cameraObject->transform().set_position({3, 2, -10});
    auto* camera = cameraObject->AddComponent<Camera>();
    camera->orthographicSize = 5.0f;
    canvas->renderMode = RenderMode::ScreenSpaceCamera;
    canvas->worldCamera = camera;
    canvas->planeDistance = 10.0f;
    canvas->Refresh();
    auto* root = RectTransform::Of(*canvasObject);
    ExpectNear(root->rect().size(), {800, 600});
    EXPECT_NEAR(root->position().z, 0.0f, 1e-4f);
    EXPECT_NEAR(root->lossyScale().x, 10.0f / 600.0f, 1e-6f);  // the view is 10 units high

    auto* knob = RectTransform::Of(*Box("Knob", nullptr, {-300, 0}));
    glm::vec2 local{0.0f};
    ASSERT_TRUE(RectTransformUtility::ScreenPointToLocalPointInRectangle(*knob, {100 + 12, 300 - 6}, camera, local));
    ExpectNear(local, {12, -6});
    // The camera moves: the canvas goes with it before the next conversion.
    cameraObject->transform().set_position({-40, 7, -10});
    ASSERT_TRUE(RectTransformUtility::ScreenPointToLocalPointInRectangle(*knob, {100, 300}, camera, local));
    ExpectNear(local, {0, 0});
}

TEST_F(UiFixture, AnchorsStretchAndLayoutChangesKeepAnchoredPositions) {
    auto* panel = RectTransform::Of(*Box("Panel", nullptr));
    panel->set_anchorMin({0, 0});
    panel->set_anchorMax({1, 1});
    panel->set_sizeDelta({-20, -40});
    panel->set_anchoredPosition({0, 0});
    ExpectNear(panel->rect().size(), {780, 560});

    auto* corner = RectTransform::Of(*Box("Corner", &panel->gameObject()));
    corner->set_anchorMin({1, 1});
    corner->set_anchorMax({1, 1});
    corner->set_pivot({1, 1});
    corner->set_anchoredPosition({-5, -5});
    ExpectNear(corner->worldRect().max(), {790 - 5, 580 - 5});

    // A new screen: the panel stretches, the corner stays pinned to it.
    Screen::SetResolution(1000, 500);
    canvas->Refresh();
    ExpectNear(panel->rect().size(), {980, 460});
    ExpectNear(corner->anchoredPosition(), {-5, -5});
    ExpectNear(corner->worldRect().max(), {990 - 5, 480 - 5});

    // Growing around the pivot through the offsets.
    corner->set_offsetMin(corner->offsetMin() - glm::vec2(10, 0));
    ExpectNear(corner->rect().size(), {110, 100});
    ExpectNear(corner->anchoredPosition(), {-5, -5});
}

// A copy keeps each rectangle's anchors, size and anchored position; under a parent of another size a stretched copy
// takes the new parent's size and its children stay pinned as in the original.
TEST_F(UiFixture, ACopyUnderAnotherParentKeepsAnchoredPositionsAndStretchesToIt) {
    auto* small = RectTransform::Of(*Box("Small", nullptr, {0, 0}, {200, 100}));
    auto* large = RectTransform::Of(*Box("Large", nullptr, {0, 0}, {400, 300}));
    large->set_pivot({0, 0});  // its rectangle starts at its origin: the same local position means another place
    auto* panel = RectTransform::Of(*Box("Panel", &small->gameObject()));
    panel->set_anchorMin({0, 0});
    panel->set_anchorMax({1, 1});
    panel->set_sizeDelta({-20, -10});
    panel->set_anchoredPosition({3, 4});
    auto* corner = RectTransform::Of(*Box("Corner", &panel->gameObject(), {0, 0}, {30, 20}));
    corner->set_anchorMin({1, 1});
    corner->set_anchorMax({1, 1});
    corner->set_pivot({1, 1});
    corner->set_anchoredPosition({-5, -6});

    GameObject* copy = Instantiate(panel->gameObject(), &large->gameObject());
    auto* copied = RectTransform::Of(*copy);
    ASSERT_NE(copy->transform().Find("Corner"), nullptr);
    auto* copiedCorner = RectTransform::Of(copy->transform().Find("Corner")->gameObject());
    ASSERT_NE(copied, nullptr);
    ASSERT_NE(copiedCorner, nullptr);
    ExpectNear(copied->anchoredPosition(), {3, 4});
    ExpectNear(copied->rect().size(), {380, 290});
    ExpectNear(copiedCorner->anchoredPosition(), {-5, -6});
    ExpectNear(copiedCorner->rect().size(), {30, 20});
    ExpectNear(copiedCorner->worldRect().max(), copied->worldRect().max() - glm::vec2(5, 6));
    // The original is untouched.
    ExpectNear(panel->rect().size(), {180, 90});
    ExpectNear(corner->anchoredPosition(), {-5, -6});
}

}  // namespace
