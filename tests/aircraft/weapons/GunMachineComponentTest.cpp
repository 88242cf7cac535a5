/*
 * Tests a player's gun from its start to its last round, alone and as a member of a fire group.
 * Most tests call Wire, which starts, binds and groups the guns, then fire through the gun or its
 * group and check rounds, shooter and timers. Others build a bare gun to see which records it
 * accepts and how it reacts to damage. The rounds live in the upgrade's ammunition data and the
 * hit points in the armor, so the tests reach the gun through both.
 */
#include "aircraft/weapons/GunMachineComponent.h"

#include <gtest/gtest.h>

#include "aircraft/controllers/GunGroups.h"
#include "tests/aircraft/weapons/GunFixture.h"

namespace {
using namespace weapons_test;
using Game::Airplane::Controls::Controllers::GunGroups;

class GunMachine : public GunFixture {};

// The tags are given out of order on purpose of the sorting; the expected groups list them in the
// order the pairing must produce.
struct PairingCase {
    std::vector<AirplaneTagName> tags;
    std::vector<std::vector<AirplaneTagName>> groups;
};

TEST_F(GunMachine, GunsAreGroupedBySortedTagAloneWhenOddInTwosWhenEven) {
    using T = AirplaneTagName;
    // Machine guns sort before cannons, and then by number. Three guns make three groups of one,
    // while four make two pairs, each of a single kind; one gun of each kind still forms a mixed
    // pair.
    const std::vector<PairingCase> cases = {
        {{T::GunMachine1}, {{T::GunMachine1}}},
        {{T::Canon0, T::GunMachine0}, {{T::GunMachine0, T::Canon0}}},
        {{T::Canon1, T::GunMachine0, T::Canon0}, {{T::GunMachine0}, {T::Canon0}, {T::Canon1}}},
        {{T::Canon1, T::GunMachine1, T::Canon0, T::GunMachine0},
         {{T::GunMachine0, T::GunMachine1}, {T::Canon0, T::Canon1}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.tags.size());
        // The entries pile up across cases, so the counts below need both lists empty before the
        // groups are made.
        presses.clear();
        releases.clear();
        const auto guns = Wire(c.tags);
        const auto groups = Groups();
        ASSERT_EQ(groups.size(), c.groups.size());
        for (std::size_t g = 0; g < groups.size(); ++g) {
            EXPECT_EQ(&groups[g]->gameObject(), upgradeObject);
            std::vector<AirplaneTagName> tags;
            for (auto* gun : groups[g]->Components()) tags.push_back(gun->ComponentTag());
            EXPECT_EQ(tags, c.groups[g]);
            // The group shows the muzzle flash and plays the sound of its first gun only.
            GunMachineComponent* lead = groups[g]->Components().front();
            EXPECT_EQ(groups[g]->FireAnimator(), lead->fireAnimator.Get());
            EXPECT_EQ(groups[g]->FireAudioSource(), lead->fireAudioSource.Get());
            EXPECT_EQ(groups[g]->UpgradeData(), lead->UpgradeData());
            // Index 0 belongs to the empty-magazine entry, so group 0 holds 1 and 2, and group 1
            // holds 3 and 4.
            EXPECT_TRUE(groups[g]->HitFooIndexes().Contains(static_cast<int>(1 + 2 * g)));
            EXPECT_TRUE(groups[g]->HitFooIndexes().Contains(static_cast<int>(2 + 2 * g)));
        }
        // The empty-magazine entry comes first, then a press and a release entry per group.
        EXPECT_EQ(presses.size(), 1 + 2 * groups.size());
        for (auto* gun : guns) engine::Runtime::Current().DestroyImmediate(&gun->gameObject());
        // The groups sit on the upgrade object, which outlives the case, so they would still be
        // listed in the next one if only the guns were destroyed.
        for (auto* group : groups) engine::Runtime::Current().DestroyImmediate(group);
        GunMachineComponent::Clear();
    }
}

TEST_F(GunMachine, TheHubsWiringAndRefillReachTheGunsThroughItsHooks) {
    const auto guns = Wire({AirplaneTagName::GunMachine0, AirplaneTagName::GunMachine1});
    EXPECT_EQ(Groups().size(), 1u);
    GunGroups::CreatePairs();
    // Pairing does not replace earlier groups: the second call adds another one for the same two
    // guns.
    EXPECT_EQ(Groups().size(), 2u);  // the hook is the pairing itself

    guns[0]->UpgradeAmmunitionData()->Decrease(4);
    guns[1]->UpgradeAmmunitionData()->Decrease(4);
    // Takes all 50 hit points, so this gun counts as shot down when the refill runs.
    ArmorOf(guns[1])->DecreaseHp(50);
    GunGroups::RestoreAmmunition();
    EXPECT_EQ(guns[0]->UpgradeAmmunitionData()->Count(), 5);
    EXPECT_EQ(guns[1]->UpgradeAmmunitionData()->Count(), 1);  // a shot-down gun is not refilled
}

TEST_F(GunMachine, AGunShotDownAndRepairedGetsItsRoundsBackAtTheRefill) {
    const auto guns = Wire({AirplaneTagName::GunMachine0});
    GunMachineComponent* gun = guns[0];
    ArmorOf(gun)->DecreaseHp(50);
    Step(5);  // destroyed: its part is switched off
    ASSERT_FALSE(gun->gameObject().activeSelf());
    Groups()[0]->SetFireStatus(Status::On);  // a press empties a shot-down gun
    ASSERT_TRUE(gun->AmmunitionEmpty());

    // The order matters because the refill passes over a gun that is shot down.
    EXPECT_TRUE(ArmorOf(gun)->ResetState());  // the repair comes before the refill
    GunGroups::RestoreAmmunition();
    EXPECT_EQ(gun->UpgradeAmmunitionData()->Count(), 5);
    // The press that found the gun destroyed left it empty; this one must turn the group on again.
    Groups()[0]->SetFireStatus(Status::On);
    EXPECT_EQ(Groups()[0]->FireStatus(), Status::On);
}

struct UseCase {
    const char* name;
    std::string record;
    bool used;
    bool error;
};

TEST_F(GunMachine, AGunIsUsedOnlyWithDamageAndFrequenciesAboveZero) {
    // Zero damage means an empty slot and is skipped silently, while a record with damage but a
    // frequency of zero or below is reported as an error.
    const std::vector<UseCase> cases = {
        {"empty record", R"({"m_fire_dmg": 0, "m_fire_freq": 10, "m_sound_freq": 5})", false, false},
        {"usable", R"({"m_fire_dmg": 2, "m_fire_freq": 10, "m_sound_freq": 5})", true, false},
        {"no shot frequency", R"({"m_fire_dmg": 2, "m_fire_freq": 0, "m_sound_freq": 5})", false, true},
        {"negative sound frequency", R"({"m_fire_dmg": 2, "m_fire_freq": 10, "m_sound_freq": -1})", false, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Cleared for each case, or an error from an earlier one would satisfy the check.
        log->Clear();
        // Both kinds get the same record, so the result does not depend on which list the gun's
        // tag selects.
        SetRecords(c.record, c.record);
        GunMachineComponent* gun = Gun(AirplaneTagName::Canon2);
        Step();
        EXPECT_EQ(gun->UseThisComponent(), c.used);
        EXPECT_EQ(log->Contains(engine::LogType::Error, "/Airplane/Canon2"), c.error);
        // The ammunition is bound even when the gun is not used: a cannon tag leads to the
        // magazine of 3.
        EXPECT_EQ(gun->UpgradeAmmunitionData()->Count(), 3);
        engine::Runtime::Current().DestroyImmediate(&gun->gameObject());
    }
    // Without a gun upgrade in the scene a gun is not used either.
    engine::Runtime::Current().DestroyImmediate(upgradeObject);
    GunMachineComponent* orphan = Gun(AirplaneTagName::GunMachine0);
    Step();
    EXPECT_FALSE(orphan->UseThisComponent());
    EXPECT_TRUE(log->Contains(engine::LogType::Error, "no gun upgrade"));
}

TEST_F(GunMachine, AGunTagOutsideTheGunsIsTheUpgradesErrorAtStart) {
    fatalExceptions = false;
    // The exception is expected here, so it must reach the log instead of ending the run.
    runtime->SetExceptionsFatal(false);
    Gun(AirplaneTagName::Engine0);
    Step();
    EXPECT_TRUE(log->Contains(engine::LogType::Exception, "Can't get GunUpgradeData by ComponentTag [Engine0]"));
}

TEST_F(GunMachine, EachShotTakesOneRoundAndTheLastOneStopsTheGun) {
    const auto guns = Wire({AirplaneTagName::Canon0});
    GunMachineComponent* gun = guns[0];
    ASSERT_TRUE(gun->SetFire());
    EXPECT_FALSE(gun->SetFire());  // its shooter is firing already
    // The cannon's 4 shots a second give a period of 0.25 s, so two of the 3 rounds are gone by
    // 0.3 s; the third leaves at 0.5 s and empties the magazine.
    Advance(0.3f);                 // shots at 0, 0.25 s
    EXPECT_EQ(gun->UpgradeAmmunitionData()->Count(), 1);
    Advance(0.3f);
    EXPECT_TRUE(gun->AmmunitionEmpty());
    EXPECT_FALSE(gun->FireController()->IsFiring());
    EXPECT_FALSE(gun->IsInvoking("Fire"));
    EXPECT_FALSE(gun->SetFire());  // empty
}

TEST_F(GunMachine, AShotDownGunStopsAtItsNextTickAndLosesItsAmmunition) {
    const auto guns = Wire({AirplaneTagName::Canon0});
    GunMachineComponent* gun = guns[0];
    ASSERT_TRUE(gun->SetFire());
    Step();
    EXPECT_EQ(gun->UpgradeAmmunitionData()->Count(), 2);
    // Without events the gun is not told of its loss, so it has to notice the dead armor itself
    // when its next shot falls due.
    ArmorOf(gun)->DecreaseHpWithoutEvents(50, false);
    const auto shot = gun->FireController()->LastHit();
    // Just over one period of 0.25 s, so exactly the next tick falls inside it; the two rounds
    // left are dropped without being fired.
    Advance(0.26f);
    EXPECT_TRUE(gun->AmmunitionEmpty());
    EXPECT_FALSE(gun->FireController()->IsFiring());
    EXPECT_FALSE(gun->IsInvoking("Fire"));
    EXPECT_EQ(gun->FireController()->LastHit(), shot);  // no further shot
}

TEST_F(GunMachine, WithInfiniteAmmunitionNoRoundIsEverTaken) {
    // Set before the guns are wired, so that it is in force when they start.
    Menu::Settings::GameLoadParams::Settings().Modifiers().SetItem(Game::Params::GameModifierTypes::AmmoInfinity, true);
    const auto guns = Wire({AirplaneTagName::Canon0});
    std::vector<int> totals;
    Groups()[0]->onAmmunitionCountUpdate.Connect([&](int total) { totals.push_back(total); });
    ASSERT_TRUE(guns[0]->InfinityAmmo());
    ASSERT_TRUE(guns[0]->SetFire());
    // At 4 shots a second this would use up the usual 3 rounds well within the time.
    Advance(2.0f);
    // The count reads as the largest 32-bit int and stays there, and no count update is sent to
    // the group's listeners.
    EXPECT_EQ(guns[0]->UpgradeAmmunitionData()->Count(), 2147483647);
    EXPECT_TRUE(guns[0]->FireController()->IsFiring());
    EXPECT_TRUE(totals.empty());
}

TEST_F(GunMachine, Less80DestroysTheGunWithItsDeathChanceAndFull0AppliesTheLowestStage) {
    struct Case {
        float chanceOverRoll;
        bool destroyed;
    };
    // A chance equal to the roll still destroys the gun; only a chance below it spares the gun.
    for (const Case c : {Case{0.0f, true}, Case{0.05f, true}, Case{-0.05f, false}}) {
        SCOPED_TRACE(c.chanceOverRoll);
        GunMachineComponent* gun = Gun(AirplaneTagName::GunMachine2);
        Step();
        gun->Initialize(*ArmorOf(gun));
        // Seeding twice with the same number makes the roll inside less_80 equal the one read
        // here, so the chance can be placed exactly at, above or below it.
        engine::Random::InitState(11);
        const float roll = engine::Random::Value();
        engine::Random::InitState(11);
        gun->deathChance = roll + c.chanceOverRoll;
        gun->less_80();
        EXPECT_EQ(ArmorOf(gun)->Hp(), c.destroyed ? 0 : 50);
        // The hit points drop at once, but the destroyed state is checked only after some time has
        // run.
        Advance(0.1f);
        EXPECT_EQ(ArmorOf(gun)->IsDestroyed(), c.destroyed);
        engine::Runtime::Current().DestroyImmediate(&gun->gameObject());
    }
    GunMachineComponent* gun = Gun(AirplaneTagName::GunMachine3);
    // The stage is tied to its procedure by name, and its critical value of 0 is reached when the
    // loss of 50 empties the armor.
    Fields(*gun, R"({"infos": [{"procedurename": "full_0", "critical_value": 0, "damageTextID": "GunLost"}]})");
    Step();
    gun->Initialize(*ArmorOf(gun));
    ArmorOf(gun)->DecreaseHp(50);
    Step();
    EXPECT_EQ(damageTexts, (std::vector<std::string>{"GunLost"}));
}

}  // namespace
