// The designer's upgrade tables in assets/: every airplane's template Airplanes/Upgrades/<type> carries one of each
// upgrade component, every table covers the levels the store sells and every default level, no level leaves a part
// without mass, hit points, thrust, fuel or ammunition, a better level is never worse, and the airplanes keep their
// characters: the fighters out-climb the bombers, the jet out-runs everyone.
#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <string>

#include "aircraft/components/BombUpgrade.h"
#include "aircraft/components/EngineUpgrade.h"
#include "aircraft/components/FireUpgrade.h"
#include "aircraft/components/FuelUpgrade.h"
#include "aircraft/components/GearUpgrade.h"
#include "aircraft/components/LightWeightMaterialsUpgrade.h"
#include "aircraft/components/PropellerUpgrade.h"
#include "aircraft/components/SurfaceArmorUpgrade.h"
#include "engine/scene/AssetFolder.h"
#include "engine/scene/DataAssets.h"
#include "engine/scene/Resources.h"
#include "engine/scene/Template.h"
#include "foundation/common/AirplaneComponentsSettings.h"
#include "tests/support/EngineFixture.h"

namespace {

using namespace Game::Airplane::Upgrades;
using Game::Airplane::Params::AdditionalComponents;
using Game::Airplane::Params::AirplaneTagName;
using Game::Airplane::Params::AirplaneType;

/// The store sells levels 1 to this one; level 0 is the factory's.
constexpr std::size_t kStoreLevels = 4;

// Points the asset root at the source tree's assets folder, so the tests read the designers' own
// tables. The base set-up runs first and the root is set last, which makes this root the one in
// force when a test body starts.
class UpgradeContentTest : public testing_support::EngineFixture {
public:
    void SetUp() override {
        EngineFixture::SetUp();
        engine::AssetFolder::SetRoot((std::filesystem::path(WINGLINE_SOURCE_DIR) / "assets").string());
    }
    // Relative to the asset root. The last part is whatever name EnumName gives the type, so
    // renaming a type means renaming its template.
    static std::string PathOf(AirplaneType type) { return "Airplanes/Upgrades/" + Settings::EnumName(type); }
};

// Checks one table for presence, then for size. A missing table ends this helper alone, since an
// ASSERT returns from the function it stands in, so the caller has to look at HasFatalFailure
// before it reads the tables. With kStoreLevels at 4 a table needs at least 5 entries, levels 0 to
// 4; a default level of 5 would need a sixth.
template <typename T>
void ExpectLevels(const char* table, const UpgradeTable<T>& data, std::int32_t defaultLevel) {
    ASSERT_TRUE(data.has_value()) << table << " is missing";
    EXPECT_GE(data->size(), kStoreLevels + 1) << table;
    // The cast also catches a negative level: -1 becomes a huge unsigned value and fails the
    // comparison.
    EXPECT_LT(static_cast<std::size_t>(defaultLevel), data->size()) << table << ": default level " << defaultLevel;
}

// Takes the types through two stages: the tables are checked against the default levels in the
// settings asset, then the values of levels 0 to 4 are read. The second stage dereferences the
// tables without asking again whether they exist, so it relies on the first.
TEST_F(UpgradeContentTest, EveryAirplanesTablesCoverTheStoreAndGiveFlyableValues) {
    const auto defaults = engine::DataAssets::Load<Data::Settings::AirplaneComponentsSettings>(
        Data::Settings::AirplaneComponentsSettings::kAssetName);
    for (int t = 0; t <= 7; ++t) {
        const auto type = static_cast<AirplaneType>(t);
        SCOPED_TRACE(PathOf(type));
        const auto upgrades = engine::Resources::LoadOrThrow(PathOf(type));
        const auto& root = upgrades->root();
        const auto* engines = root.GetComponent<EngineUpgrade>();
        const auto* propellers = root.GetComponent<PropellerUpgrade>();
        const auto* fuel = root.GetComponent<FuelUpgrade>();
        const auto* gear = root.GetComponent<GearUpgrade>();
        const auto* plates = root.GetComponent<SurfaceArmorUpgrade>();
        const auto* mass = root.GetComponent<LightWeightMaterialsUpgrade>();
        const auto* guns = root.GetComponent<FireUpgrade>();
        const auto* bombs = root.GetComponent<BombUpgrade>();
        // Stops the whole test, not just this airplane, because the pointers are dereferenced from
        // here on.
        ASSERT_TRUE(engines && propellers && fuel && gear && plates && mass && guns && bombs);

        const auto& entry = defaults->GetAirplaneData(type);
        // The two lambdas look alike, but the enum type of the tag decides which upgrade value is
        // looked up: the fuel tank's hit point level comes through this one, its volume level
        // through the other.
        const auto level = [&](AirplaneTagName tag) { return Data::Settings::Extensions::GetUpgradeValue(entry, tag); };
        const auto extra = [&](AdditionalComponents tag) {
            return Data::Settings::Extensions::GetUpgradeValue(entry, tag);
        };
        // Parts of one kind share a table but have default levels of their own, so the table must
        // reach the highest of them: engine defaults 0, 2, 1 and 0 give 2.
        std::int32_t maxEngine = 0, maxPropeller = 0, maxPlate = 0, maxGun = 0, maxCannon = 0;
        for (int tag = 1; tag <= 4; ++tag) maxEngine = std::max(maxEngine, level(static_cast<AirplaneTagName>(tag)));
        for (int tag = 12; tag <= 15; ++tag)
            maxPropeller = std::max(maxPropeller, level(static_cast<AirplaneTagName>(tag)));
        for (int tag = -9; tag <= -1; ++tag) maxPlate = std::max(maxPlate, level(static_cast<AirplaneTagName>(tag)));
        for (int tag = 17; tag <= 20; ++tag) maxGun = std::max(maxGun, level(static_cast<AirplaneTagName>(tag)));
        for (int tag = 21; tag <= 24; ++tag) maxCannon = std::max(maxCannon, level(static_cast<AirplaneTagName>(tag)));
        ExpectLevels("EngineUpgrade.m_data", engines->m_data, maxEngine);
        ExpectLevels("PropellerUpgrade.m_data", propellers->m_data, maxPropeller);
        ExpectLevels("FuelUpgrade.m_data", fuel->m_data, level(AirplaneTagName::FuelTank));
        ExpectLevels("FuelUpgrade.m_volume_data", fuel->m_volume_data, extra(AdditionalComponents::FuelTankVolume));
        ExpectLevels("GearUpgrade.m_data", gear->m_data, level(AirplaneTagName::GearFront));
        ExpectLevels("SurfaceArmorUpgrade.m_data", plates->m_data, maxPlate);
        ExpectLevels("LightWeightMaterialsUpgrade.m_data", mass->m_data,
                     extra(AdditionalComponents::LightWeightMaterials));
        ExpectLevels("FireUpgrade.m_GunMachine_Data", guns->m_GunMachine_Data, maxGun);
        ExpectLevels("FireUpgrade.m_Canon_Data", guns->m_Canon_Data, maxCannon);
        ExpectLevels("FireUpgrade.m_GunMachine_AmmunitionData", guns->m_GunMachine_AmmunitionData, maxGun);
        ExpectLevels("FireUpgrade.m_Canon_AmmunitionData", guns->m_Canon_AmmunitionData, maxCannon);
        ExpectLevels("BombUpgrade.m_data", bombs->m_data, extra(AdditionalComponents::BombType));
        // A missing table has only ended ExpectLevels. Without this return the loop below would
        // dereference an empty optional.
        if (HasFatalFailure()) return;

        for (std::size_t l = 0; l <= kStoreLevels; ++l) {
            SCOPED_TRACE("level " + std::to_string(l));
            const auto& engine = (*engines->m_data)[l];
            EXPECT_GT(engine.GetForce(1.0f), 0.0f);
            EXPECT_EQ(engine.GetForce(0.0f), 0.0f);  // a dead engine pulls nothing
            EXPECT_GT(engine.FuelUsage(), 0.0f);
            EXPECT_GT((*propellers->m_data)[l].GetValue(1.0f), 0.0f);
            EXPECT_GT((*fuel->m_data)[l].MaxHp(), 0);
            EXPECT_GT((*fuel->m_volume_data)[l].MaxSize(), 0.0f);
            EXPECT_LE((*fuel->m_volume_data)[l].MaxSize(), FuelTankVolumeNewUpgradeData::ABSOLUTE_SIZE);
            EXPECT_GT((*gear->m_data)[l].MaxHp(), 0);
            // Fatal because the next line reads through the material.
            ASSERT_TRUE((*gear->m_data)[l].BreakMaterial());
            EXPECT_GT((*gear->m_data)[l].BreakMaterial()->friction, 0.2f);
            EXPECT_GT((*plates->m_data)[l].MaxHp(), 0);
            EXPECT_GT((*mass->m_data)[l].Mass(), 0.0f);
            for (const auto* table : {&guns->m_GunMachine_Data, &guns->m_Canon_Data}) {
                const auto& gun = (**table)[l];
                EXPECT_FALSE(gun.IsEmpty());
                EXPECT_FALSE(gun.Name().empty());
                EXPECT_GT(gun.FireFrequency(), 0.0f);
                EXPECT_GT(gun.SoundFrequency(), 0.0f);
                EXPECT_GT(gun.AnimationSpeed(), 0.0f);
            }
            // The tables are freshly loaded and nothing has been fired, so the count has to equal
            // the maximum: ammunition starts full.
            for (const auto* table : {&guns->m_GunMachine_AmmunitionData, &guns->m_Canon_AmmunitionData}) {
                EXPECT_FALSE((**table)[l].Locked());
                EXPECT_EQ((**table)[l].Count(), (**table)[l].m_maxCount);
            }
            EXPECT_GT((*bombs->m_data)[l].m_maxCount, 0);
            // The factory level has nothing below it, and l is unsigned, so l - 1 would wrap round
            // to a huge index.
            if (l == 0) continue;
            // A level bought is never worse than the one below it.
            EXPECT_GE(engine.GetForce(1.0f), (*engines->m_data)[l - 1].GetForce(1.0f));
            EXPECT_GE((*propellers->m_data)[l].GetValue(1.0f), (*propellers->m_data)[l - 1].GetValue(1.0f));
            EXPECT_GE((*fuel->m_data)[l].MaxHp(), (*fuel->m_data)[l - 1].MaxHp());
            EXPECT_GE((*fuel->m_volume_data)[l].MaxSize(), (*fuel->m_volume_data)[l - 1].MaxSize());
            EXPECT_GE((*gear->m_data)[l].MaxHp(), (*gear->m_data)[l - 1].MaxHp());
            EXPECT_GE((*plates->m_data)[l].MaxHp(), (*plates->m_data)[l - 1].MaxHp());
            // Mass runs the other way, lighter being better: 100, 90, 90 passes, while 100, 90, 95
            // fails at level 2.
            EXPECT_LE((*mass->m_data)[l].Mass(), (*mass->m_data)[l - 1].Mass());
            // Damage may not drop from one level to the next; the firing, sound and animation
            // rates are held above zero but may fall.
            EXPECT_GE((*guns->m_GunMachine_Data)[l].FireDmg(), (*guns->m_GunMachine_Data)[l - 1].FireDmg());
            EXPECT_GE((*guns->m_Canon_Data)[l].FireDmg(), (*guns->m_Canon_Data)[l - 1].FireDmg());
        }
    }
}

// Compares airplanes with one another, so the first loop gathers mass and thrust per mass for all
// eight types before the checks start.
TEST_F(UpgradeContentTest, FightersAreQuickBombersHeavyAndTheJetFastest) {
    // Thrust per mass at the factory levels: the force of one engine and propeller pair over the body's mass
    // (thrust is a mean over the pairs, so more engines do not add to it).
    std::map<AirplaneType, float> mass, thrustPerMass;
    for (int t = 0; t <= 7; ++t) {
        const auto type = static_cast<AirplaneType>(t);
        const auto upgrades = engine::Resources::LoadOrThrow(PathOf(type));
        const auto& root = upgrades->root();
        // An engine force of 200 with a propeller value of 0.5 on a mass of 50 gives 200 x 0.5 /
        // 50 = 2.
        const float force = (*root.GetComponent<EngineUpgrade>()->m_data)[0].GetForce(1.0f) *
                            (*root.GetComponent<PropellerUpgrade>()->m_data)[0].GetValue(1.0f);
        mass[type] = (*root.GetComponent<LightWeightMaterialsUpgrade>()->m_data)[0].Mass();
        thrustPerMass[type] = force / mass[type];
    }
    // Six pairs are compared, so even the slower fighter has to beat the quickest bomber;
    // comparing averages would hide one bad table.
    for (const auto fighter : {AirplaneType::BF109, AirplaneType::FW190}) {
        for (const auto bomber : {AirplaneType::PE2, AirplaneType::JU88, AirplaneType::B29}) {
            EXPECT_GT(thrustPerMass[fighter], thrustPerMass[bomber])
                << Settings::EnumName(fighter) << " vs " << Settings::EnumName(bomber);
        }
        EXPECT_LT(mass[fighter], mass[AirplaneType::B29]);
    }
    // Stops at 6 to leave JetFight out, since a strict comparison with itself would fail.
    for (int t = 0; t <= 6; ++t) {
        const auto type = static_cast<AirplaneType>(t);
        EXPECT_GT(thrustPerMass[AirplaneType::JetFight], thrustPerMass[type]) << Settings::EnumName(type);
        // B29 meets itself in this loop, so equality has to pass.
        EXPECT_GE(mass[AirplaneType::B29], mass[type]) << Settings::EnumName(type);
    }
}

}  // namespace
