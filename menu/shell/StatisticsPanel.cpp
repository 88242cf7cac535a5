/*
 * Copies the player's counters from the game settings into the panel's texts. This happens only on
 * enabling, so a counter that changes while the panel is open shows its new value the next time it
 * is enabled. Unset texts are skipped.
 */
#include "menu/shell/StatisticsPanel.h"

#include <string>

#include "engine/scene/FieldCodec.h"
#include "foundation/common/NumberFormat.h"
#include "foundation/settings/MainSettingsManager.h"

namespace Menu {
namespace {

void Write(const engine::Ref<engine::Text>& text, const std::string& value) {
    if (auto* live = text.Get()) live->text = value;
}

}  // namespace

void StatisticsPanel::OnEnable() {
    const auto& statistics = ::Settings::MainSettingsManager::GameSettings().statistics;
    Write(flightsCountText, std::to_string(statistics.FlightsCount()));
    Write(deathsCountText, std::to_string(statistics.DeathsCount()));
    Write(totalDistanceText, Common::Extensions::ToDistanceString(statistics.TotalDistance(), 2));
    Write(successfulBoardingText, std::to_string(statistics.SuccessfulBoarding()));
    Write(bombsDroppedText, std::to_string(statistics.BombsDropped()));
    // Each entry brings its own tag, so showing another target's kills takes another entry in
    // `killComponents` and no change here.
    for (const auto& kill : killComponents)
        Write(kill.component, std::to_string(statistics.GetKillsCount(kill.tag)));
}

}  // namespace Menu

WL_DEFINE_FIELDS(Menu::StatisticsPanel, engine::Behaviour, flightsCountText, deathsCountText, totalDistanceText,
                 successfulBoardingText, bombsDroppedText, killComponents)
