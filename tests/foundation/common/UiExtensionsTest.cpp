/*
 * Checks two helpers: Set, which writes a list of mixed values into a CanvasGroup, and ByID, which
 * finds a touch by its finger. Group() hands each Set test a group with known start values, so an
 * expectation can tell a written field from an untouched one. The touch test works on a plain
 * vector and needs no fixture.
 */
#include "foundation/common/UiExtensions.h"

#include <gtest/gtest.h>

#include <vector>

#include "tests/support/EngineFixture.h"

namespace {

using namespace Common::Extensions;

class UiExtensionsTest : public testing_support::EngineFixture {
protected:
    engine::CanvasGroup& Group() {
        auto& group = *Make("Panel")->AddComponent<engine::CanvasGroup>();
        group.alpha = 1.0f;
        group.interactable = false;
        group.blocksRaycasts = true;
        return group;
    }
};

TEST_F(UiExtensionsTest, ValuesSetTheGroupByKindAndPosition) {
    auto& group = Group();
    Set(group, {0.5f, true, false});
    EXPECT_FLOAT_EQ(group.alpha, 0.5f);
    EXPECT_TRUE(group.interactable);
    EXPECT_FALSE(group.blocksRaycasts);
}

TEST_F(UiExtensionsTest, ABoolOutsidePositionOneSetsOnlyPointerBlocking) {
    auto& group = Group();
    // The bool sits at index 0, not 1, so it goes to blocksRaycasts and leaves interactable alone.
    Set(group, {false});
    EXPECT_FLOAT_EQ(group.alpha, 1.0f);
    EXPECT_FALSE(group.interactable);
    EXPECT_FALSE(group.blocksRaycasts);

    // A monostate fills a position without writing: index 1 sets interactable, index 3 turns
    // blocksRaycasts back on.
    Set(group, {std::monostate{}, true, std::monostate{}, true});
    EXPECT_FLOAT_EQ(group.alpha, 1.0f);
    EXPECT_TRUE(group.interactable);
    EXPECT_TRUE(group.blocksRaycasts);

    Set(group, {0.25f, 0.75f});  // a float anywhere is the alpha; the last one wins
    EXPECT_FLOAT_EQ(group.alpha, 0.75f);
    EXPECT_TRUE(group.interactable);

    Set(group, {});
    EXPECT_FLOAT_EQ(group.alpha, 0.75f);
}

TEST(TouchById, FindsTheFirstTouchOfTheFinger) {
    std::vector<engine::Touch> touches(3);
    touches[0].fingerId = 4;
    touches[1].fingerId = 2;
    touches[1].position = {10, 20};
    touches[2].fingerId = 2;
    touches[2].position = {30, 40};
    EXPECT_EQ(ByID(touches, 2).position, glm::vec2(10, 20));
    EXPECT_EQ(ByID(touches, 4).fingerId, 4);
    try {
        ByID(touches, 7);
        ADD_FAILURE();
    } catch (const std::out_of_range& e) {
        EXPECT_STREQ(e.what(), "Can't find touch with ID [7]");
    }
    // An empty list throws even for ID 0, rather than returning a default touch.
    EXPECT_THROW(ByID({}, 0), std::out_of_range);
}

}  // namespace
