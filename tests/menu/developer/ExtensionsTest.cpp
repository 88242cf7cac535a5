/*
 * Checks the toggles generated into a scroll list, both from an enum's members and from a list of
 * given names. The fixture builds one list with items 40 high and gaps of 5. GenerateToggles
 * copies the inactive template once per name, names, labels and activates the copy, and lays it
 * out in the content. The tests follow the returned references to the objects in the list.
 */
#include "menu/developer/Extensions.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/platform/Log.h"
#include "engine/ui/Text.h"
#include "tests/menu/developer/DeveloperFixture.h"

namespace {
namespace Developer = Menu::UI::Panels::Developer;

class DeveloperExtensionsTest : public menu_testing::DeveloperFixture {
public:
    void SetUp() override {
        DeveloperFixture::SetUp();
        root = MakeUi("Root", nullptr, {800, 600});
        MakeList(list, root, 40, 5);
    }
    static engine::RectTransform& Child(const engine::Ref<engine::Toggle>& toggle, const char* name) {
        return *engine::RectTransform::Of(*toggle->gameObject().FindChild(name));
    }
    engine::GameObject* root = nullptr;
    Developer::ScrollViewControl list;
};

TEST_F(DeveloperExtensionsTest, OneNamedSwitchedOnToggleEachMemberLaidOutInTheList) {
    const auto toggles = Developer::Extensions::GenerateToggles<Game::Params::GameModifierTypes>(list);
    const std::vector<std::string> names{"Gravitation", "JetFighter", "Skin", "AmmoInfinity", "NuclearBombs",
                                         "NotSaveRecord"};
    ASSERT_EQ(toggles.size(), names.size());
    for (std::size_t i = 0; i < names.size(); ++i) {
        SCOPED_TRACE(names[i]);
        ASSERT_TRUE(toggles[i].Get());
        auto& item = toggles[i]->gameObject();
        EXPECT_EQ(item.name(), "Toggle: " + names[i]);
        EXPECT_TRUE(item.activeSelf());
        EXPECT_EQ(Child(toggles[i], "Label").gameObject().GetComponent<engine::Text>()->text, names[i]);
        auto& element = *engine::RectTransform::Of(item);
        EXPECT_EQ(element.parentRect(), list.contentContainer.Get());
        // The position is the item's centre, measured down from the top: item 0 is at -(20 + 5) =
        // -25 and item 1 at -(60 + 10) = -70.
        EXPECT_FLOAT_EQ(element.anchoredPosition().y, -((i + 0.5f) * 40.0f + (i + 1.0f) * 5.0f));
        auto& background = Child(toggles[i], "Background");
        // The template's 20 x 20 background is resized to a square as high as the item.
        EXPECT_EQ(background.rect().size(), glm::vec2(40.0f, 40.0f));
        EXPECT_EQ(background.anchoredPosition(), glm::vec2(20.0f, -20.0f));
        EXPECT_FLOAT_EQ(Child(toggles[i], "Label").rect().width, 300.0f - 60.0f);
    }
    // Six items and six gaps make 6 * 40 + 6 * 5 = 270, more than the viewport's 200.
    EXPECT_FLOAT_EQ(list.contentContainer->rect().height, 270.0f);
    // The template itself stays where it was, switched off.
    EXPECT_FALSE(list.itemTemplate->activeSelf());
}

TEST_F(DeveloperExtensionsTest, TogglesSurviveTheClearingOfTheContainerTheyGoInto) {
    // An earlier child gives the generation something to clear. Step lets that removal finish,
    // after which just the two new toggles may be left.
    auto* old = MakeUi("Old", nullptr);
    old->transform().SetParent(list.contentContainer.Get(), false);
    const auto toggles = Developer::Extensions::GenerateToggles(list, {"A", "B"});
    Step();
    EXPECT_EQ(list.contentContainer->childCount(), 2u);
    for (const auto& toggle : toggles) EXPECT_TRUE(toggle.Get());
}

TEST_F(DeveloperExtensionsTest, NoTemplateIsAnErrorAndNoToggles) {
    // Without a template there is nothing to copy, so the result is empty and the log names the
    // missing field.
    list.itemTemplate = {};
    EXPECT_TRUE(Developer::Extensions::GenerateToggles(list, {"A"}).empty());
    EXPECT_TRUE(log->Contains(engine::LogType::Error, "no itemTemplate"));
}

}  // namespace
