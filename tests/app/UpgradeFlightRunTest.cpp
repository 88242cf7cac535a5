// An upgrade bought and fitted through the upgrade store's own screen shows in the next flight: the same scripted
// take-off from the company's first airdrome climbs higher with the engine at its last level than without it.
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>

#include "engine/platform/PreferencesStore.h"
#include "engine/scene/AssetFolder.h"
#include "engine/scene/DataAssets.h"
#include "engine/scene/Instantiate.h"
#include "engine/scene/Resources.h"
#include "engine/ui/Button.h"
#include "foundation/common/AirplaneComponentsSettings.h"
#include "foundation/core/EventManager.h"
#include "foundation/money/MoneyUpdateSource.h"
#include "foundation/settings/ComponentsInfo.h"
#include "foundation/settings/MainSettingsManager.h"
#include "tests/app/AppTestSupport.h"
#include "tests/support/EngineFixture.h"

namespace {

namespace fs = app_test::fs;
namespace Params = ::Game::Airplane::Params;
namespace Components = ::Settings::Game::Models::Airplane::Components;

// The purchase runs inside this process on engine objects, while the flights run as separate
// `wingline` processes. The data folder is what links the two, so the purchase must be on disk
// before a flight starts.
class UpgradeFlightRunTest : public testing_support::EngineFixture {
public:
    /// Saves into `data` a new progress record whose BF109 engine is bought and fitted to level 4 through the
    /// screen's level and buy buttons.
    void BuyEngineInTheStore(const fs::path& data) {
        fs::create_directories(data);
        auto store = std::make_shared<engine::PreferencesStore>(data / "preferences.json");
        // Put in place before the settings manager and the money source exist, so that what they
        // read and write through PlayerPrefs belongs to this folder.
        engine::PlayerPrefs::Use(store);
        engine::AssetFolder::SetRoot((fs::path(WINGLINE_SOURCE_DIR) / "assets").string());
        auto* manager = Make("Settings")->AddComponent<::Settings::MainSettingsManager>();
        manager->defaultAirplanesSettings =
            engine::DataAssets::Load<Data::Settings::AirplaneComponentsSettings>("AirplaneComponentsSettings");
        manager->Initialize();
        Make("Money")->AddComponent<Money::MoneyUpdateSource>();
        Money::MoneyUpdateSource::SetCurrentAmount(1000000);
        engine::Instantiate(engine::Resources::LoadOrThrow("UI/UpgradeTables"));
        auto* screen = engine::Instantiate(engine::Resources::LoadOrThrow("UI/UpgradeScreens/BF109"));
        Step();
        Core::EventManager::RaiseEvent(Core::EventType::HangarAirplaneSwitch, {Params::AirplaneType::BF109});
        screen->FindChild("Slots/Engine0/Store")->SetActive(true);
        Step();
        // The levels are climbed one at a time: the level's button selects it, then Buy pays for
        // it. The check below asks for 4, the last one bought.
        for (int level = 1; level <= 4; ++level) {
            screen->FindChild("Slots/Engine0/Store/Levels/Level" + std::to_string(level))
                ->GetComponent<engine::Button>()
                ->Click();
            screen->FindChild("Slots/Engine0/Store/Status/Buy")->GetComponent<engine::Button>()->Click();
        }
        // ASSERT_EQ can only stand in a function returning void. HeightAt returns a double and
        // therefore uses EXPECT_EQ.
        ASSERT_EQ(Components::Extensions::GetValue(
                      {Params::AirplaneType::BF109, Params::AirplaneTagName::Engine0, Params::AdditionalComponents::Null},
                      Components::PurchasedStatus::AlreadySet),
                  4);
        // The manager's queued requests are worked off before the flush, so that their results are
        // part of what is written to the file.
        manager->DequeueRequests();
        store->Flush();
        // A store made without a path takes over, so later PlayerPrefs use in this process no
        // longer goes to the file handed to the flight.
        engine::PlayerPrefs::Use(std::make_shared<engine::PreferencesStore>());
    }

    /// The shown height at `seconds` of the scripted company take-off flown on `data`.
    static double HeightAt(const fs::path& data, const fs::path& trace, double seconds) {
        // Seed, script, airplane and checkpoint are the same for each call, which leaves the data
        // folder as the one difference between two flights. The 25 seconds flown leave room past
        // the 20 the test asks about.
        const std::string command = std::string(WINGLINE_BINARY_DIR) +
                                    "/wingline --scene Game --checkpoint 1 --airplane BF109 --seconds 25 --seed 11"
                                    " --data-dir " + data.string() +
                                    " --input " WINGLINE_SOURCE_DIR "/tests/app/data/GameCompanyTakeOff.json --trace " +
                                    trace.string() + " > " + (trace.string() + ".log") + " 2>&1";
        EXPECT_EQ(std::system(command.c_str()), 0) << app_test::ReadText(trace.string() + ".log");
        std::ifstream in(trace);
        std::string line;
        std::getline(in, line);  // header
        // Stays -1 when no usable row is found, which the test's check for a height above 0 then
        // catches.
        double height = -1;
        while (std::getline(in, line)) {
            std::stringstream fields(line);
            std::string field;
            std::vector<std::string> values;
            while (std::getline(fields, field, ',')) values.push_back(field);
            // Field 10 is read below, so a row needs at least 11 fields.
            if (values.size() < 11) continue;
            // Field 0 is the row's time. The last row not later than `seconds` wins: of rows at
            // 19.9, 20.0 and 20.1, a request for 20 returns the height of the second.
            if (std::stod(values[0]) > seconds) break;
            height = std::stod(values[10]);
        }
        return height;
    }
};

TEST_F(UpgradeFlightRunTest, TheEngineBoughtInTheStoreClimbsFaster) {
    app_test::ScratchDir plain, upgraded;
    BuyEngineInTheStore(upgraded / "data");
    const double without = HeightAt(plain / "data", plain / "trace.csv", 20.0);
    const double with = HeightAt(upgraded / "data", upgraded / "trace.csv", 20.0);
    ASSERT_GT(without, 0.0);
    // The upgrade has to gain more than 1.0 in height, so a tiny difference between the runs does
    // not pass for a better engine.
    EXPECT_GT(with, without + 1.0) << "height at 20 s: " << with << " with the engine at level 4, " << without
                                   << " without";
}

}  // namespace
