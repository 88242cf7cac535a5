/*
 * Checks three parts of the airplane navigation panel: hiding and restoring the upgrade panel's
 * opacity, switching interaction by tick, and look-up by airplane type. Two canvas groups are
 * handed to the panel's controllers and read back after the calls. The look-up goes through a
 * static registry, so a panel is found only once Register has been called for it.
 */
#include "menu/hangar/AirplaneNavigationPanel.h"

#include <gtest/gtest.h>

#include <stdexcept>

#include "engine/ui/CanvasGroup.h"
#include "tests/support/EngineFixture.h"

namespace {
using Menu::UI::Hangar::AirplaneNavigationPanel;
using AirplaneType = Game::Airplane::Params::AirplaneType;

class AirplaneNavigationPanelTest : public testing_support::EngineFixture {
public:
    void SetUp() override {
        EngineFixture::SetUp();
        auto* object = Make("Panel");
        panel = object->AddComponent<AirplaneNavigationPanel>();
        upgrade = Make("Upgrade", object)->AddComponent<engine::CanvasGroup>();
        params = Make("Params", object)->AddComponent<engine::CanvasGroup>();
        panel->upgradePanelCanvasGroupController.CanvasGroup = upgrade;
        panel->upgradeUiParamsCanvasGroupController.CanvasGroup = params;
    }
    AirplaneNavigationPanel* panel = nullptr;
    engine::CanvasGroup* upgrade = nullptr;
    engine::CanvasGroup* params = nullptr;
};

TEST_F(AirplaneNavigationPanelTest, ShowingTheUpgradePanelWithNothingRememberedChangesNothing) {
    upgrade->alpha = 0.4f;
    upgrade->interactable = false;
    // Nothing has been hidden yet, so there is no remembered alpha to restore and 0.4 stays.
    panel->SetVisibleUpgradePanel(true);
    EXPECT_FLOAT_EQ(upgrade->alpha, 0.4f);
    EXPECT_FALSE(upgrade->interactable);

    upgrade->alpha = 0.7f;
    // Hiding remembers the current 0.7 before setting 0, and showing brings it back. The
    // interactable flag is not restored to true along with it.
    panel->SetVisibleUpgradePanel(false);
    EXPECT_FLOAT_EQ(upgrade->alpha, 0.0f);
    panel->SetVisibleUpgradePanel(true);
    EXPECT_FLOAT_EQ(upgrade->alpha, 0.7f);
    EXPECT_FALSE(upgrade->interactable);
}

TEST_F(AirplaneNavigationPanelTest, AStaleStepIsDropped) {
    // A step whose tick is below syncTick is out of date: 2 is dropped, while 3 and 4 are applied.
    // An applied step also sets the params group's alpha, to 0 when switching off and 1 when
    // switching on.
    panel->syncTick = 3;
    panel->SetInteractableUpgradeElements(false, 2);
    EXPECT_TRUE(upgrade->interactable);
    EXPECT_FLOAT_EQ(params->alpha, 1.0f);
    panel->SetInteractableUpgradeElements(false, 3);
    EXPECT_FALSE(upgrade->interactable);
    EXPECT_FLOAT_EQ(params->alpha, 0.0f);
    panel->SetInteractableUpgradeElements(true, 4);
    EXPECT_TRUE(upgrade->interactable);
    EXPECT_FLOAT_EQ(params->alpha, 1.0f);
}

TEST_F(AirplaneNavigationPanelTest, LookUpByTypeNeedsARegisteredPanel) {
    panel->type = AirplaneType::JU88;
    EXPECT_THROW(AirplaneNavigationPanel::Find(AirplaneType::JU88), std::out_of_range);
    AirplaneNavigationPanel::Register(*panel);
    EXPECT_EQ(&AirplaneNavigationPanel::Find(AirplaneType::JU88), panel);
    EXPECT_THROW(AirplaneNavigationPanel::Find(AirplaneType::B29), std::out_of_range);
    // The registry is shared by the whole process, so the entry is removed before the panel it
    // refers to goes away.
    AirplaneNavigationPanel::ClearInstances();
    EXPECT_TRUE(AirplaneNavigationPanel::Instances().empty());
}

}  // namespace
