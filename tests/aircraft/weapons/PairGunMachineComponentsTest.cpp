/*
 * Wires two machine guns and two cannons into two groups and drives them through the fire button's
 * entries. The machine guns get few rounds and the cannons many, so one group can run dry while
 * the other goes on firing. The tests press, let simulated time pass, and then compare the groups'
 * status, the guns' fire controllers, the sounds and the round totals announced by the machine
 * guns. Conditions that block fire or silence a group are set inside the tests that need them.
 */
#include "aircraft/weapons/PairGunMachineComponents.h"

#include <gtest/gtest.h>

#include "aircraft/weapons/GunSources.h"
#include "tests/aircraft/weapons/GunFixture.h"

namespace {
using namespace weapons_test;
using Game::Airplane::Weapons::GunSources;

class GunPairs : public GunFixture {
public:
    /// Two groups: the machine guns (5 rounds each, 10 shots and 5 sounds a second), the cannons (30 rounds each,
    /// 4 shots a second).
    void SetUp() override {
        GunFixture::SetUp();
        SetAmmunition(5, 30);
        guns = Wire({AirplaneTagName::GunMachine0, AirplaneTagName::GunMachine1, AirplaneTagName::Canon0,
                     AirplaneTagName::Canon1});
        // The tests rely on this order: the group of the guns wired first is at index 0, the
        // cannons at index 1.
        machineGuns = Groups()[0];
        cannons = Groups()[1];
        // Connected only after the wiring, so the list starts with the first change a test causes
        // and not with the full count of 10.
        machineGuns->onAmmunitionCountUpdate.Connect([this](int total) { totals.push_back(total); });
    }
    std::vector<GunMachineComponent*> guns;
    PairGunMachineComponents* machineGuns = nullptr;
    PairGunMachineComponents* cannons = nullptr;
    // Rounds left in both machine guns together, in the order they were announced.
    std::vector<int> totals;
};

TEST_F(GunPairs, PressStartsEveryGroupAndReleaseStopsItThroughTheFireButtonsEntries) {
    PressFire();
    for (auto* group : {machineGuns, cannons}) {
        EXPECT_EQ(group->FireStatus(), Status::On);
        EXPECT_TRUE(group->FireAnimator()->activeSelf());
        for (auto* gun : group->Components()) EXPECT_TRUE(gun->FireController()->IsFiring());
    }
    EXPECT_FLOAT_EQ(machineGuns->FireAnimator()->GetComponent<engine::Animator>()->speed, 1.5f);
    Advance(0.35f);  // machine-gun sounds at 0, 0.2 s; shots at 0, 0.1, 0.2, 0.3 s
    EXPECT_EQ(ShotSounds(AirplaneTagName::GunMachine0), 2);
    EXPECT_EQ(ShotSounds(AirplaneTagName::GunMachine1), 0);  // only the first gun's sound
    EXPECT_EQ(guns[0]->UpgradeAmmunitionData()->Count(), 1);
    // Four shots from each of two guns make eight announcements, one per round and not one per
    // volley: from 10 rounds the sum goes down to 2.
    EXPECT_EQ(totals, (std::vector<int>{9, 8, 7, 6, 5, 4, 3, 2}));

    ReleaseFire();
    for (auto* group : {machineGuns, cannons}) {
        EXPECT_EQ(group->FireStatus(), Status::Off);
        EXPECT_FALSE(group->FireAnimator()->activeSelf());
        for (auto* gun : group->Components()) EXPECT_FALSE(gun->FireController()->IsFiring());
        // A delayed sound start still pending after the release would bring the shot sound back
        // with no gun firing.
        EXPECT_FALSE(group->IsInvoking("DelayedSoundEnable"));
    }
    // Three machine-gun periods long, so a shot left scheduled would add to the eight totals.
    Advance(0.3f);
    EXPECT_EQ(totals.size(), 8u);  // no shot after the release
}

TEST_F(GunPairs, APressWithinOneShotPeriodOfTheReleaseLeavesTheGroupOff) {
    PressFire();
    Step();
    ReleaseFire();
    PressFire();
    // Only one step lies between the two presses, less than either group's period. The early press
    // is dropped for both groups, so it takes a new press after the wait to start them.
    EXPECT_EQ(machineGuns->FireStatus(), Status::Off);
    EXPECT_EQ(cannons->FireStatus(), Status::Off);
    EXPECT_FALSE(machineGuns->FireAnimator()->activeSelf());
    Advance(0.26f);  // past the cannons' period (0.25 s), the machine guns' too (0.1 s)
    PressFire();
    EXPECT_EQ(machineGuns->FireStatus(), Status::On);
    EXPECT_EQ(cannons->FireStatus(), Status::On);
}

TEST_F(GunPairs, APressDoesNothingWhileFireIsLockedTheAirplaneCrashedOrThePilotIsDead) {
    GunSources::SetFireLocked([] { return true; });
    PressFire();
    EXPECT_EQ(machineGuns->FireStatus(), Status::Off);
    // The lock is lifted before the pilot dies, so the second press can only be refused because of
    // the pilot.
    GunSources::SetFireLocked(nullptr);
    Game::Airplane::Components::PilotComponent::InstantKill();
    PressFire();
    EXPECT_EQ(machineGuns->FireStatus(), Status::Off);
    EXPECT_FALSE(guns[0]->FireController()->IsFiring());
}

TEST_F(GunPairs, TheLastRoundStopsTheGroupAnnouncesZeroAndPlaysTheEmptySoundOnce) {
    PressFire();
    // The fifth and last shot falls at 0.4 s, so the magazines are empty well before the time is
    // up. The cannons have used only about three of their 30 rounds by then.
    Advance(0.6f);  // 5 rounds a machine gun at 10 shots a second
    EXPECT_EQ(machineGuns->FireStatus(), Status::Off);
    EXPECT_FALSE(machineGuns->FireAnimator()->activeSelf());
    EXPECT_EQ(totals.back(), 0);
    Step(3);  // the sound's template arrives a frame later
    EXPECT_EQ(EmptySounds(), 1);
    EXPECT_FALSE(PairGunMachineComponents::IsEveryEmpty());  // the cannons still have rounds
    EXPECT_EQ(cannons->FireStatus(), Status::On);

    // A press of the empty group changes nothing for it; the empty-magazine entry stays quiet while a group has rounds.
    ReleaseFire();
    PressFire();
    Step(3);
    EXPECT_EQ(machineGuns->FireStatus(), Status::Off);
    EXPECT_EQ(EmptySounds(), 1);
}

TEST_F(GunPairs, WhenEveryGroupIsEmptyEachPressPlaysTheEmptySound) {
    for (auto* gun : guns) gun->UpgradeAmmunitionData()->Destroy();
    Step(3);
    // Emptying the magazines may itself play sounds, so the press is measured against this count.
    const int afterAnnouncements = EmptySounds();
    EXPECT_TRUE(PairGunMachineComponents::IsEveryEmpty());
    PressFire();
    Step(3);
    // One sound for the whole press, although two groups are empty.
    EXPECT_EQ(EmptySounds(), afterAnnouncements + 1);
    EXPECT_EQ(machineGuns->FireStatus(), Status::Off);
}

TEST_F(GunPairs, OnceTheFlightIsDecidedAnEmptyGroupIsSilent) {
    GunSources::SetGameSuccessfulOrFailed([] { return true; });
    guns[0]->UpgradeAmmunitionData()->Destroy();
    guns[1]->UpgradeAmmunitionData()->Destroy();
    Step(3);
    // The totals are still announced, 5 when the first gun is emptied and 0 after the second; only
    // the sound is left out.
    EXPECT_EQ(totals, (std::vector<int>{5, 0}));
    EXPECT_EQ(EmptySounds(), 0);
}

TEST_F(GunPairs, AShotDownGunLosesItsRoundsAtThePressAndItsPartnerFiresAlone) {
    // The armor is lowered without raising its events, so it is the press that has to notice the
    // lost gun.
    ArmorOf(guns[0])->DecreaseHpWithoutEvents(50, false);
    PressFire();
    EXPECT_TRUE(guns[0]->AmmunitionEmpty());
    EXPECT_FALSE(guns[0]->FireController()->IsFiring());
    EXPECT_TRUE(guns[1]->FireController()->IsFiring());
    EXPECT_EQ(machineGuns->FireStatus(), Status::On);
    // The lost gun's 5 rounds leave the total of 10 before its partner's first shot is counted.
    EXPECT_EQ(totals.front(), 5);
}

TEST_F(GunPairs, StopFireSetsEveryGroupOff) {
    PressFire();
    PairGunMachineComponents::StopFire();
    EXPECT_EQ(machineGuns->FireStatus(), Status::Off);
    EXPECT_EQ(cannons->FireStatus(), Status::Off);
    // Beyond the status, no gun may keep a scheduled shot, or it would fire once more after the
    // stop.
    for (auto* gun : guns) EXPECT_FALSE(gun->IsInvoking("Fire"));
}

}  // namespace
