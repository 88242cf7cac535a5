/*
 * Loads the flight range with different airplane types and checks the airplane that results: its
 * type, its armor icons, its guns and how they are grouped. The tests go through the real scene,
 * so they find the range, the airplane and the icons by searching the running objects after each
 * load. The last test also changes the stored component record between two loads, because that
 * record decides which guns the next airplane keeps.
 */
#include <gtest/gtest.h>

#include "aircraft/armor/FriendArmorController.h"
#include "aircraft/controllers/MainAirplaneControlHelper.h"
#include "aircraft/weapons/GunMachineComponent.h"
#include "aircraft/weapons/PairGunMachineComponents.h"
#include "engine/core/Runtime.h"
#include "engine/core/Transform.h"
#include "foundation/settings/ComponentsInfo.h"
#include "gameplay/display/GameModelArmorVisual.h"
#include "gameplay/scenario/FlightRange.h"
#include "gameplay/scenario/FlightRangeTexts.h"
#include "tests/gameplay/flight/FlightFixture.h"

namespace {

using namespace flight_test;
using Game::Airplane::Controls::Controllers::MainAirplaneControlHelper;
using Game::Scenario::FlightRange;

class FlightRangeTest : public FlightFixture {
public:
    FlightRange* Range() const { return runtime->FindObjectOfType<FlightRange>(); }
};

TEST_F(FlightRangeTest, TheCommandLineTypeWinsOverTheDesignersAndEachTypeLoadsWithAnIconPerArmor) {
    for (const auto type : {AirplaneType::SPAD_S7, AirplaneType::B29, AirplaneType::JetFight}) {
        SCOPED_TRACE(Settings::EnumName(type));
        LoadRange(type);
        auto* range = Range();
        ASSERT_NE(range, nullptr);
        // The scene's field stays BF109 in each pass, so SPAD_S7, B29 and JetFight can only come
        // from the type given to LoadRange.
        EXPECT_EQ(range->airplane, AirplaneType::BF109) << "the scene's own choice";
        EXPECT_EQ(range->FlownType(), type);
        auto* airplane = range->Airplane();
        ASSERT_NE(airplane, nullptr);
        EXPECT_EQ(airplane->name(), "Airplane");
        EXPECT_EQ(airplane->transform().parent(), nullptr);
        EXPECT_NEAR(airplane->transform().position().x, range->startPoint.x, 1.0f);

        // Every armor has its icon under the canvas, and the hub counted exactly those.
        const auto armors = airplane->GetComponentsInChildren<Game::Fight::Armor::FriendArmorController>(true);
        auto* model = range->damageModelParent.Get();
        ASSERT_NE(model, nullptr);
        const auto icons = model->GetComponentsInChildren<Game::Display::GameModelArmorVisual>(true);
        // Equal counts rule out surplus icons, and the loop below then looks for each armor's tag
        // among them. The count alone would miss an icon carrying the wrong tag.
        EXPECT_EQ(icons.size(), armors.size());
        for (const auto* armor : armors) {
            const bool found = std::any_of(icons.begin(), icons.end(),
                                           [armor](const auto* icon) { return icon->IconTag() == armor->TagName(); });
            EXPECT_TRUE(found) << Settings::EnumName(armor->TagName());
        }
        const auto& expected = MainAirplaneControlHelper::Instance()->ArmorSettings();
        // Entry 1 of the ready counts is the one compared with the expected number of visuals, so
        // an icon that exists but was not counted by the hub fails here.
        EXPECT_EQ(MainAirplaneControlHelper::Instance()->ReadyCounts()[1], expected.visual);
    }
}

TEST_F(FlightRangeTest, WithoutAnOverrideTheDesignersTypeFliesAndButtonTextsReachTheRangesSink) {
    LoadRange(AirplaneType::BF109);
    // The scene's own choice is BF109 too, so clearing the override after the load still matches
    // the airplane that is flying.
    Game::Scenario::FlightRange::SetAirplaneOverride(std::nullopt);
    EXPECT_EQ(Range()->FlownType(), AirplaneType::BF109);
    // The first tap puts the flaps out and the second takes them back, which gives exactly one
    // text each, in that order.
    pilot->TapFlaps();
    pilot->TapFlaps();
    auto* texts = runtime->FindObjectOfType<Game::Scenario::FlightRangeTexts>();
    ASSERT_NE(texts, nullptr);
    EXPECT_EQ(texts->shown, (std::vector<std::string>{"FlapsOn", "FlapsOff"}));
}

TEST_F(FlightRangeTest, EachTypeFliesWithTheGunsOfItsSlotsAndTheHubSwitchesOffASlotBeyondItsTable) {
    using Game::Airplane::Weapons::GunMachineComponent;
    using Game::Airplane::Weapons::PairGunMachineComponents;
    struct Case {
        AirplaneType type;
        std::size_t guns, groups;  // three or five guns fire alone, two or four in pairs
    };
    // SPAD_S7 has 2 guns in 1 pair and IL_2 has 4 in 2 pairs, while the 3 guns of BF109 make 3
    // groups of one.
    for (const Case c : {Case{AirplaneType::SPAD_S7, 2, 1}, Case{AirplaneType::IL_2, 4, 2},
                         Case{AirplaneType::BF109, 3, 3}, Case{AirplaneType::PE2, 2, 1}, Case{AirplaneType::JU88, 3, 3},
                         Case{AirplaneType::FW190, 4, 2}, Case{AirplaneType::B29, 5, 5},
                         Case{AirplaneType::JetFight, 4, 2}}) {
        SCOPED_TRACE(Settings::EnumName(c.type));
        LoadRange(c.type);
        // The instance lists are static and outlive a load, so the previous airplane's guns must
        // have left them. Otherwise IL_2 after SPAD_S7 would count 2 + 4 = 6 instead of 4.
        EXPECT_EQ(GunMachineComponent::Instances().Count(), c.guns);
        EXPECT_EQ(PairGunMachineComponents::Instances().Count(), c.groups);
    }

    // A progress record whose BF109 cannon was bought and fitted up to level 9 (its table ends at 4: a record of a
    // longer table): the hub switches the gun and its icon off, and the two machine guns left make one pair.
    namespace Models = Settings::Game::Models::Airplane::Components;
    const Models::AirplaneComponentFullInfo cannon{AirplaneType::BF109, Game::Airplane::Params::AirplaneTagName::Canon0,
                                                   Game::Airplane::Params::AdditionalComponents::Null};
    // Levels 1 to 9 are recorded as bought in turn before 9 is marked as fitted. The assertion
    // after that makes sure the record really holds 9; with a lower level the cannon might stay on
    // and the checks below would mean nothing.
    for (int level = 1; level <= 9; ++level)
        Models::Extensions::SetNewValue(cannon, Models::PurchasedStatus::Enabled, level);
    Models::Extensions::SetNewValue(cannon, Models::PurchasedStatus::AlreadySet, 9);
    ASSERT_EQ(Models::Extensions::GetValue(cannon, Models::PurchasedStatus::AlreadySet), 9);
    LoadRange(AirplaneType::BF109);
    auto* airplane = Range()->Airplane();
    ASSERT_NE(airplane, nullptr);
    EXPECT_FALSE(airplane->FindChild("Canon0")->activeSelf());
    EXPECT_TRUE(airplane->FindChild("GunMachine0")->activeSelf());
    const auto icons = Range()->damageModelParent->GetComponentsInChildren<Game::Display::GameModelArmorVisual>(true);
    // Only the icon tagged Canon0 is expected to be off; each of the others must still be on.
    for (const auto* icon : icons)
        EXPECT_EQ(icon->gameObject().activeSelf(), icon->IconTag() != Game::Airplane::Params::AirplaneTagName::Canon0)
            << Settings::EnumName(icon->IconTag());
    EXPECT_EQ(GunMachineComponent::Instances().Count(), 2u);
    // The same airplane had 3 guns in 3 groups in the table above. Now it has 2 in 1, so the
    // grouping follows the guns left on and not the number of slots.
    EXPECT_EQ(PairGunMachineComponents::Instances().Count(), 1u);
}

}  // namespace
