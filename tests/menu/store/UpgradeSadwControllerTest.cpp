/*
 * Checks the static lookups that turn an airplane, a slot and a level into summary values. A level
 * can be given directly or taken from the progress record by purchase status. The failure tests
 * spoil the fixture's table in place and compare the exact messages, so a change of wording in the
 * controller shows up here. The last test covers the check of the bar maximums, both called
 * directly and run by the table's own start.
 */
#include "menu/store/UpgradeSadwController.h"

#include <gtest/gtest.h>

#include "tests/menu/store/StoreFixture.h"

namespace store_test {
namespace {

using Upgrades::UpgradeSadwController;

class UpgradeSadwControllerTest : public StoreFixture {};

TEST_F(UpgradeSadwControllerTest, ChangeOfALevelAndOfASavedLevel) {
    EXPECT_EQ(UpgradeSadwController::GetSadw(AirplaneType::BF109), (Sadw{50, 40, 30, 20}));
    EXPECT_EQ(UpgradeSadwController::GetSadw(Key(AirplaneTagName::Engine0), 3), (Sadw{15, 0, 0, -9}));
    // Level 0 is all zeros, even for a slot the table does not hold.
    EXPECT_EQ(UpgradeSadwController::GetSadw(Key(AirplaneTagName::Pilot), 0), Sadw::Empty());

    // Bought and fitted levels differ on purpose, so that reading the wrong status would give the
    // other level's values.
    Own(AirplaneTagName::Engine0, 2, 1);
    EXPECT_EQ(UpgradeSadwController::GetSadw(Key(AirplaneTagName::Engine0), Components::PurchasedStatus::Enabled),
              (Sadw{10, 0, 0, -6}));
    EXPECT_EQ(UpgradeSadwController::GetSadw(Key(AirplaneTagName::Engine0), Components::PurchasedStatus::AlreadySet),
              (Sadw{5, 0, 0, -3}));
}

TEST_F(UpgradeSadwControllerTest, EveryMisfilledLookupNamesItsFault) {
    // This is a reference into the live table, so the rows added here are seen by the static
    // lookups at once. It must not be used after the table is cleared further down.
    auto& slots = sadw->airplaneSADW[0]._componentSADW;
    slots.push_back(SadwRow(AirplaneTagName::WingRight, 1, {}));                               // WingRight twice
    // The two rows share level 1, so the slot itself is found once and the lookup fails one stage
    // later, at the level.
    slots.push_back({AirplaneTagName::Pilot, AdditionalComponents::Null, {{1, {}}, {1, {}}}});  // level 1 twice
    const struct {
        Components::AirplaneComponentFullInfo info;
        int level;
        const char* error;
    } cases[] = {
        {{AirplaneType::JU88, AirplaneTagName::Engine0, AdditionalComponents::Null}, 1,
         "SADW info for airplane [JU88] not found!"},
        {Key(AirplaneTagName::Engine1), 1, "Component not found. Can't get SADW"},
        {Key(AirplaneTagName::WingRight), 1, "Components are too much: [2]"},
        {Key(AirplaneTagName::Engine0), 5, "Number of upgrade [5] not found. Can't get SADW"},
        {Key(AirplaneTagName::Pilot), 1, "Numbers of upgrade  are too much: [2]"},
    };
    // The cases follow the order of the search: airplane, slot missing, slot doubled, level
    // missing, level doubled. Engine0 is filled up to level 4, so 5 is the first level it lacks.
    for (const auto& c : cases) EXPECT_EQ(ErrorOf([&] { UpgradeSadwController::GetSadw(c.info, c.level); }), c.error);

    EXPECT_EQ(ErrorOf([&] {
                  UpgradeSadwController::GetSadw(Key(AirplaneTagName::Engine0), Components::PurchasedStatus::Disabled);
              }),
              "This operation is unavailbale for PurchasedStatus.Disabled");
    EXPECT_EQ(ErrorOf([&] {
                  UpgradeSadwController::GetSadw(Key(AirplaneTagName::Null), Components::PurchasedStatus::AlreadySet);
              }),
              "Info is not validated!");

    // Clearing comes last because the cases above need a filled table to get as far as their own
    // errors.
    sadw->airplaneSADW.clear();
    EXPECT_EQ(ErrorOf([&] { UpgradeSadwController::GetSadw(AirplaneType::BF109); }),
              "UpgradeSADWController is not filled!");
    EXPECT_EQ(ErrorOf([&] { UpgradeSadwController::GetSadw(Key(AirplaneTagName::Engine0), 1); }),
              "UpgradeSADWController is not filled!");
}

TEST_F(UpgradeSadwControllerTest, AZeroMaximumIsRefusedAtStart) {
    // One maximum at a time is set to zero while the other three stay at 100, so a value left out
    // of the check would fail at its own index.
    for (int bar = 0; bar < Sadw::MAX_SIZE_PARAMS; ++bar) {
        Sadw max{100, 100, 100, 100};
        max[bar] = 0;
        sadw->maxSadw = max;
        EXPECT_NE(ErrorOf([&] { sadw->CheckMaxSadw(); }), "") << bar;
    }
    sadw->maxSadw = {100, 100, 100, 100};
    EXPECT_EQ(ErrorOf([&] { sadw->CheckMaxSadw(); }), "");

    // The table's own start refuses it.
    sadw->maxSadw = {100, 0, 100, 100};
    // The fixture takes no step after making the table, so its start is still due and runs here
    // with the armor maximum at zero.
    EXPECT_ANY_THROW(Step());
}

}  // namespace
}  // namespace store_test
