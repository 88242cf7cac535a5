/*
 * Checks the rectangle helpers on an "Item" placed inside a 400 by 300 "Content" parent. Each test
 * puts the item into a known state through the engine's own setters or SetPivotAndAnchors, calls
 * one helper, then reads back both what should have changed and what should have stayed. Resizing
 * is also checked in world space, because equal anchored values alone would not show that the
 * pivot point stood still.
 */
#include "foundation/common/RectTransformExtensions.h"

#include <gtest/gtest.h>

#include "tests/support/EngineFixture.h"

namespace {

namespace Rx = Common::RectTransformExtensions;

class RectTransformExtensionsTest : public testing_support::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        auto* parentObject = engine::RectTransform::CreateObject("Content");
        parent = engine::RectTransform::Of(*parentObject);
        parent->set_sizeDelta({400.0f, 300.0f});
        rect = engine::RectTransform::Of(*engine::RectTransform::CreateObject("Item", parentObject));
    }
    // Allows a difference of 0.001 on each axis, since sizes derived from anchor fractions are
    // subject to float rounding.
    static void ExpectVec(const glm::vec2& actual, const glm::vec2& expected) {
        EXPECT_NEAR(actual.x, expected.x, 1e-3f);
        EXPECT_NEAR(actual.y, expected.y, 1e-3f);
    }

    engine::RectTransform* parent = nullptr;
    engine::RectTransform* rect = nullptr;
};

TEST_F(RectTransformExtensionsTest, SetSizeGrowsAroundThePivot) {
    struct Case {
        const char* name;
        glm::vec2 anchorMin, anchorMax, pivot;
    };
    // In the stretched case the anchors span 400 by (0.8 - 0.2) * 300 = 180 of the parent, so the
    // helper has to allow for that span to arrive at 150 by 60.
    const Case cases[] = {
        {"pinned, centred pivot", {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}},
        {"pinned, corner pivot", {0.5f, 0.5f}, {0.5f, 0.5f}, {0.0f, 1.0f}},
        {"stretched, uneven pivot", {0.0f, 0.2f}, {1.0f, 0.8f}, {0.25f, 0.75f}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Rx::SetPivotAndAnchors(*rect, c.pivot, c.anchorMin, c.anchorMax);
        rect->set_anchoredPosition({10.0f, -20.0f});
        const auto before = rect->GetWorldCorners();
        const glm::vec2 oldSize = rect->rect().size();
        // Corner 0 serves as the minimum corner, and the pivot lies at its fraction of the size
        // from there. This must be measured before the resize, as the old size is lost afterwards.
        const glm::vec2 pivotWorld = glm::vec2(before[0]) + oldSize * c.pivot;

        Rx::SetSize(*rect, {150.0f, 60.0f});
        ExpectVec(rect->rect().size(), {150.0f, 60.0f});
        ExpectVec(rect->anchoredPosition(), {10.0f, -20.0f});
        ExpectVec(rect->anchorMin(), c.anchorMin);
        ExpectVec(rect->anchorMax(), c.anchorMax);
        const auto after = rect->GetWorldCorners();
        // The same point worked out from the new size: pivot (0.25, 0.75) lies 37.5 across and 45
        // up from the new corner.
        ExpectVec(glm::vec2(after[0]) + glm::vec2(150.0f, 60.0f) * c.pivot, pivotWorld);
    }
}

TEST_F(RectTransformExtensionsTest, SetWidthAndHeightKeepTheOtherDimension) {
    // Here sizeDelta is the size itself, so 80 by 40 is the starting size from which each call may
    // change one dimension.
    rect->set_sizeDelta({80.0f, 40.0f});
    Rx::SetWidth(*rect, 120.0f);
    ExpectVec(rect->rect().size(), {120.0f, 40.0f});
    Rx::SetHeight(*rect, 10.0f);
    ExpectVec(rect->rect().size(), {120.0f, 10.0f});
}

TEST_F(RectTransformExtensionsTest, SetPivotAndAnchorsSetsAllThree) {
    Rx::SetPivotAndAnchors(*rect, {0.0f, 1.0f}, {0.1f, 0.2f}, {0.9f, 0.8f});
    ExpectVec(rect->pivot(), {0.0f, 1.0f});
    ExpectVec(rect->anchorMin(), {0.1f, 0.2f});
    ExpectVec(rect->anchorMax(), {0.9f, 0.8f});
}

TEST_F(RectTransformExtensionsTest, SetAnchorPositionChangesOneAxisAndIgnoresOthers) {
    const glm::vec3 start(5.0f, 6.0f, 7.0f);
    struct Case {
        int axis;
        glm::vec3 expected;
    };
    // Axes 0, 1 and 2 pick x, y and z. Any other number, shown by 3 and -1, leaves the position as
    // it was.
    const Case cases[] = {{0, {9.0f, 6.0f, 7.0f}},
                          {1, {5.0f, 9.0f, 7.0f}},
                          {2, {5.0f, 6.0f, 9.0f}},
                          {3, start},
                          {-1, start}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.axis);
        // Puts all three components back, so the change made by the previous case does not carry
        // over.
        rect->set_anchoredPosition3D(start);
        Rx::SetAnchorPosition(*rect, c.axis, 9.0f);
        const glm::vec3 position = rect->anchoredPosition3D();
        EXPECT_FLOAT_EQ(position.x, c.expected.x);
        EXPECT_FLOAT_EQ(position.y, c.expected.y);
        EXPECT_FLOAT_EQ(position.z, c.expected.z);
    }
}

}  // namespace
