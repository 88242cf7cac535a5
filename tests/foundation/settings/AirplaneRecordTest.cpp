// The per-airplane records and their upgrade slots.
#include <gtest/gtest.h>

#include "tests/foundation/settings/RecordsFixture.h"

namespace {
using namespace records_test;
using Models::Airplane::AirplaneInfo;
using namespace Models::Airplane::Components;

class AirplaneRecordTest : public RecordsTest {};

// Code addresses slots by position as well as by tag, so the order is fixed here along with the
// counts. Bought and fitted levels are two separate lists of 33 slots each, and ammunition has its
// own list of 8 with its own positions.
TEST_F(AirplaneRecordTest, NewRecordHasEverySlotInOrder) {
    const auto record = AirplaneInfo::New(AirplaneType::PE2);
    EXPECT_FALSE(record.IsAvailable());
    EXPECT_FALSE(record.IsPurchased());
    EXPECT_EQ(record.ToString(), "Airplane: [PE2]");
    const auto& parts = record.componentsInfo.AvailableValues();
    // ASSERT rather than EXPECT, because the lines below index into the list and must not run on a
    // shorter one.
    ASSERT_EQ(parts.size(), 33u);
    ASSERT_EQ(record.componentsInfo.FittedValues().size(), 33u);
    EXPECT_EQ(parts.front().Tag(), AirplaneTagName::Engine0);
    EXPECT_EQ(parts[23].Tag(), AirplaneTagName::Canon3);
    EXPECT_EQ(parts[24].Tag(), AirplaneTagName::Armor9);
    EXPECT_EQ(parts.back().Tag(), AirplaneTagName::Armor1);
    ASSERT_EQ(record.componentsInfo.AvailableAmmunitionValues().size(), 8u);
    EXPECT_EQ(record.componentsInfo.AvailableAmmunitionValues()[4].Tag(), AirplaneTagName::GunMachine0);
    ASSERT_EQ(record.addComponentsInfo.AvailableValues().size(), 3u);

    // default levels come from the designer asset, a gun's ammunition from the gun's level
    EXPECT_EQ(record.componentsInfo.Item(AirplaneTagName::Canon1, PurchasedStatus::AlreadySet), 2);
    EXPECT_EQ(record.componentsInfo.GetAmmunitionValue(AirplaneTagName::Canon1, PurchasedStatus::Enabled), 2);
    EXPECT_EQ(record.addComponentsInfo.Item(AdditionalComponents::BombType, PurchasedStatus::Enabled), 3);
    EXPECT_EQ(record.componentsInfo.Item(AirplaneTagName::Engine0, PurchasedStatus::Enabled), 0);
    // SPAD_S7 is the airplane a new player starts with, so unlike PE2 above it is available and
    // purchased from the beginning.
    EXPECT_TRUE(AirplaneInfo::New(AirplaneType::SPAD_S7).IsAvailable());
    EXPECT_TRUE(AirplaneInfo::New(AirplaneType::SPAD_S7).IsPurchased());
}

// The status selects what a level means. Enabled is the highest level bought, AlreadySet the level
// fitted, and Disabled the next level to buy, which is worked out from the bought one and cannot
// be written.
TEST_F(AirplaneRecordTest, LevelsAreReadAndWrittenByStatus) {
    ComponentsInfo parts = ComponentsInfo::New(AirplaneType::JU88);
    // Level 2 is reached through 1 because a purchase may go up by only one level. The result is 2
    // bought and 1 fitted, the state that the table below starts from.
    parts.SetItem(AirplaneTagName::WingLeft, PurchasedStatus::Enabled, 1);
    parts.SetItem(AirplaneTagName::WingLeft, PurchasedStatus::Enabled, 2);
    parts.SetItem(AirplaneTagName::WingLeft, PurchasedStatus::AlreadySet, 1);
    ASSERT_EQ(parts.Item(AirplaneTagName::WingLeft, PurchasedStatus::Enabled), 2);
    ASSERT_EQ(parts.Item(AirplaneTagName::WingLeft, PurchasedStatus::AlreadySet), 1);
    // Drops the saves queued by the preparation, so that the count after the loop belongs to the
    // table alone.
    ClearCounts();

    // The rows build on each other, so their order matters: bought and fitted give the state after
    // the write, and a refused write repeats the state of the row before. The last row passes a
    // status outside the enum, which is ignored rather than reported.
    const struct {
        PurchasedStatus status;
        int value;
        int bought;
        int fitted;
    } writes[] = {
        {PurchasedStatus::Enabled, 4, 2, 1},    // skipping a level is refused
        {PurchasedStatus::Enabled, 3, 3, 1},    // buying the next level
        {PurchasedStatus::AlreadySet, 4, 3, 1}, // fitting a level not bought is refused
        {PurchasedStatus::AlreadySet, 3, 3, 3}, // fitting a bought level
        {PurchasedStatus::AlreadySet, 0, 3, 0}, // fitting a lower level
        {static_cast<PurchasedStatus>(7), 4, 3, 0},
    };
    for (const auto& w : writes) {
        parts.SetItem(AirplaneTagName::WingLeft, w.status, w.value);
        EXPECT_EQ(parts.Item(AirplaneTagName::WingLeft, PurchasedStatus::Enabled), w.bought);
        EXPECT_EQ(parts.Item(AirplaneTagName::WingLeft, PurchasedStatus::AlreadySet), w.fitted);
        // Disabled follows the bought level and not the fitted one: with 3 bought and 0 fitted it
        // still reads 4.
        EXPECT_EQ(parts.Item(AirplaneTagName::WingLeft, PurchasedStatus::Disabled), w.bought + 1);
    }
    // One save for each accepted write: buying 3, fitting 3 and fitting 0. Refused writes queue
    // nothing.
    EXPECT_EQ(progressSaves, 3);
    try {
        // Unlike the silent refusals above, this throws even though 4 would be the correct next
        // level.
        parts.SetItem(AirplaneTagName::WingLeft, PurchasedStatus::Disabled, 4);
        FAIL();
    } catch (const std::logic_error& e) {
        EXPECT_STREQ(e.what(), "Unavailable command for PurchaseStatus[Disabled]");
    }
}

TEST_F(AirplaneRecordTest, NullAndLockedSlotsHaveNoLevel) {
    ComponentsInfo parts = ComponentsInfo::New(AirplaneType::IL_2);
    AddComponentsInfo extras = AddComponentsInfo::New(AirplaneType::IL_2);
    // A real slot at level 0 would read 1 here, since Disabled adds one. The Null tag has no slot,
    // so the answer stays 0.
    EXPECT_EQ(parts.Item(AirplaneTagName::Null, PurchasedStatus::Disabled), 0);
    parts.SetItem(AirplaneTagName::Null, PurchasedStatus::Enabled, 1);
    parts.SetItem(AirplaneTagName::Pilot, PurchasedStatus::AlreadySet, -1);
    // AmmunitionCount is locked among the additional components because ammunition is kept for
    // each gun in ComponentsInfo. It behaves like Null here: reads give 0 and writes are dropped.
    for (const auto locked : {AdditionalComponents::Null, AdditionalComponents::AmmunitionCount}) {
        EXPECT_EQ(extras.Item(locked, PurchasedStatus::Disabled), 0);
        extras.SetItem(locked, PurchasedStatus::Enabled, 1);
    }
    extras.SetItem(AdditionalComponents::FuelTankVolume, PurchasedStatus::Enabled, -1);
    EXPECT_EQ(progressSaves, 0);
    // Still 33, so the ignored writes did not append slots for the tags they named.
    EXPECT_EQ(parts.AvailableValues().size(), 33u);
    // A pilot carries no ammunition, and asking for it is treated as a caller's mistake, not as
    // level 0.
    EXPECT_THROW(parts.GetAmmunitionValue(AirplaneTagName::Pilot, PurchasedStatus::Enabled), std::invalid_argument);
}

TEST_F(AirplaneRecordTest, SlotKeysReachTheRightArray) {
    auto& record = UseNewProgress();
    auto& pe2 = record.airplaneInfos[3].componentsInfo;
    // Raises the gun to 3 while its ammunition stays at 2, so the reads below can tell the two
    // arrays apart.
    pe2.SetItem(AirplaneTagName::Canon1, PurchasedStatus::Enabled, 3);
    // A key names an airplane, a part and an additional component, and the combination selects the
    // array. A part with AmmunitionCount means that gun's ammunition, a part with Null means the
    // part itself, and a Null part with BombType means the additional components.
    const AirplaneComponentFullInfo ammunition{AirplaneType::PE2, AirplaneTagName::Canon1, AdditionalComponents::AmmunitionCount};
    const AirplaneComponentFullInfo part{AirplaneType::PE2, AirplaneTagName::Canon1, AdditionalComponents::Null};
    const AirplaneComponentFullInfo extra{AirplaneType::PE2, AirplaneTagName::Null, AdditionalComponents::BombType};
    EXPECT_EQ(Extensions::GetValue(ammunition, PurchasedStatus::Enabled), 2);
    EXPECT_EQ(Extensions::GetValue(part, PurchasedStatus::Enabled), 3);
    // BombType has 3 bought by default, so the next level is 4.
    EXPECT_EQ(Extensions::GetValue(extra, PurchasedStatus::Disabled), 4);
    // A key with only the airplane filled in points at no slot and reads as 0.
    EXPECT_EQ(Extensions::GetValue({AirplaneType::PE2}, PurchasedStatus::Enabled), 0);
    EXPECT_TRUE(AirplaneComponentFullInfo{}.IsNotValidated());

    Extensions::SetNewValue(ammunition, PurchasedStatus::Enabled, 3);
    EXPECT_EQ(pe2.GetAmmunitionValue(AirplaneTagName::Canon1, PurchasedStatus::Enabled), 3);
    EXPECT_EQ(ammunition.ToString(), "Air:PE2 | Comp:Canon1 | AddCompAmmunitionCount");
    EXPECT_EQ(pe2.AvailableValues()[0].ToString(), "TagValue [Engine0 : 0]");

    // A copy of the list, so the writes below do not reach the record. The plain list helper has
    // no purchase rule either, and moves from 3 straight to 5.
    auto values = pe2.AvailableValues();
    EXPECT_EQ(Extensions::GetValue(values, AirplaneTagName::Canon1), 3);
    Extensions::SetNewValue(values, AirplaneTagName::Canon1, 5);
    EXPECT_EQ(Extensions::GetValue(values, AirplaneTagName::Canon1), 5);
    values.clear();
    // The helper throws when the tag is absent, whereas ComponentsInfo reads a missing slot as
    // level 0.
    EXPECT_THROW(Extensions::GetValue(values, AirplaneTagName::Canon1), std::out_of_range);
}

TEST_F(AirplaneRecordTest, MissingSlotsReadAsLevelZeroAndAreAddedWhenWritten) {
    ComponentsInfo parts;
    // An empty list and a null one both stand for stored data without slots, and both have to be
    // usable afterwards.
    Settings::Json::FromText(R"({"availableValues":[],"setValues":null})", parts);
    EXPECT_EQ(parts.Item(AirplaneTagName::Engine2, PurchasedStatus::Disabled), 1);
    // Bought first, because a level can be fitted only once it has been bought. Each write adds
    // the one slot it needs, so the list ends with 1 entry and not the full 33.
    parts.SetItem(AirplaneTagName::Engine2, PurchasedStatus::Enabled, 1);
    parts.SetItem(AirplaneTagName::Engine2, PurchasedStatus::AlreadySet, 1);
    EXPECT_EQ(parts.Item(AirplaneTagName::Engine2, PurchasedStatus::AlreadySet), 1);
    EXPECT_EQ(parts.AvailableValues().size(), 1u);
}

// A checkpoint opens every airplane up to the type it has earned and never closes one. Checkpoint
// 3 opens nothing new and 4 opens type 1. With type 3 already open, 4 leaves it at 3. Checkpoints
// from 19 upwards stop at type 6, the last in the list, and a negative one changes nothing.
TEST_F(AirplaneRecordTest, CheckpointsOpenAirplanesUpToTheirLevel) {
    const struct {
        int available;  // highest type available before
        int checkpoint;
        int expectedHighest;
    } cases[] = {{0, 4, 1}, {1, 19, 6}, {0, 0, 0}, {0, 3, 0}, {3, 4, 3}, {0, 21, 6}, {0, 400, 6}, {0, -2, 0}};
    for (const auto& c : cases) {
        auto& record = UseNewProgress();
        for (int type = 0; type <= c.available; ++type) record.airplaneInfos[type].SetIsAvailable(true);
        // Making airplanes available queues saves of its own, which would hide whether
        // OpenNewAirplane queued any.
        ClearCounts();
        AirplaneInfo::OpenNewAirplane(c.checkpoint);
        EXPECT_EQ(static_cast<int>(AirplaneInfo::MaxAvailable()), c.expectedHighest) << c.checkpoint;
        // Looks at all seven and not just the highest, so a gap left below the top type would
        // show.
        for (int type = 0; type < 7; ++type)
            EXPECT_EQ(record.airplaneInfos[type].IsAvailable(), type <= c.expectedHighest) << c.checkpoint << " " << type;
        EXPECT_EQ(progressSaves, 0) << "opening queues nothing itself";
    }
}

TEST_F(AirplaneRecordTest, TheJetLivesInThePlayerRecord) {
    auto& record = UseNewProgress();
    auto& jet = record.playerInfo.jetFighterInfo;
    // Addresses are compared to show that Get hands out the live record and not a copy, so changes
    // made through it are kept.
    EXPECT_EQ(&AirplaneInfo::Get(AirplaneType::JetFight), &jet);
    EXPECT_EQ(&AirplaneInfo::Get(AirplaneType::B29), &record.airplaneInfos[6]);
    EXPECT_EQ(AirplaneInfo::MaxAvailable(), AirplaneType::SPAD_S7) << "the jet does not count";
    EXPECT_TRUE(jet.IsAvailable());
    EXPECT_TRUE(jet.IsPurchased());
    EXPECT_EQ(jet.componentsInfo.GetAmmunitionValue(AirplaneTagName::GunMachine0, PurchasedStatus::AlreadySet), 1);

    EXPECT_FALSE(jet.IsActive());
    // Activating the jet both tells the launch side and queues one save.
    jet.SetIsActive(true);
    EXPECT_TRUE(jet.IsActive());
    EXPECT_EQ(launch->calls, std::vector<std::string>{"JetFighter:true"});
    EXPECT_EQ(progressSaves, 1);
    try {
        // The jet cannot be bought, so the setter throws instead of ignoring the call.
        jet.SetIsPurchased(true);
        FAIL();
    } catch (const std::logic_error& e) {
        EXPECT_STREQ(e.what(), "Don't use field \"IsPurchased\" shouldn't be used for JetFighter");
    }

    Models::Airplane::JetFighterInfo stored;
    stored.SetIsAvailable(true);
    EXPECT_TRUE(stored.IsPurchased());
    EXPECT_EQ(progressSaves, 1) << "the jet's availability queues no save";
    // The same switch has to work through the interface, for callers that do not know the concrete
    // type.
    Models::IActiveAndAvailable& toggle = stored;
    toggle.SetIsActive(true);
    EXPECT_TRUE(toggle.IsActive());
}

// A jet keeps its type whatever the text holds: nothing, 0 or 7 all end as JetFight, and writing
// it out again stores 7. This way an old record with a wrong type is corrected at the next save.
TEST_F(AirplaneRecordTest, TheJetsTypeIsAlwaysJetFight) {
    const struct {
        const char* name;
        const char* text;
    } cases[] = {
        {"no type stored", R"({"_active":true,"_isAvailable":true})"},
        {"another type stored", R"({"_active":true,"_isAvailable":true,"_type":0})"},
        {"the jet's own type", R"({"_active":true,"_isAvailable":true,"_type":7})"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Models::Airplane::JetFighterInfo jet;
        Settings::Json::FromText(c.text, jet);
        EXPECT_EQ(jet.Type(), AirplaneType::JetFight);
        EXPECT_EQ(jet.ToString(), "Airplane: [JetFight]");
        EXPECT_TRUE(jet.IsActive());
        EXPECT_NE(Settings::Json::ToText(jet).find(R"("_type":7)"), std::string::npos);
    }
    Models::Airplane::JetFighterInfo jet;
    EXPECT_THROW(Settings::Json::FromText(R"({"_type":"SPAD_S7"})", jet), Settings::JsonReadError)
        << "a stored type is still checked for its kind";
}

TEST_F(AirplaneRecordTest, AvailabilityAndOwnershipOnlySet) {
    auto record = AirplaneInfo::New(AirplaneType::BF109);
    // Setting a new record to the false it already holds queues no save. Each of the two changes
    // to true below queues one.
    record.SetIsAvailable(false);
    record.SetIsPurchased(false);
    EXPECT_EQ(progressSaves, 0);
    record.SetIsAvailable(true);
    record.SetIsPurchased(true);
    EXPECT_TRUE(record.IsAvailable());
    EXPECT_TRUE(record.IsPurchased());
    EXPECT_EQ(progressSaves, 2);
    // With no progress record there is nothing to refer to, so Get throws instead of returning a
    // reference.
    Settings::CurrentRecords::SetProgress(nullptr);
    EXPECT_THROW(AirplaneInfo::Get(AirplaneType::IL_2), std::logic_error);
}

}  // namespace
