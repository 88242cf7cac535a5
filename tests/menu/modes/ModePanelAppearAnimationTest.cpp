#include "menu/modes/ModePanelAppearAnimation.h"

#include <gtest/gtest.h>

#include <functional>

#include "engine/ui/CanvasGroup.h"
#include "tests/menu/modes/ModesFixture.h"

namespace {
namespace Modes = Menu::UI::Modes;

class ModePanelAppearAnimationTest : public menu_testing::ModesFixture {
public:
    /// A switched-off sub-panel of type T with a canvas group, a locker and a start button, both on.
    template <typename T>
    T* MakePanel() {
        panel = Make("Panel");
        panel->SetActive(false);
        group = panel->AddComponent<engine::CanvasGroup>();
        auto* animation = panel->AddComponent<T>();
        locker = Make("Locker", panel);
        start = Make("Start", panel);
        animation->locker = engine::MakeRef(locker);
        animation->startObject = engine::MakeRef(start);
        return animation;
    }
    /// Opens the panel and reports whether the start button (not the locker) shows.
    template <typename T>
    bool ShowsStart() {
        MakePanel<T>();
        panel->SetActive(true);
        EXPECT_NE(start->activeSelf(), locker->activeSelf());
        return start->activeSelf();
    }

    engine::GameObject* panel = nullptr;
    engine::GameObject* locker = nullptr;
    engine::GameObject* start = nullptr;
    engine::CanvasGroup* group = nullptr;
};

// The company's last checkpoint opens free flight and the constructor through the record's own rule; air fight,
// air defence and the pilot school are open from the first start.
TEST_F(ModePanelAppearAnimationTest, EachModeOpensAtItsCheckpoint) {
    struct Case {
        int checkpoint;
        bool free, constructor, airFight, antiAircraft, pilotSchool;
    };
    const Case cases[] = {
        {1, false, false, true, true, true},
        {20, false, false, true, true, true},
        {21, true, true, true, true, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.checkpoint);
        Use({.checkpoint = c.checkpoint});
        record->gameModeInfos.companyModeInfo.CheckModeActivations();
        EXPECT_EQ(ShowsStart<Modes::FreePanelAppearAnimation>(), c.free);
        EXPECT_EQ(ShowsStart<Modes::ConstructorPanelAppearAnimation>(), c.constructor);
        EXPECT_EQ(ShowsStart<Modes::AirFightPanelAppearAnimation>(), c.airFight);
        EXPECT_EQ(ShowsStart<Modes::AntiAirCraftPanelAppearAnimation>(), c.antiAircraft);
        EXPECT_EQ(ShowsStart<Modes::PilotSchoolPanelAppearAnimation>(), c.pilotSchool);
    }
}

TEST_F(ModePanelAppearAnimationTest, EachEnableReadsTheFlagAfreshAndFadesIn) {
    Use({});
    MakePanel<Modes::AirFightPanelAppearAnimation>();
    panel->SetActive(true);
    EXPECT_TRUE(start->activeSelf());
    EXPECT_FLOAT_EQ(group->alpha, 0.0f) << "the fade starts from nothing";
    Step(60);
    EXPECT_FLOAT_EQ(group->alpha, 1.0f);

    panel->SetActive(false);
    record->gameModeInfos.airFightModeInfo.SetIsAvailable(false);
    panel->SetActive(true);
    EXPECT_FALSE(start->activeSelf());
    EXPECT_TRUE(locker->activeSelf());
}

}  // namespace
