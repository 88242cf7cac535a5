/*
 * Checks that the menu's links pick a community page by interface language and route a star rating
 * either to the store or to a panel. The community button is chosen when the links object is
 * enabled, whereas the page is opened by a later call. Opened addresses are read back from the
 * application's list, so the tests can compare them with the fields of the component.
 */
#include "menu/shell/Links.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/platform/Application.h"
#include "tests/support/EngineFixture.h"

namespace {

class LinksTest : public testing_support::EngineFixture {
public:
    void SetUp() override {
        EngineFixture::SetUp();
        object = Make("Links");
        // The component is added to an inactive object so that its enable step does not run before
        // the panel fields are filled.
        object->SetActive(false);
        links = object->AddComponent<Menu::Links>();
        vk = Panel("VK", false, links->VK);
        facebook = Panel("Facebook", false, links->Facebook);
        bad = Panel("Bad", false, links->BadRatePanel);
        ask = Panel("Ask", true, links->RateAskPanel);
    }
    engine::GameObject* Panel(const char* name, bool active, engine::Ref<engine::GameObject>& field) {
        auto* panel = Make(name);
        panel->SetActive(active);
        // The component's field and the fixture's pointer refer to the same panel, so tests can
        // watch what the component does to it.
        field = engine::MakeRef(panel);
        return panel;
    }

    engine::GameObject* object = nullptr;
    Menu::Links* links = nullptr;
    engine::GameObject *vk = nullptr, *facebook = nullptr, *bad = nullptr, *ask = nullptr;
};

TEST_F(LinksTest, TheInterfaceLanguageChoosesTheCommunityButtonAndPage) {
    struct Case {
        const char* language;
        bool vkShown;
        std::string page;
    };
    for (const auto& c : {Case{"Russian", true, links->vkUrl}, Case{"English", false, links->facebookUrl}}) {
        SCOPED_TRACE(c.language);
        vk->SetActive(false);
        facebook->SetActive(false);
        engine::Application::SetLanguage(c.language);
        // Switching off and on repeats the enable step, which is where the new language takes
        // effect.
        object->SetActive(false);
        object->SetActive(true);
        EXPECT_EQ(vk->activeSelf(), c.vkShown);
        EXPECT_EQ(facebook->activeSelf(), !c.vkShown);
        links->JoinVKFacebook();
        EXPECT_EQ(engine::Application::OpenedUrls().back(), c.page);
    }
}

TEST_F(LinksTest, MoreThanThreeStarsOpensTheStoreElseTheBadRatePanel) {
    // Three is the highest rating that still leads to the bad-rate panel, and four is the lowest
    // that opens the store.
    links->RateStars(3);
    EXPECT_TRUE(bad->activeSelf());
    EXPECT_FALSE(ask->activeSelf());
    EXPECT_TRUE(engine::Application::OpenedUrls().empty());
    links->RateStars(4);
    EXPECT_EQ(engine::Application::OpenedUrls(), std::vector<std::string>{links->storeUrl});

    links->BadRatePanel = {};
    links->RateAskPanel = {};
    links->RateStars(1);  // missing panels are tolerated
}

}  // namespace
