/*
 * Checks how often the hangar advertises a shop section and which one it picks. OpenSection is
 * called once per simulated opening; the group's alpha tells whether an advert is up, and the
 * returned section has to match the object on display. The random generator is seeded in both
 * drawing tests, so their runs repeat.
 */
#include "menu/hangar/ShopAttractionController.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "engine/platform/Random.h"
#include "tests/menu/modes/ModesFixture.h"

namespace {
using Menu::UI::ShopSection;
using Menu::UI::Hangar::ShopAttractionController;

class ShopAttractionControllerTest : public menu_testing::ModesFixture {
public:
    void MakeAdvert(const std::vector<ShopSection>& sections) {
        Use({});
        auto* object = Make("Advert");
        // Kept inactive until the list is filled, because an empty list is an error on activation.
        object->SetActive(false);
        advert = object->AddComponent<ShopAttractionController>();
        group = object->AddComponent<engine::CanvasGroup>();
        advert->canvasGroup = group;
        for (auto section : sections) {
            // `objects` and `attractObjects` are filled in step, so one index finds an object and
            // its section in both.
            auto* shown = Make("Attract" + std::to_string(static_cast<int>(section)), object);
            objects.push_back(shown);
            advert->attractObjects.push_back({section, engine::Ref<engine::GameObject>(shown)});
        }
        object->SetActive(true);
    }
    int ActiveObjects() const {
        int active = 0;
        for (auto* object : objects) active += object->activeSelf() ? 1 : 0;
        return active;
    }

    ShopAttractionController* advert = nullptr;
    engine::CanvasGroup* group = nullptr;
    std::vector<engine::GameObject*> objects;
};

TEST_F(ShopAttractionControllerTest, NeverTheFirstTwoOpeningsNorTheTwoAfterEachAdvert) {
    MakeAdvert({ShopSection::Money, ShopSection::Boosters, ShopSection::Fun});
    engine::Random::InitState(7);
    // Counts openings since the last advert, the current one included: an advert at 3 means two
    // openings without one came before it.
    int sinceAdvert = 0;
    int adverts = 0;
    for (int opening = 1; opening <= 200; ++opening) {
        const auto section = advert->OpenSection();
        ++sinceAdvert;
        const bool shown = group->alpha == 1.0f;
        SCOPED_TRACE(opening);
        if (!shown) {
            EXPECT_EQ(section, ShopSection::Best);
            EXPECT_FALSE(group->interactable);
            EXPECT_FALSE(group->blocksRaycasts);
            EXPECT_LT(sinceAdvert, 12) << "an advert is due by the twelfth opening";
            continue;
        }
        ++adverts;
        EXPECT_GE(sinceAdvert, 3);
        EXPECT_TRUE(group->interactable);
        EXPECT_TRUE(group->blocksRaycasts);
        ASSERT_EQ(ActiveObjects(), 1);
        for (std::size_t i = 0; i < objects.size(); ++i) {
            if (objects[i]->activeSelf()) {
                EXPECT_EQ(section, advert->attractObjects[i].key);
            }
        }
        sinceAdvert = 0;
    }
    // With an advert due by the twelfth opening at the latest, 200 openings hold at least 16,
    // since 16 x 12 = 192.
    EXPECT_GT(adverts, 15);
}

TEST_F(ShopAttractionControllerTest, EverySectionIsDrawn) {
    MakeAdvert({ShopSection::Money, ShopSection::Modes, ShopSection::Boosters});
    engine::Random::InitState(3);
    // Indexed by the section's enum value. The three advertised sections fall on 1 to 3, so index
    // 0 has to stay at zero.
    std::vector<int> seen(5, 0);
    for (int opening = 0; opening < 600; ++opening) {
        const auto section = advert->OpenSection();
        if (group->alpha == 1.0f) ++seen[static_cast<std::size_t>(section)];
    }
    EXPECT_EQ(seen[0], 0);
    EXPECT_GT(seen[1], 0);
    EXPECT_GT(seen[2], 0);
    EXPECT_GT(seen[3], 0);
}

TEST_F(ShopAttractionControllerTest, NothingToAdvertiseIsAnErrorAtStartNamingTheObject) {
    Use({});
    auto* object = Make("EmptyAdvert");
    object->SetActive(false);
    object->AddComponent<ShopAttractionController>();
    // Makes the exception raised during activation come out of SetActive, where the test can catch
    // it.
    runtime->SetExceptionsFatal(true);
    try {
        object->SetActive(true);
        FAIL() << "no error";
    } catch (const std::runtime_error& error) {
        EXPECT_NE(std::string(error.what()).find("EmptyAdvert"), std::string::npos) << error.what();
    }
}

}  // namespace
