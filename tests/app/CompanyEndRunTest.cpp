// A whole company flight from the command line: take-off at checkpoint 1, the leg to the next airdrome, the landing
// and the stop, then the company end panel with what it paid, its bonus through the local advertisement overlay,
// and the progress the end's actions saved.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "tests/app/GameRunSupport.h"

namespace {

using app_test::GameRun;

constexpr const char* kWindow = "/Canvas/EndPanels/CompanyPanel/Window/";

std::string Panel(const std::string& child) { return std::string(kWindow) + child; }

/// The money a panel text shows ("123$").
long long Dollars(const std::string& text) {
    if (text.empty() || text.back() != '$') return -1;
    return std::stoll(text.substr(0, text.size() - 1));
}

class CompanyEndRunTest : public app_test::GameRunFixture {
public:
    // The flight lands at about x 6,600 and stops near 138 s; the end panel opens on the next periodic check.
    GameRun Fly(const std::string& script) const { return Play("--checkpoint 1 --seconds 146", script); }
};

TEST_F(CompanyEndRunTest, TheFlightToTheNextAirdromeLandsAndTheEndPanelPaysAndSavesTheCheckpoint) {
    const GameRun run = Fly("GameCompanyToTheNextAirdrome.json");
    ASSERT_EQ(run.exitCode, 0) << run.output;
    EXPECT_TRUE(run.Logged("wingline: flying Company/Base from checkpoint 1 in BF109")) << run.output;
    EXPECT_TRUE(run.Logged("End of the flight: Company, success")) << run.output;
    EXPECT_FALSE(run.Logged("[Error]")) << run.output;
    EXPECT_FALSE(run.Logged("[Exception]")) << run.output;

    EXPECT_EQ(run.Text(Panel("Status/Success")), "Airdrome reached");
    EXPECT_EQ(run.Text(Panel("Status/CleanLanding")), "Clean landing x1.3");
    EXPECT_FALSE(run.Shown(Panel("Status/Failed")));
    EXPECT_NE(run.ui.at(Panel("BonusButton")).find("interactable=true"), std::string::npos);
    // The airplane stopped 6,000 to 6,900 units past the first airdrome (1,100 units a kilometre); the BF109's
    // distance money is 18 a kilometre, and the clean landing pays 1.3 times that, rounded half to even.
    EXPECT_EQ(run.Text(Panel("Distance")), "6 km");
    EXPECT_EQ(run.Text(Panel("Percent")), "100%");
    const long long distanceMoney = Dollars(run.Text(Panel("DistanceMoney")));
    EXPECT_GE(distanceMoney, 18 * 6000 / 1100);
    EXPECT_LE(distanceMoney, 18 * 6900 / 1100);
    EXPECT_EQ(run.Text(Panel("KillMoney")), "0$");
    const long long total = std::llrint(static_cast<float>(distanceMoney) * 1.3f);
    EXPECT_EQ(run.Text(Panel("TotalMoney")), std::to_string(total) + "$");
    EXPECT_EQ(run.Text(Panel("BonusButton/TotalWithBonus")), std::to_string(2 * total) + "$");
    EXPECT_EQ(Money(), total) << "the panel paid its total";

    const auto progress = Progress();
    const auto& company = progress["gameModeInfos"]["companyModeInfo"];
    EXPECT_EQ(company["checkpointNumber"], 2) << "the landing stored the next airdrome";
    const double record = company["levelRecords"][0];
    EXPECT_GT(record, 6000.0 / 18000.0) << "the share of level 1 flown: past its second airdrome";
    EXPECT_LT(record, 7000.0 / 18000.0);
    EXPECT_EQ(progress["statistics"]["_deathsCount"], 0);
    EXPECT_EQ(progress["statistics"]["_flightsCount"], 1);
}

TEST_F(CompanyEndRunTest, TheBonusPaysTheTotalAgainOnlyForAWatchedAdvertisement) {
    const struct {
        std::string script;
        long long timesPaid;
        bool bonusShown;
    } cases[] = {
        {"GameCompanyBonusReward.json", 2, true},
        {"GameCompanyBonusSkip.json", 1, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.script);
        app_test::GameRunner fresh;
        const GameRun run = fresh.Play("--checkpoint 1 --seconds 146", c.script);
        ASSERT_EQ(run.exitCode, 0) << run.output;
        EXPECT_TRUE(run.Logged("End of the flight: Company, success")) << run.output;
        EXPECT_TRUE(run.Logged("[ADS]: local rewarded advertisement 1 shown (Buttons)")) << run.output;
        EXPECT_FALSE(run.Logged("[Error]")) << run.output;
        EXPECT_FALSE(run.Logged("[Exception]")) << run.output;
        EXPECT_FALSE(run.Shown("/CasAdvertisementManager/AdService/AdOverlay")) << "the overlay closed";

        const long long total = Dollars(run.Text(Panel("TotalMoney")));
        ASSERT_GT(total, 0) << run.Text(Panel("TotalMoney"));
        EXPECT_EQ(fresh.Money(), c.timesPaid * total);
        EXPECT_EQ(run.Text(Panel("AppendedBonus")), c.bonusShown ? "+" + std::to_string(total) + "$" : "");
        EXPECT_EQ(fresh.Progress()["gameModeInfos"]["companyModeInfo"]["checkpointNumber"], 2);
    }
}

}  // namespace
