/*
 * Writes the flight count from the progress record into a text, at initialization and on each
 * enabling.
 */
#include "menu/hangar/FlightCountUpdater.h"

#include <string>

#include "engine/scene/FieldCodec.h"
#include "foundation/settings/CurrentRecords.h"
#include "foundation/settings/GameSettings.h"

namespace Menu::UI::Hangar {

void FlightCountUpdater::Initialize() { Write(); }

void FlightCountUpdater::OnEnable() { Write(); }

void FlightCountUpdater::Write() {
    auto* text = counter.Get();
    const auto& progress = ::Settings::CurrentRecords::Progress();
    // Without a text or a loaded record the counter keeps what it shows.
    if (!text || !progress) return;
    text->text = std::to_string(progress->statistics.FlightsCount());
}

}  // namespace Menu::UI::Hangar

WL_DEFINE_FIELDS(Menu::UI::Hangar::FlightCountUpdater, engine::Behaviour, sortId, counter)
