/*
 * Checks how SetContent moves a set of objects into a scroll list. It parents them to the content,
 * resets their scale and anchors, stacks them from the top with a fixed height and gap, sizes the
 * content and discards what was there before. The fixture's list has a 300 x 200 viewport, items
 * 30 high and gaps of 10; the test items start outside it at 50 x 50.
 */
#include "menu/developer/ScrollViewControl.h"

#include <gtest/gtest.h>

#include <vector>

#include "tests/menu/developer/DeveloperFixture.h"

namespace {
using Menu::UI::Panels::Developer::ScrollViewControl;

class ScrollViewControlTest : public menu_testing::DeveloperFixture {
public:
    void SetUp() override {
        DeveloperFixture::SetUp();
        root = MakeUi("Root", nullptr, {800, 600});
        MakeList(list, root, 30, 10);
    }
    std::vector<engine::Ref<engine::GameObject>> Items(int count) {
        std::vector<engine::Ref<engine::GameObject>> items;
        for (int i = 0; i < count; ++i) items.emplace_back(MakeUi("Item" + std::to_string(i), root, {50, 50}));
        return items;
    }
    float ContainerHeight() const { return list.contentContainer->rect().height; }

    engine::GameObject* root = nullptr;
    ScrollViewControl list;
};

TEST_F(ScrollViewControlTest, ElementsStackFromTheTopAcrossTheFullWidth) {
    auto items = Items(3);
    std::vector<int> called;
    // A doubled scale on one item shows that SetContent puts it back to 1.
    items[1]->transform().set_localScale({2, 2, 1});
    // The callback gets an element together with its index in the given list, once per item and in
    // order.
    list.SetContent(items, [&](engine::RectTransform& element, int index) {
        EXPECT_EQ(&element.gameObject(), items[static_cast<std::size_t>(index)].Get());
        called.push_back(index);
    });
    EXPECT_EQ(called, (std::vector<int>{0, 1, 2}));
    const float expectedY[] = {-25.0f, -65.0f, -105.0f};  // -((i + 0.5) * 30 + (i + 1) * 10)
    for (int i = 0; i < 3; ++i) {
        SCOPED_TRACE(i);
        auto* rect = engine::RectTransform::Of(*items[static_cast<std::size_t>(i)].Get());
        EXPECT_EQ(rect->parentRect(), list.contentContainer.Get());
        EXPECT_EQ(rect->localScale(), glm::vec3(1, 1, 1));
        EXPECT_EQ(rect->anchorMin(), glm::vec2(0, 1));
        EXPECT_EQ(rect->anchorMax(), glm::vec2(1, 1));
        EXPECT_EQ(rect->pivot(), glm::vec2(0.5f, 0.5f));
        EXPECT_FLOAT_EQ(rect->rect().height, 30.0f);
        EXPECT_FLOAT_EQ(rect->rect().width, 300.0f);
        EXPECT_FLOAT_EQ(rect->anchoredPosition().x, 0.0f);
        EXPECT_FLOAT_EQ(rect->anchoredPosition().y, expectedY[i]);
    }
}

TEST_F(ScrollViewControlTest, TheContainerIsAtLeastAsTallAsItsParent) {
    struct Case {
        int count;
        float height;
    };
    // The height is count * (30 + 10), but not less than the viewport's 200: 2 items need 80 and
    // get 200, 5 reach 200 exactly, and 6 give 240.
    for (const Case c : {Case{2, 200.0f}, Case{5, 200.0f}, Case{6, 240.0f}, Case{0, 200.0f}}) {
        SCOPED_TRACE(c.count);
        list.SetContent(Items(c.count));
        EXPECT_FLOAT_EQ(ContainerHeight(), c.height);
    }
}

TEST_F(ScrollViewControlTest, NewContentReplacesTheOldAtTheEndOfTheFrame) {
    auto first = Items(2);
    list.SetContent(first);
    Step();
    auto second = Items(1);
    list.SetContent(second);
    // The replaced items are destroyed by the end of this frame, so their references are checked
    // after it.
    Step();
    EXPECT_FALSE(first[0].Get());
    EXPECT_FALSE(first[1].Get());
    ASSERT_TRUE(second[0].Get());
    EXPECT_EQ(list.contentContainer->childCount(), 1u);
    // -25 is the top slot, so the replaced items take up no room.
    EXPECT_FLOAT_EQ(engine::RectTransform::Of(*second[0].Get())->anchoredPosition().y, -25.0f);
}

}  // namespace
