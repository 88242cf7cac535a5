/*
 * Checks how an upgrade screen answers the airplane-switch event and how it reads levels and
 * prices. The event carries an airplane; when it is the screen's own, the shared current summary
 * is reloaded from the record and the bars are redrawn. The second test passes keys that name a
 * different airplane, to show that the screen puts its own in their place.
 */
#include "menu/store/UpgradeAirplaneControl.h"

#include <gtest/gtest.h>

#include "foundation/core/EventManager.h"
#include "tests/menu/store/StoreFixture.h"

namespace store_test {
namespace {

class UpgradeAirplaneControlTest : public StoreFixture {};

TEST_F(UpgradeAirplaneControlTest, SwitchToItsAirplaneReloadsTheSummaryAndRedrawsTheBars) {
    Own(AirplaneTagName::Engine0, 2);
    Core::EventManager::RaiseEvent(Core::EventType::HangarAirplaneSwitch, {AirplaneType::JU88});
    EXPECT_EQ(Upgrades::UpgradeSadwController::Current(), Sadw::Empty()) << "another airplane: nothing";
    Core::EventManager::RaiseEvent(Core::EventType::HangarAirplaneSwitch, {AirplaneType::BF109});
    // Engine0 at level 2 adds speed 10 and takes weight 6 from the base {50, 40, 30, 20}. Own
    // wrote only to the record, so these numbers appear with the event.
    EXPECT_EQ(Upgrades::UpgradeSadwController::Current(), (Sadw{60, 40, 30, 14}));
    EXPECT_FLOAT_EQ(bars[0].front->fillAmount(), 0.6f);
    EXPECT_FLOAT_EQ(bars[3].front->fillAmount(), 0.14f);

    runtime->Destroy(screen);
    Step();
    // The summary is shared and would outlive the screen with its old values. Clearing it first
    // means that any non-zero value afterwards could come only from a listener that is still
    // attached.
    Upgrades::UpgradeSadwController::Current().Reset();
    Core::EventManager::RaiseEvent(Core::EventType::HangarAirplaneSwitch, {AirplaneType::BF109});
    EXPECT_EQ(Upgrades::UpgradeSadwController::Current(), Sadw::Empty()) << "a destroyed screen no longer listens";
}

TEST_F(UpgradeAirplaneControlTest, LevelsAreReadForItsOwnAirplane) {
    Own(AirplaneTagName::Engine0, 3, 1);
    const Components::AirplaneComponentFullInfo otherAirplane{AirplaneType::SPAD_S7, AirplaneTagName::Engine0,
                                                              AdditionalComponents::Null};
    EXPECT_EQ(uac->GetComponentLevel(otherAirplane, Components::PurchasedStatus::Enabled), 3);
    EXPECT_EQ(uac->GetComponentLevel(otherAirplane, Components::PurchasedStatus::AlreadySet), 1);
    EXPECT_EQ(uac->GetCost(otherAirplane, 2), 200);
    EXPECT_EQ(ErrorOf([&] { uac->GetComponentLevel(otherAirplane, Components::PurchasedStatus::Disabled); }),
              "Unavailable command for PurchaseStatus[Disabled]");
    // The key says SPAD_S7 but the message names BF109, so the airplane is replaced before the
    // lookup, on the failing path too.
    EXPECT_EQ(ErrorOf([&] {
                  uac->GetComponentLevel({AirplaneType::SPAD_S7, AirplaneTagName::Null, AdditionalComponents::Null},
                                         Components::PurchasedStatus::Enabled);
              }),
              "Can't find settings for Air:BF109 | Comp:Null | AddCompNull");
}

}  // namespace
}  // namespace store_test
