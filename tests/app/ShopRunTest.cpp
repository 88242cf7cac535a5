// The shop through the `wingline` executable: the start screen's shop button, the money and rockets offers paid
// through the local advertisement overlay's buttons, what the store then holds and what analytics recorded.
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <cstdlib>
#include <sstream>
#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/input/Input.h"
#include "engine/platform/PreferencesStore.h"
#include "engine/scene/AssetFolder.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "foundation/launch/GameLoadParams.h"
#include "foundation/settings/GameSettings.h"
#include "foundation/settings/MainSettingsManager.h"
#include "tests/app/AppTestSupport.h"
#include "tests/app/ShippedMenuFixture.h"
#include "tests/support/EngineFixture.h"

namespace {

/// The stored rocket count of a progress record, or -1.
int RocketCount(const nlohmann::json& progress) {
    const auto& models = progress["boostersInfo"]["_modelsMap"];
    if (!models.contains("Rockets")) return -1;
    return models["Rockets"].value("count", -1);
}

class ShopRunTest : public ::testing::Test {
public:
    /// `wingline --scene Menu --seconds <seconds> --dump-ui` on a fresh data folder with a script of tests/app/data/.
    std::string Play(const std::string& script, int seconds) {
        const auto log = dir / "menu.log";
        const std::string command = std::string(WINGLINE_BINARY_DIR) + "/wingline --scene Menu --seed 3 --seconds " +
                                    std::to_string(seconds) + " --dump-ui --data-dir " + (dir / "data").string() +
                                    " --input " WINGLINE_SOURCE_DIR "/tests/app/data/" + script + " > " +
                                    log.string() + " 2>&1";
        const int status = std::system(command.c_str());
        exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
        return app_test::ReadText(log);
    }
    std::vector<std::string> AnalyticsLines(const std::string& fragment) const {
        std::vector<std::string> found;
        std::istringstream lines(app_test::ReadText(dir / "data" / "analytics.jsonl"));
        for (std::string line; std::getline(lines, line);)
            if (line.find(fragment) != std::string::npos) found.push_back(line);
        return found;
    }

    app_test::ScratchDir dir;
    int exitCode = -1;
};

TEST_F(ShopRunTest, RewardedOffersPayMoneyAndARocketIntoTheStoreAndReportTheIncome) {
    const std::string output = Play("MenuShopRewards.json", 7);
    ASSERT_EQ(exitCode, 0) << output;
    std::istringstream lines(output);
    for (std::string line; std::getline(lines, line);) {
        // The cloud start-up logs this one by design while the service folder holds no saved game yet.
        if (line.rfind("[Error]", 0) == 0 && line != "[Error] Received RemoteSettings-string is null")
            ADD_FAILURE() << line;
    }
    EXPECT_EQ(output.find("[Exception]"), std::string::npos) << output;
    EXPECT_NE(output.find("[ADS]: local rewarded advertisement 3 shown"), std::string::npos) << output;

    const auto entries = app_test::ReadStoreFile(dir / "data" / "preferences.json");
    ASSERT_TRUE(entries);
    // A new player flies the first airplane: a twentieth of the first money amount of level 0 (2000).
    EXPECT_EQ(app_test::StoredMoney(*entries), 100);
    const auto progress = app_test::StoredRecord(*entries, "GameSettings");
    EXPECT_EQ(RocketCount(progress), 3) << progress["boostersInfo"].dump() << "\na new player's 2, one paid, one skipped";

    // One income event per reward; the skipped one sends none.
    const auto analytics = app_test::ReadText(dir / "data" / "analytics.jsonl");
    EXPECT_EQ(AnalyticsLines("\"income_type\":\"rewardedmoney\"").size(), 1u) << analytics;
    EXPECT_EQ(AnalyticsLines("\"income_type\":\"rewardedbooster\"").size(), 1u) << analytics;
    for (const auto& line : AnalyticsLines("income_type")) EXPECT_NE(line.find("_income_test\""), std::string::npos) << line;

    // Every offer is back once its advertisement ended, and the overlay is gone.
    EXPECT_NE(output.find("/Canvas/Shop/Panels/BoostersPanel/Rockets/PerAds "), std::string::npos) << output;
    EXPECT_EQ(output.find("/CasAdvertisementManager/AdService/AdOverlay "), std::string::npos) << output;
}

// The shop as the menu scene ships it, in process: the tabs, a switch pair and the back key.
class ShopSceneTest : public app_test::ShippedMenuFixture {
public:
    void Click(const std::string& path) {
        auto* object = Find(path);
        ASSERT_NE(object, nullptr) << path;
        object->GetComponent<engine::Button>()->Click();
        Step();
    }
};

TEST_F(ShopSceneTest, TheShopOpensOnItsFirstTabItsSwitchesGoTogetherAndTheBackKeyClosesIt) {
    Click("StartScreen/UiContainer/ShopButton");
    ASSERT_TRUE(Find("Shop")->activeSelf());
    EXPECT_TRUE(Find("Shop/Panels/BestPanel")->activeSelf());
    EXPECT_EQ(Find("Shop/Panels/BestPanel/MoneyPerAds/Amount")->GetComponent<engine::Text>()->text, "+100$");

    Click("Shop/Tabs/ModesTab");
    for (const std::string panel : {"Best", "Money", "Modes", "Boosters", "Fun"}) {
        EXPECT_EQ(Find("Shop/Panels/" + panel + "Panel")->activeSelf(), panel == "Modes") << panel;
        EXPECT_EQ(Find("Shop/Tabs/" + panel + "Tab")->GetComponent<engine::Button>()->interactable, panel != "Modes")
            << panel;
    }
    Find("Shop/Panels/ModesPanel/JetFightToggle")->GetComponent<engine::Toggle>()->set_isOn(true);
    EXPECT_TRUE(Find("Shop/Panels/BestPanel/JetFightPackToggle")->GetComponent<engine::Toggle>()->isOn());
    EXPECT_TRUE(Settings::MainSettingsManager::GameSettings().playerInfo.jetFighterInfo.IsActive());
    EXPECT_TRUE(Menu::Settings::GameLoadParams::Settings().Modifiers()[Game::Params::GameModifierTypes::JetFighter])
        << "the shipped launch is a company flight, which takes the jet";

    engine::Input::PressKey(engine::KeyCode::Escape);
    Step(2);
    EXPECT_FALSE(Find("Shop")->activeSelf());
    EXPECT_TRUE(Find("StartScreen/UiContainer")->activeSelf());
}

}  // namespace
