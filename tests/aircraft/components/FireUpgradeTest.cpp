// The guns' upgrade: the tag chooses the machine-gun or the cannon tables; anything else is an error with its text.
#include <gtest/gtest.h>

#include "aircraft/components/FireUpgrade.h"
#include "foundation/common/Errors.h"
#include "tests/aircraft/components/UpgradeFixture.h"

namespace aircraft_test {
namespace {

using namespace Game::Airplane::Upgrades;

class FireUpgradeTest : public UpgradeFixture {
public:
    void SetUp() override {
        UpgradeFixture::SetUp();
        fire = Make("Upgrades")->AddComponent<FireUpgrade>();
        // The two kinds differ in name and in starting rounds, 400 of 500 against 60 of 80, so a
        // look-up in the wrong table shows in either check.
        fire->m_GunMachine_Data = std::vector<FireUpgradeData>{{"MG", 2, 12, 1, 10}};
        fire->m_Canon_Data = std::vector<FireUpgradeData>{{"Cannon", 9, 6, 1, 6}};
        fire->m_GunMachine_AmmunitionData = std::vector<FireAmmunitionUpgradeData>{{500, 400}};
        fire->m_Canon_AmmunitionData = std::vector<FireAmmunitionUpgradeData>{{80, 60}};
    }
    FireUpgrade* fire = nullptr;
};

TEST_F(FireUpgradeTest, EveryGunTagReadsItsKindsTables) {
    // Gun tags run from 17 to 24 and the kind changes at 21: tag 20 must still answer "MG" with
    // 400 rounds, tag 21 "Cannon" with 60.
    for (int tag = 17; tag <= 24; ++tag) {
        const auto component = static_cast<AirplaneTagName>(tag);
        SCOPED_TRACE(Settings::EnumName(component));
        const bool cannon = tag >= 21;
        EXPECT_EQ(fire->GetData(AirplaneType::BF109, component).Name(), cannon ? "Cannon" : "MG");
        EXPECT_EQ(fire->GetAmmunitionData(AirplaneType::BF109, component)->Count(), cannon ? 60 : 400);
    }
}

TEST_F(FireUpgradeTest, EachAmmunitionLookUpIsANewStore) {
    const auto first = fire->GetAmmunitionData(AirplaneType::BF109, AirplaneTagName::GunMachine0);
    const auto second = fire->GetAmmunitionData(AirplaneType::BF109, AirplaneTagName::GunMachine0);
    // Taking 100 leaves 300 in the first store only. A shared store would let one gun use up
    // another's rounds, and a drained table row would start later guns short.
    first->Decrease(100);
    EXPECT_EQ(second->Count(), 400);
    EXPECT_EQ(fire->GetAmmunitionData(AirplaneType::BF109, AirplaneTagName::GunMachine0)->Count(), 400);
}

TEST_F(FireUpgradeTest, ATagThatIsNoGunIsAnErrorNamingIt) {
    // The last entry, 25, is one past the highest gun tag and checks the upper bound.
    for (const auto tag : {AirplaneTagName::Null, AirplaneTagName::Engine0, AirplaneTagName::ElevatorControl,
                           AirplaneTagName::Armor1, static_cast<AirplaneTagName>(25)}) {
        const std::string expected = "Can't get GunUpgradeData by ComponentTag [" + Settings::EnumName(tag) + "]";
        // Pass 0 asks for the gun data and pass 1 for the ammunition; both must throw the same
        // text, which says GunUpgradeData even for ammunition.
        for (int ammunition = 0; ammunition < 2; ++ammunition) {
            try {
                if (ammunition)
                    fire->GetAmmunitionData(AirplaneType::BF109, tag);
                else
                    fire->GetData(AirplaneType::BF109, tag);
                // Reached only if the look-up returned instead of throwing.
                ADD_FAILURE() << expected;
            } catch (const Common::ArgumentError& error) {
                EXPECT_EQ(std::string(error.what()), expected);
            }
        }
    }
}

}  // namespace
}  // namespace aircraft_test
