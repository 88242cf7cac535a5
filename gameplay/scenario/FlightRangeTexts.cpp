/*
 * Installs one sink for both the button texts and the damage texts in Awake and removes both in
 * OnDestroy, so the two kinds share one list in order of arrival.
 */
#include "gameplay/scenario/FlightRangeTexts.h"

#include "aircraft/components/PartSources.h"
#include "engine/core/Ref.h"
#include "engine/platform/Log.h"
#include "engine/scene/FieldCodec.h"

namespace Game::Scenario {

using Airplane::Components::PartSources;

void FlightRangeTexts::Awake() {
    const engine::Ref<FlightRangeTexts> self(this);
    auto sink = [self](const std::string& id) {
        // Logged before the Ref is tested, so the log line does not depend on this object still
        // existing.
        engine::Log::Info("FlightRange: text " + id);
        if (auto* texts = self.Get()) texts->shown.push_back(id);
    };
    PartSources::SetButtonTexts(sink);
    PartSources::SetDamageTexts(sink);
}

void FlightRangeTexts::OnDestroy() {
    PartSources::SetButtonTexts(nullptr);
    PartSources::SetDamageTexts(nullptr);
}

}  // namespace Game::Scenario

WL_DEFINE_FIELDS(Game::Scenario::FlightRangeTexts, engine::Behaviour)
