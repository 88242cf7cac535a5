/*
 * The tests cover containers that group slot icons, show the mean of their fills, and open either
 * a view or a lone icon. The groups sit under one `CanvasGroup`, which is hidden while a view is
 * open and shown again when the views close. A static list of live containers lets one call switch
 * the views of them all. `MakeGroup` builds the objects, and `Step()` runs before a filled group
 * is opened or its fill is read.
 */
#include "menu/store/IconProgressContainer.h"

#include <gtest/gtest.h>

#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "menu/store/IconProgress.h"
#include "tests/menu/store/StoreFixture.h"

namespace store_test {
namespace {

using UI::IconProgressContainer;

class IconProgressContainerTest : public StoreFixture {
public:
    void SetUp() override {
        StoreFixture::SetUp();
        group = Make("Groups", screen)->AddComponent<engine::CanvasGroup>();
    }
    // Pointers into one built group. `buttons` has the same order as the slots given to
    // `MakeGroup`.
    struct Group {
        IconProgressContainer* container;
        engine::Image* fill;
        std::vector<engine::Button*> buttons;
    };
    /// A group of icons for `slots`, each filled by 4 levels.
    Group MakeGroup(const char* name, std::vector<AirplaneTagName> slots) {
        // The parent is the object with the `CanvasGroup`. The container gets no other link to it
        // here.
        auto* object = Make(name, &group->gameObject());
        object->SetActive(false);
        // This `fillAmount` is a direct child of the group and shows the mean. Each icon below has
        // its own child of the same name for its slot.
        Group made{object->AddComponent<IconProgressContainer>(),
                   Make("fillAmount", object)->AddComponent<engine::Image>(), {}};
        made.container->container = engine::MakeRef(Make("View", object));
        for (auto tag : slots) {
            auto* iconObject = Make(::Settings::EnumName(tag), object);
            auto* icon = iconObject->AddComponent<UI::IconProgress>();
            icon->componentValue = tag;
            icon->totalUpdatesCount = 4;
            Make("fillAmount", iconObject)->AddComponent<engine::Image>();
            made.buttons.push_back(iconObject->AddComponent<engine::Button>());
            made.container->iconsProgress.emplace_back(icon);
        }
        // Activated last, when the icons, their images and the view are all in place.
        object->SetActive(true);
        return made;
    }
    bool GroupShown() const { return group->alpha == 1.0f && group->interactable && group->blocksRaycasts; }
    // Not simply the opposite of `GroupShown()`: a mixed state, such as visible but not clickable,
    // fails both.
    bool GroupHidden() const { return group->alpha == 0.0f && !group->interactable && !group->blocksRaycasts; }

    engine::CanvasGroup* group = nullptr;
};

TEST_F(IconProgressContainerTest, FillIsTheMeanOfItsIconsAndFollowsTheirSlots) {
    Own(AirplaneTagName::Engine0, 2);
    Own(AirplaneTagName::WingLeft, 1);
    auto wings = MakeGroup("Parts", {AirplaneTagName::Engine0, AirplaneTagName::WingLeft});
    Step();
    // Engine0 is at 2 of 4 and WingLeft at 1 of 4, so the mean is 0.375.
    EXPECT_FLOAT_EQ(wings.fill->fillAmount(), (0.5f + 0.25f) / 2);
    auto* engineIcon = wings.container->iconsProgress[0].Get();
    EXPECT_FLOAT_EQ(engineIcon->gameObject().FindChild("fillAmount")->GetComponent<engine::Image>()->fillAmount(), 0.5f);

    Own(AirplaneTagName::Engine0, 4);
    uac->OnSetComponent(Key(AirplaneTagName::Engine0));
    // With Engine0 at 4 of 4 the mean becomes 0.625. The change event alone updates it, without
    // another `Step()`.
    EXPECT_FLOAT_EQ(wings.fill->fillAmount(), (1.0f + 0.25f) / 2);
}

TEST_F(IconProgressContainerTest, AGroupOfOneOpensItsIconForwardOnly) {
    auto single = MakeGroup("Engine", {AirplaneTagName::Engine0});
    Step();
    int clicks = 0;
    single.buttons[0]->onClick.AddListener([&] { ++clicks; });
    // Going back must not press the icon's button, or the user would be sent forward again at
    // once.
    single.container->Open(static_cast<int>(Menu::NavigationType::Back));
    EXPECT_EQ(clicks, 0);
    single.container->Open(static_cast<int>(Menu::NavigationType::Forward));
    EXPECT_EQ(clicks, 1);
    EXPECT_TRUE(GroupShown()) << "a group of one skips its own view";
}

TEST_F(IconProgressContainerTest, AGroupOfSeveralShowsOnlyItsViewAndTheHangarClosesThemAll) {
    auto parts = MakeGroup("Parts", {AirplaneTagName::Engine0, AirplaneTagName::WingLeft});
    auto wings = MakeGroup("Wings", {AirplaneTagName::WingLeft, AirplaneTagName::WingRight});
    Step();
    parts.container->Open(static_cast<int>(Menu::NavigationType::Forward));
    EXPECT_TRUE(parts.container->container.Get()->activeSelf());
    EXPECT_FALSE(wings.container->container.Get()->activeSelf());
    // The group that holds the icons gives way to the opened view.
    EXPECT_TRUE(GroupHidden());

    IconProgressContainer::SetContainersState(false);
    EXPECT_FALSE(parts.container->container.Get()->activeSelf());
    EXPECT_FALSE(wings.container->container.Get()->activeSelf());
    EXPECT_TRUE(GroupShown());

    // The second argument is the exception: the other views take the given state, while this
    // container's view ends up closed.
    IconProgressContainer::SetContainersState(true, wings.container);
    EXPECT_TRUE(parts.container->container.Get()->activeSelf());
    EXPECT_FALSE(wings.container->container.Get()->activeSelf());
    EXPECT_TRUE(GroupHidden());
}

TEST_F(IconProgressContainerTest, InstancesFollowCreationAndDestructionAndAnEmptyGroupRefuses) {
    IconProgressContainer::SetContainersState(false);  // no group: nothing
    auto first = MakeGroup("First", {AirplaneTagName::Engine0});
    auto second = MakeGroup("Second", {AirplaneTagName::WingLeft});
    // The list keeps the order of creation.
    EXPECT_EQ(IconProgressContainer::Instances(),
              (std::vector<IconProgressContainer*>{first.container, second.container}));
    runtime->Destroy(&first.container->gameObject());
    // The destroyed container is expected to be gone from the list only after this step.
    Step();
    EXPECT_EQ(IconProgressContainer::Instances(), (std::vector<IconProgressContainer*>{second.container}));

    auto empty = MakeGroup("Empty", {});
    // Without icons there is nothing to open and no mean to take, so both calls throw the same
    // text.
    EXPECT_EQ(ErrorOf([&] { empty.container->Open(0); }), "No items to select!");
    EXPECT_EQ(ErrorOf([&] { empty.container->SetProgress(); }), "No items to select!");
}

}  // namespace
}  // namespace store_test
