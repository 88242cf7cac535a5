// The game scene's replacements of fitted levels: the company tutorial's fuel volume, plate hit points, mass and
// bombs, and the scene hub's fuel volume in the other flying modes. A replacement applies only when it is not 0
// (or, for bombs, not the empty record) and only in its own launches.
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "aircraft/components/BombUpgrade.h"
#include "aircraft/components/FuelUpgrade.h"
#include "aircraft/components/LightWeightMaterialsUpgrade.h"
#include "aircraft/components/SurfaceArmorUpgrade.h"
#include "aircraft/components/UpgradeSources.h"
#include "tests/aircraft/components/UpgradeFixture.h"

namespace aircraft_test {
namespace {

using namespace Game::Airplane::Upgrades;
using ::Game::Params::CompanyMode;
using ::Game::Params::GameMode;
using Game::Airplane::Weapons::BombTypes;

// A tutorial with freely set values. Left at its defaults it gives zeros and the empty bomb
// record, which replace nothing.
class Tutorial : public ITutorialUpgrades {
public:
    float volume = 0, mass = 0;
    std::int32_t plates = 0;
    BombUpgradeData bombs;
    float FuelTankVolumeNewData() const override { return volume; }
    BombUpgradeData BombNewData() const override { return bombs; }
    std::int32_t SurfaceArmorNewData() const override { return plates; }
    float LightWeightMaterialsUpgradeData() const override { return mass; }
};

// Puts every upgrade component on one object with a single-entry table. No test here fits a level,
// so the slots stay at 0 and the unreplaced results are 50 hit points, volume 1000, plate 30, mass
// 4.5 and four bombs of kind _100.
class UpgradeSourcesTest : public UpgradeFixture {
public:
    void SetUp() override {
        UpgradeFixture::SetUp();
        // ChooseData takes no airplane argument, so the bomb look-up depends on the launch's
        // airplane; the other look-ups are handed IL_2 by the tests.
        Launch().airplane = AirplaneType::IL_2;
        auto* object = Make("Upgrades");
        fuel = object->AddComponent<FuelUpgrade>();
        fuel->m_data = std::vector<FuelArmorUpgradeData>{{50}};
        fuel->m_volume_data = std::vector<FuelTankVolumeNewUpgradeData>{{1000.0f}};
        plates = object->AddComponent<SurfaceArmorUpgrade>();
        plates->m_data = std::vector<SurfaceArmorUpgradeData>{{30}};
        mass = object->AddComponent<LightWeightMaterialsUpgrade>();
        mass->m_data = std::vector<LightWeightMaterialsUpgradeData>{{4.5f}};
        bombs = object->AddComponent<BombUpgrade>();
        bombs->m_data = std::vector<BombUpgradeData>{{BombTypes::_100, 4}};
    }
    // Stores the tutorial in the fixture before lending it, because the source hands out a pointer
    // that must outlive this call. The function reads the member at each request, so nullopt turns
    // into a null pointer, meaning that no tutorial is running.
    void Use(std::optional<Tutorial> running) {
        tutorial = running;
        UpgradeSources::SetTutorial([this]() -> const ITutorialUpgrades* { return tutorial ? &*tutorial : nullptr; });
    }

    std::optional<Tutorial> tutorial;
    FuelUpgrade* fuel = nullptr;
    SurfaceArmorUpgrade* plates = nullptr;
    LightWeightMaterialsUpgrade* mass = nullptr;
    BombUpgrade* bombs = nullptr;
};

// Builds the tutorial field by field, since a class with virtual methods cannot be filled by a
// braced list of its members.
Tutorial Values(float volume, std::int32_t plates, float mass, BombUpgradeData bombs) {
    Tutorial t;
    t.volume = volume;
    t.plates = plates;
    t.mass = mass;
    t.bombs = bombs;
    return t;
}

// A value counts only if the launch is a company tutorial, a tutorial is running and the value is
// not empty. The cases break one of these at a time; the last two keep a full tutorial in place,
// so only the launch's modes can explain the fitted results.
TEST_F(UpgradeSourcesTest, TheTutorialReplacesWhatItGivesAndOnlyInTheTutorial) {
    struct Case {
        const char* name;
        GameMode mode;
        CompanyMode companyMode;
        std::optional<Tutorial> tutorial;
        // From here on the fields are the expected results, not inputs.
        float volume;
        std::int32_t plates;
        float mass;
        BombUpgradeData bombs;
    };
    // Must equal the single entry that SetUp puts in the bomb table.
    const BombUpgradeData fitted{BombTypes::_100, 4};
    const Case cases[] = {
        {"tutorial with every value", GameMode::Company, CompanyMode::Tutorial,
         Values(700, 90, 3.0f, {BombTypes::_50, 2}), 700, 90, 3.0f, {BombTypes::_50, 2}},
        {"tutorial with zeros", GameMode::Company, CompanyMode::Tutorial, Values(0, 0, 0, {}), 1000, 30, 4.5f, fitted},
        {"tutorial bombs of kind _25 but a count", GameMode::Company, CompanyMode::Tutorial,
         Values(0, 0, 0, {BombTypes::_25, 3}), 1000, 30, 4.5f, {BombTypes::_25, 3}},
        {"tutorial mode, no tutorial running", GameMode::Company, CompanyMode::Tutorial, std::nullopt, 1000, 30, 4.5f,
         fitted},
        {"company, a tutorial object left in the scene", GameMode::Company, CompanyMode::Base,
         Values(700, 90, 3.0f, {BombTypes::_50, 2}), 1000, 30, 4.5f, fitted},
        {"free flight, a tutorial object left in the scene", GameMode::Free, CompanyMode::Null,
         Values(700, 90, 3.0f, {BombTypes::_50, 2}), 1000, 30, 4.5f, fitted},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Launch().gameMode = c.mode;
        Launch().storyMode = Menu::Settings::StoryMode(c.companyMode, 1);
        Use(c.tutorial);
        EXPECT_EQ(fuel->GetAddData(AirplaneType::IL_2), c.volume);
        EXPECT_EQ(fuel->GetData(AirplaneType::IL_2), 50);  // the tank's hit points have no replacement
        EXPECT_EQ(plates->GetData(AirplaneType::IL_2, AirplaneTagName::Armor1), c.plates);
        EXPECT_EQ(mass->GetData(AirplaneType::IL_2), c.mass);
        EXPECT_EQ(bombs->ChooseData(), c.bombs);
    }
}

// The four flying modes take the hub's 2500, but a hub volume of 0 or no hub leaves the fitted
// 1000. AntiAirCraft and Save ignore the hub even at 2500.
TEST_F(UpgradeSourcesTest, TheSceneHubsVolumeReplacesTheFittedOneInTheOtherFlyingModes) {
    struct Case {
        GameMode mode;
        std::optional<float> hubVolume;  // nullopt: the scene lends no hub
        float expected;
        // Follows the mode, not the hub: a flying mode writes its line even when the fitted volume
        // stands.
        bool logged;
    };
    const Case cases[] = {
        {GameMode::Airfight, 2500, 2500, true},   {GameMode::Free, 2500, 2500, true},
        {GameMode::Constructor, 2500, 2500, true}, {GameMode::PilotSchool, 2500, 2500, true},
        {GameMode::Free, 0, 1000, true},           {GameMode::Airfight, std::nullopt, 1000, true},
        {GameMode::AntiAirCraft, 2500, 1000, false}, {GameMode::Save, 2500, 1000, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(Settings::EnumName(c.mode)) + " hub " +
                     (c.hubVolume ? std::to_string(*c.hubVolume) : "none"));
        LaunchMode(c.mode);
        // Removes the previous case's function, so that the case without a hub really has none.
        UpgradeSources::SetSceneHubFuelVolume(nullptr);
        if (c.hubVolume) UpgradeSources::SetSceneHubFuelVolume([v = *c.hubVolume] { return v; });
        // Without this the line \"FuelAmount: 1000\" from the Airfight case would still be found
        // in the AntiAirCraft case, which expects none.
        log->Clear();
        EXPECT_EQ(fuel->GetAddData(AirplaneType::IL_2), c.expected);
        // The log shows the volume as a whole number, hence the cast: to_string of the float
        // itself would give 2500.000000.
        EXPECT_EQ(log->Contains(engine::LogType::Info, "FuelAmount: " + std::to_string(static_cast<int>(c.expected))),
                  c.logged);
    }
    // The company ignores a scene hub's volume.
    Launch().gameMode = GameMode::Company;
    Launch().storyMode = Menu::Settings::StoryMode(CompanyMode::Base, 1);
    // The volume is not 0, so the 1000 below comes from the mode and not from the rule that
    // ignores zeros.
    UpgradeSources::SetSceneHubFuelVolume([] { return 2500.0f; });
    EXPECT_EQ(fuel->GetAddData(AirplaneType::IL_2), 1000);
}

TEST_F(UpgradeSourcesTest, SourcesAreResetWithTheFlightsStaticState) {
    // Without a loader's entry the parts read the launched airplane (the jet when the launch switched it on).
    EXPECT_EQ(UpgradeSources::CurrentAirplane(), AirplaneType::IL_2);
    // The launch's airplane stays IL_2; the modifier alone changes the answer.
    Launch().modifiers.SetItem(::Game::Params::GameModifierTypes::JetFighter, true);
    EXPECT_EQ(UpgradeSources::CurrentAirplane(), AirplaneType::JetFight);

    // A loader's entry goes before the launch: the answer becomes B29 although the jet modifier is
    // still on.
    UpgradeSources::SetCurrentAirplane([] { return AirplaneType::B29; });
    UpgradeSources::SetSceneHubFuelVolume([] { return 1.0f; });
    // Even a tutorial of zeros is a non-null pointer, so the null after the reset shows that the
    // source itself is gone.
    Use(Tutorial{});
    EXPECT_EQ(UpgradeSources::CurrentAirplane(), AirplaneType::B29);
    // With no source set the getters give null or 0 and do not fail; a hub volume of 0 is also
    // what the fuel look-up treats as no replacement.
    engine::StaticState::ResetAll();
    EXPECT_EQ(UpgradeSources::Tutorial(), nullptr);
    EXPECT_EQ(UpgradeSources::SceneHubFuelVolume(), 0.0f);
    EXPECT_EQ(UpgradeSources::Display(), nullptr);
}

}  // namespace
}  // namespace aircraft_test
