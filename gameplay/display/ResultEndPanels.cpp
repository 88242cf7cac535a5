/*
 * Fills the result labels of three end panels just before they open. Each panel asks
 * EndPanelSources for a pair, current value first and record second, formats both and writes them
 * through SetText. A source without a value is shown as a pair of zeros.
 */
#include "gameplay/display/ResultEndPanels.h"

#include <cmath>
#include <cstdio>

#include "engine/scene/FieldCodec.h"
#include "foundation/common/NumberFormat.h"
#include "gameplay/display/EndPanelSources.h"

namespace Game::Display {

namespace {

// A label that is not assigned, or no longer exists, is skipped, so a panel can leave one out.
void SetText(const engine::Ref<engine::Text>& text, const std::string& value) {
    if (auto* live = text.Get()) live->text = value;
}

}  // namespace

void AirFightEndPanel::BeforePageOpenedInternal(const PanelArgs&) {
    const auto kills = EndPanelSources::AirFightKills().value_or(std::pair{0, 0});
    SetText(currentKilled, std::to_string(kills.first));
    SetText(recordKilled, std::to_string(kills.second));
}

std::string AirDefenceEndPanel::TimeText(float seconds) {
    // Negative times become 0, and so does NaN, because std::max returns its first argument when
    // the comparison is false. A time of 3725.8 s is floored to 3725: 62 whole minutes wrap to 2,
    // 5 seconds remain, and the text is "02:05".
    const auto whole = static_cast<long long>(std::floor(std::max(0.0f, seconds)));
    char text[8];
    std::snprintf(text, sizeof text, "%02d:%02d", static_cast<int>(whole / 60 % 60), static_cast<int>(whole % 60));
    return text;
}

void AirDefenceEndPanel::BeforePageOpenedInternal(const PanelArgs&) {
    const auto times = EndPanelSources::AirDefenceTimes().value_or(std::pair{0.0f, 0.0f});
    SetText(currentAlive, TimeText(times.first));
    SetText(recordAlive, TimeText(times.second));
}

void FreeModeEndPanel::BeforePageOpenedInternal(const PanelArgs&) {
    const auto distances = EndPanelSources::FreeDistances().value_or(std::pair{0.0f, 0.0f});
    SetText(currentDistance, Common::Extensions::ToDistanceString(distances.first, 2));
    SetText(recordDistance, Common::Extensions::ToDistanceString(distances.second, 2));
}

}  // namespace Game::Display

WL_DEFINE_FIELDS(Game::Display::AirFightEndPanel, Game::Display::GameEndPanel, currentKilled, recordKilled)
WL_DEFINE_FIELDS(Game::Display::AirDefenceEndPanel, Game::Display::GameEndPanel, currentAlive, recordAlive)
WL_DEFINE_FIELDS(Game::Display::FreeModeEndPanel, Game::Display::GameEndPanel, currentDistance, recordDistance)
