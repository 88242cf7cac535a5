/*
 * Checks the upgrade price lookup, by component and level, against the cost table the fixture
 * holds in costs. The first test reads prices from correctly filled rows. The second adds faulty
 * rows, compares the full error text of each failing lookup, and empties the table at the end.
 */
#include "menu/store/UpgradesCostController.h"

#include <gtest/gtest.h>

#include "tests/menu/store/StoreFixture.h"

namespace store_test {
namespace {

class UpgradesCostControllerTest : public StoreFixture {};

TEST_F(UpgradesCostControllerTest, PriceOfEachLevelAndMinusOneBeyondTheLast) {
    // A level past the last one gives -1 rather than an error: level 4 costs 400, so 5 is the
    // first such level, and 40 shows that the distance does not matter.
    const struct {
        int level;
        int price;
    } cases[] = {{1, 100}, {2, 200}, {4, 400}, {5, -1}, {40, -1}};
    for (const auto& c : cases)
        EXPECT_EQ(Upgrades::UpgradesCostController::GetCost(Key(AirplaneTagName::Engine0), c.level), c.price) << c.level;
}

TEST_F(UpgradesCostControllerTest, EveryMisfilledLookupNamesItsFault) {
    // A reference into the table itself, so the rows pushed below are what GetCost finds.
    auto& slots = costs->airplaneCosts[0]._componentCosts;
    slots.push_back(CostRow(AirplaneTagName::WingRight, {1}));            // a second WingRight entry
    // Level 2 lies below the last level, 3, so asking for it is an error and not the -1 of a level
    // beyond the end.
    slots.push_back({AirplaneTagName::Pilot, AdditionalComponents::Null, {{1, 5}, {3, 7}}});  // no level 2
    slots.push_back({AirplaneTagName::Canon0, AdditionalComponents::Null, {{1, 5}, {1, 6}}});  // level 1 twice
    const struct {
        Components::AirplaneComponentFullInfo info;
        int level;
        const char* error;
    } cases[] = {
        {{AirplaneType::BF109, AirplaneTagName::Null, AdditionalComponents::Null}, 1,
         "Info Air:BF109 | Comp:Null | AddCompNull is not validated"},
        {{AirplaneType::JU88, AirplaneTagName::Engine0, AdditionalComponents::Null}, 1,
         "Airplane [JU88] not found. Can't get cost"},
        {Key(AirplaneTagName::Engine1), 1,
         "Component not found. Can't get cost for info [Air:BF109 | Comp:Engine1 | AddCompNull]"},
        {Key(AirplaneTagName::WingRight), 1,
         "Components by info [Air:BF109 | Comp:WingRight | AddCompNull] are too much: [2]"},
        {Key(AirplaneTagName::Pilot), 2,
         "Number of upgrade [2] not found. Can't get cost for info [Air:BF109 | Comp:Pilot | AddCompNull]"},
        {Key(AirplaneTagName::Canon0), 1,
         "Numbers of upgrade for info [Air:BF109 | Comp:Canon0 | AddCompNull] are too much: [2]"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(ErrorOf([&] { Upgrades::UpgradesCostController::GetCost(c.info, c.level); }), c.error);

    // Comes last because the cases above need the rows.
    costs->airplaneCosts.clear();
    EXPECT_EQ(ErrorOf([&] { Upgrades::UpgradesCostController::GetCost(Key(AirplaneTagName::Engine0), 1); }),
              "UpgradesCostController is not filled!");
}

}  // namespace
}  // namespace store_test
