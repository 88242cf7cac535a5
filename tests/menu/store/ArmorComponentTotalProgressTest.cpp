/*
 * The tests drive components that show the total progress of several slots: the sum of the slots'
 * levels divided by the slot count times `totalUpdatesCount`, given out as a text, an icon fill or
 * achievement progress. `MakeTotal` hands back an inactive object with three armor slots of 4
 * levels. A test adjusts it, activates it and calls `Step()` before it checks the result. Where
 * unlocks matter, `StartAchievements` runs first, and `unlocks` collects the reported keys in
 * order.
 */
#include "menu/store/ArmorComponentTotalProgress.h"

#include <gtest/gtest.h>

#include "engine/ui/Text.h"
#include "foundation/common/AchievementsData.h"
#include "services/achievements/AchievementsManager.h"
#include "tests/menu/store/StoreFixture.h"

namespace store_test {
namespace {

using AchievementTypes = ::Settings::Game::Models::AchievementTypes;

class ArmorComponentTotalProgressTest : public StoreFixture {
public:
    // Makes one achievement per bound, with levels counted from 1 and keys `armor_1`, `armor_2`
    // and so on. The data is assigned before `Initialize()`, and the listener is connected before
    // a test activates its total.
    void StartAchievements(std::vector<int> bounds = {25, 50, 100}) {
        auto data = std::make_shared<Data::AchievementsData>();
        for (int level = 1; level <= static_cast<int>(bounds.size()); ++level)
            data->floorAchievements.push_back(
                {AchievementTypes::BetterSafeThanSorry, level, bounds[static_cast<std::size_t>(level - 1)],
                 "armor_" + std::to_string(level)});
        auto* manager = Make("Achievements")->AddComponent<Services::Achievements::AchievementsManager>();
        manager->achievementsData = engine::AssetRef<Data::AchievementsData>("AchievementsData", data);
        manager->Initialize();
        manager->onAchievementUnlocked.Connect(
            [this](::Settings::Game::Models::BaseAchievement& entry) { unlocks.push_back(entry.GpgsKey()); });
    }
    template <typename T>
    T* MakeTotal(const char* name) {
        auto* object = Make(name, screen);
        // Stays inactive so that a test can still add children or replace the slots and the level
        // count before activation.
        object->SetActive(false);
        auto* total = object->AddComponent<T>();
        total->componentValues = {AirplaneTagName::Armor1, AirplaneTagName::Armor2, AirplaneTagName::Armor3};
        total->totalUpdatesCount = 4;
        return total;
    }
    std::vector<std::string> unlocks;
};

// Levels 4, 2 and 0 add up to 6 of 3 x 4 = 12, which is 0.5. That reaches the bounds 25 and 50 but
// not 100, hence two unlocks.
TEST_F(ArmorComponentTotalProgressTest, ThreePlatesAtFourTwoAndZeroAreHalfWay) {
    StartAchievements();
    Own(AirplaneTagName::Armor1, 4);
    Own(AirplaneTagName::Armor2, 2);
    auto* text = MakeTotal<UI::ArmorTextTotalProgress>("Text");
    auto* label = text->gameObject().AddComponent<engine::Text>();
    auto* icon = MakeTotal<UI::ArmorIconTotalProgress>("Icon");
    // The image is never passed to the icon. It is just a child with this name, so the name
    // matters.
    auto* fill = Make("fillAmount", &icon->gameObject())->AddComponent<engine::Image>();
    auto* achievement = MakeTotal<UI::AchievementArmorTotalProgress>("Achievement");
    for (auto* object : {&text->gameObject(), &icon->gameObject(), &achievement->gameObject()}) object->SetActive(true);
    Step();

    EXPECT_EQ(label->text, "50%");
    EXPECT_FLOAT_EQ(fill->fillAmount(), 0.5f);
    EXPECT_EQ(unlocks, (std::vector<std::string>{"armor_1", "armor_2"}));

    // A change of a counted slot redraws; another slot's change does not.
    Own(AirplaneTagName::Armor3, 1);
    // Armor3 already stands at level 1 here, so a redraw caused by Engine0 would show 58.3% too
    // early.
    uac->OnSetComponent(Key(AirplaneTagName::Engine0));
    EXPECT_EQ(label->text, "50%");
    uac->OnSetComponent(Key(AirplaneTagName::Armor3));
    // (4 + 2 + 1) / 12 = 0.5833, shown with one decimal.
    EXPECT_EQ(label->text, "58.3%");
    EXPECT_FLOAT_EQ(fill->fillAmount(), 7.0f / 12.0f);
}

TEST_F(ArmorComponentTotalProgressTest, PercentageIsRoundedUpInSinglePrecision) {
    // 3 of 5 levels is 60%, but 0.6f x 100 in single precision lies just above 60 and rounds up to 61.
    StartAchievements({25, 60, 61, 62});
    Own(AirplaneTagName::Armor1, 3);
    auto* total = MakeTotal<UI::AchievementArmorTotalProgress>("Achievement");
    total->componentValues = {AirplaneTagName::Armor1};
    total->totalUpdatesCount = 5;
    total->gameObject().SetActive(true);
    Step();
    // 61 reaches the bounds 25, 60 and 61 but not 62, so an exact 60 would lose the third key.
    EXPECT_EQ(unlocks, (std::vector<std::string>{"armor_1", "armor_2", "armor_3"}));
}

TEST_F(ArmorComponentTotalProgressTest, TextFormat) {
    const struct {
        float value;
        const char* text;
    } cases[] = {{0.5f, "50%"}, {1.0f, "100%"}, {1.0f / 3.0f, "33.3%"}, {0.0f, "0%"}, {0.125f, "12.5%"}};
    // A zero decimal is dropped: 0.5 gives "50%", while 0.125 keeps its half as "12.5%".
    for (const auto& c : cases) EXPECT_EQ(UI::ArmorTextTotalProgress::Format(c.value), c.text) << c.value;
}

TEST_F(ArmorComponentTotalProgressTest, AZeroLevelCountCountsAsOneAndNoSlotsIsAnError) {
    Own(AirplaneTagName::Armor1, 1);
    auto* icon = MakeTotal<UI::ArmorIconTotalProgress>("Icon");
    auto* fill = Make("fillAmount", &icon->gameObject())->AddComponent<engine::Image>();
    icon->componentValues = {AirplaneTagName::Armor1};
    // One slot at level 1 is divided by 1 x 1 instead of 1 x 0, so the fill is full.
    icon->totalUpdatesCount = 0;
    icon->gameObject().SetActive(true);
    Step();
    EXPECT_FLOAT_EQ(fill->fillAmount(), 1.0f);

    auto* empty = MakeTotal<UI::ArmorIconTotalProgress>("Empty");
    empty->componentValues.clear();
    // The object was never activated, so this direct call is what meets the empty slot list.
    EXPECT_ANY_THROW(empty->Initialize());
}

}  // namespace
}  // namespace store_test
