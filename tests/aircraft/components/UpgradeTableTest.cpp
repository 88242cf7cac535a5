// Every upgrade component's look-up of a fitted level, as one table: a level inside the table gives its entry, a
// level beyond it the kind's empty value (logged where the parts cannot fly with it), a missing table the index
// check's argument error.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "aircraft/components/BombUpgrade.h"
#include "aircraft/components/EngineUpgrade.h"
#include "aircraft/components/FireUpgrade.h"
#include "aircraft/components/FuelUpgrade.h"
#include "aircraft/components/GearUpgrade.h"
#include "aircraft/components/LightWeightMaterialsUpgrade.h"
#include "aircraft/components/PropellerUpgrade.h"
#include "aircraft/components/SurfaceArmorUpgrade.h"
#include "engine/math/AnimationCurve.h"
#include "foundation/common/Errors.h"
#include "tests/aircraft/components/UpgradeFixture.h"

namespace aircraft_test {
namespace {

using namespace Game::Airplane::Upgrades;

/// Entry `level` of every test table carries 10 x (level + 1) in the field the look-up reads.
float Value(int level) { return 10.0f * static_cast<float>(level + 1); }

// One row of the table: a slot to fit and a function that reads that same slot. The tests fit and
// launch through the row's fields, while the function repeats the airplane and tag in its own
// call, so both places must change together. Results become float so that all kinds compare with
// Value.
struct Lookup {
    const char* name;
    AirplaneType airplane;
    AirplaneTagName component;
    // Completes the slot's key. Part upgrades leave it Null and use the tag, airplane-wide ones
    // such as the fuel volume do the reverse, and ammunition needs both: the gun's tag and
    // AmmunitionCount.
    AdditionalComponents additional;
    /// Builds the component with a table of that size (nullopt: missing) on `object` and reads the slot.
    std::function<float(engine::GameObject& object, std::optional<int> size)> read;
    /// The parts cannot fly with this kind's empty value: a level beyond the table is an error in the log.
    bool beyondIsAnError;
};

// Builds the rows anew at each call. Their functions capture nothing and add a component to the
// object they are given, so one row can be read many times as long as each read gets a fresh
// object.
std::vector<Lookup> Lookups() {
    using F = UpgradeFixture;
    return {
        {"engine fuel use", AirplaneType::PE2, AirplaneTagName::Engine1, AdditionalComponents::Null,
         [](engine::GameObject& o, std::optional<int> size) {
             auto* c = o.AddComponent<EngineUpgrade>();
             c->m_data = F::Table<EngineUpgradeData>(size, [](int l) {
                 // The curve holds twice the entry's fuel use, so the two values can be matched
                 // below: level 2 has a curve at 60 and a use of 30.
                 return EngineUpgradeData{engine::AnimationCurve::Constant(0, 1, 2.0f * Value(l)), Value(l)};
             });
             const auto data = c->GetData(AirplaneType::PE2, AirplaneTagName::Engine1);
             // Fails if curve and fuel use come from different entries. Beyond the table both are
             // 0, so the check holds there too.
             EXPECT_EQ(data.GetForce(0.5f), 2.0f * data.FuelUsage());  // the curve comes with its level
             return data.FuelUsage();
         },
         false},
        {"propeller curve", AirplaneType::B29, AirplaneTagName::Propeller3, AdditionalComponents::Null,
         [](engine::GameObject& o, std::optional<int> size) {
             auto* c = o.AddComponent<PropellerUpgrade>();
             // The curve is flat from 0 to 1, so reading it at its end, 1.0, gives the entry's
             // value unchanged.
             c->m_data = F::Table<PropellerUpgradeData>(
                 size, [](int l) { return PropellerUpgradeData{engine::AnimationCurve::Constant(0, 1, Value(l))}; });
             return c->GetData(AirplaneType::B29, AirplaneTagName::Propeller3).GetValue(1.0f);
         },
         false},
        {"fuel tank hit points", AirplaneType::IL_2, AirplaneTagName::FuelTank, AdditionalComponents::Null,
         [](engine::GameObject& o, std::optional<int> size) {
             auto* c = o.AddComponent<FuelUpgrade>();
             // Hit points are whole numbers; the cast loses nothing because Value gives 10, 20 and
             // 30.
             c->m_data = F::Table<FuelArmorUpgradeData>(
                 size, [](int l) { return FuelArmorUpgradeData{static_cast<std::int32_t>(Value(l))}; });
             return static_cast<float>(c->GetData(AirplaneType::IL_2));
         },
         true},
        {"fuel volume", AirplaneType::JU88, AirplaneTagName::Null, AdditionalComponents::FuelTankVolume,
         [](engine::GameObject& o, std::optional<int> size) {
             auto* c = o.AddComponent<FuelUpgrade>();
             // The volume has its own table beside the hit points in m_data. The fixture launches
             // the base company, where neither a tutorial nor a scene hub replaces the fitted
             // volume, so the entry arrives as it is.
             c->m_volume_data = F::Table<FuelTankVolumeNewUpgradeData>(
                 size, [](int l) { return FuelTankVolumeNewUpgradeData{Value(l)}; });
             return c->GetAddData(AirplaneType::JU88);
         },
         false},
        {"gear", AirplaneType::BF109, AirplaneTagName::GearFront, AdditionalComponents::Null,
         [](engine::GameObject& o, std::optional<int> size) {
             auto* c = o.AddComponent<GearUpgrade>();
             c->m_data = F::Table<GearUpgradeData>(size, [](int l) {
                 return GearUpgradeData{static_cast<std::int32_t>(Value(l)), {}};
             });
             return static_cast<float>(c->GetData(AirplaneType::BF109).MaxHp());
         },
         true},
        {"surface plate", AirplaneType::FW190, AirplaneTagName::Armor3, AdditionalComponents::Null,
         [](engine::GameObject& o, std::optional<int> size) {
             auto* c = o.AddComponent<SurfaceArmorUpgrade>();
             c->m_data = F::Table<SurfaceArmorUpgradeData>(
                 size, [](int l) { return SurfaceArmorUpgradeData{static_cast<std::int32_t>(Value(l))}; });
             return static_cast<float>(c->GetData(AirplaneType::FW190, AirplaneTagName::Armor3));
         },
         true},
        {"mass", AirplaneType::JetFight, AirplaneTagName::Null, AdditionalComponents::LightWeightMaterials,
         [](engine::GameObject& o, std::optional<int> size) {
             auto* c = o.AddComponent<LightWeightMaterialsUpgrade>();
             c->m_data = F::Table<LightWeightMaterialsUpgradeData>(
                 size, [](int l) { return LightWeightMaterialsUpgradeData{Value(l)}; });
             return c->GetData(AirplaneType::JetFight);
         },
         true},
        {"machine gun", AirplaneType::SPAD_S7, AirplaneTagName::GunMachine1, AdditionalComponents::Null,
         [](engine::GameObject& o, std::optional<int> size) {
             auto* c = o.AddComponent<FireUpgrade>();
             // A filled cannon table with damage 1 stands beside the one under test. If the gun's
             // tag led to the wrong table, the result would be 1 instead of 10 or 30, and a
             // missing machine-gun table would go unnoticed without an error.
             c->m_Canon_Data = F::Table<FireUpgradeData>(3, [](int) { return FireUpgradeData{"wrong", 1, 1, 1, 1}; });
             c->m_GunMachine_Data = F::Table<FireUpgradeData>(size, [](int l) {
                 return FireUpgradeData{"MG", static_cast<std::int32_t>(Value(l)), 1, 1, 1};
             });
             return static_cast<float>(c->GetData(AirplaneType::SPAD_S7, AirplaneTagName::GunMachine1).FireDmg());
         },
         false},
        {"cannon", AirplaneType::B29, AirplaneTagName::Canon2, AdditionalComponents::Null,
         [](engine::GameObject& o, std::optional<int> size) {
             auto* c = o.AddComponent<FireUpgrade>();
             // The same trap the other way round: here the machine-gun table holds the wrong
             // entries.
             c->m_GunMachine_Data =
                 F::Table<FireUpgradeData>(3, [](int) { return FireUpgradeData{"wrong", 1, 1, 1, 1}; });
             c->m_Canon_Data = F::Table<FireUpgradeData>(size, [](int l) {
                 return FireUpgradeData{"Cannon", static_cast<std::int32_t>(Value(l)), 1, 1, 1};
             });
             return static_cast<float>(c->GetData(AirplaneType::B29, AirplaneTagName::Canon2).FireDmg());
         },
         false},
        {"machine-gun ammunition", AirplaneType::JU88, AirplaneTagName::GunMachine2,
         AdditionalComponents::AmmunitionCount,
         [](engine::GameObject& o, std::optional<int> size) {
             auto* c = o.AddComponent<FireUpgrade>();
             // The first argument is the maximum and the second the count. They differ by 5, so
             // level 0 has 10 of 15 rounds and swapped values would show.
             c->m_GunMachine_AmmunitionData = F::Table<FireAmmunitionUpgradeData>(
                 size, [](int l) { return FireAmmunitionUpgradeData(static_cast<std::int32_t>(Value(l)) + 5,
                                                                    static_cast<std::int32_t>(Value(l))); });
             const auto store = c->GetAmmunitionData(AirplaneType::JU88, AirplaneTagName::GunMachine2);
             // Beyond the table the store is empty, with both numbers 0, so the difference of 5
             // applies only to a store with rounds.
             EXPECT_EQ(store->m_maxCount, store->Count() == 0 ? 0 : store->Count() + 5);
             return static_cast<float>(store->Count());
         },
         false},
        {"cannon ammunition", AirplaneType::IL_2, AirplaneTagName::Canon0, AdditionalComponents::AmmunitionCount,
         [](engine::GameObject& o, std::optional<int> size) {
             auto* c = o.AddComponent<FireUpgrade>();
             // Reads the maximum this time; the count is fixed at 1, so returning the count by
             // mistake would not match.
             c->m_Canon_AmmunitionData = F::Table<FireAmmunitionUpgradeData>(
                 size, [](int l) { return FireAmmunitionUpgradeData(static_cast<std::int32_t>(Value(l)), 1); });
             return static_cast<float>(c->GetAmmunitionData(AirplaneType::IL_2, AirplaneTagName::Canon0)->m_maxCount);
         },
         false},
        {"bombs", AirplaneType::PE2, AirplaneTagName::Null, AdditionalComponents::BombType,
         [](engine::GameObject& o, std::optional<int> size) {
             auto* c = o.AddComponent<BombUpgrade>();
             c->m_data = F::Table<BombUpgradeData>(size, [](int l) {
                 return BombUpgradeData{Game::Airplane::Weapons::BombTypes::_100, static_cast<std::int32_t>(Value(l))};
             });
             // No airplane is passed here: the launch must already name PE2, which both tests see
             // to before they call the row.
             return static_cast<float>(c->ChooseData().m_maxCount);
         },
         false},
    };
}

// One table size and fitted level with the result expected of every row, so the values must not
// depend on the kind of upgrade.
struct LevelCase {
    const char* name;
    std::optional<int> tableSize;
    std::int32_t level;
    float expected;
};

class UpgradeLookupTest : public UpgradeFixture {};

// Runs each row through each case with a component of its own. With three entries, level 2 gives
// 30 and level 3 gives 0; with no entries even level 0 is beyond the table.
TEST_F(UpgradeLookupTest, FittedLevelIndexesEachComponentsTable) {
    const LevelCase cases[] = {
        {"first level", 3, 0, Value(0)},
        {"last level", 3, 2, Value(2)},
        {"beyond the table", 3, 3, 0.0f},
        {"empty table", 0, 0, 0.0f},
    };
    for (const auto& lookup : Lookups()) {
        for (const auto& c : cases) {
            SCOPED_TRACE(std::string(lookup.name) + ", " + c.name);
            Launch().airplane = lookup.airplane;
            // Set for each row, also to false: otherwise the jet chosen for the mass row would
            // stay the current airplane in the rows after it.
            Launch().modifiers.SetItem(::Game::Params::GameModifierTypes::JetFighter,
                                       lookup.airplane == AirplaneType::JetFight);
            // Bought levels remain from case to case. After level 3 the last case asks for 0, so
            // nothing is bought and only the fitted level goes down.
            Fit(lookup.airplane, lookup.component, lookup.additional, c.level);
            // Cleared after fitting, so the error count covers the look-up alone.
            log->Clear();
            EXPECT_EQ(lookup.read(*Make(lookup.name), c.tableSize), c.expected);
            const bool beyond = c.level >= c.tableSize.value_or(0);
            // Exactly one error for a kind that cannot fly with its empty value, and none for a
            // level inside the table or a kind that can.
            EXPECT_EQ(log->Count(engine::LogType::Error), beyond && lookup.beyondIsAnError ? 1u : 0u);
            if (beyond && lookup.beyondIsAnError) {
                const std::string text = log->Texts(engine::LogType::Error).front();
                // The message must lead to the faulty data: it names the airplane, the level, such
                // as \"level 3\", and the table.
                EXPECT_NE(text.find(Settings::EnumName(lookup.airplane)), std::string::npos) << text;
                EXPECT_NE(text.find("level " + std::to_string(c.level)), std::string::npos) << text;
                // Holds for the kinds that report an error because each of them keeps its entries
                // in m_data.
                EXPECT_NE(text.find(".m_data"), std::string::npos) << text;
            }
        }
    }
}

// A missing table throws for every kind, also for those that quietly return an empty value when
// the table is merely too short. No level is fitted, so this happens even at level 0.
TEST_F(UpgradeLookupTest, AMissingTableIsTheIndexChecksArgumentError) {
    for (const auto& lookup : Lookups()) {
        SCOPED_TRACE(lookup.name);
        Launch().airplane = lookup.airplane;
        EXPECT_THROW(lookup.read(*Make(lookup.name), std::nullopt), Common::ArgumentNullError);
    }
}

}  // namespace
}  // namespace aircraft_test
