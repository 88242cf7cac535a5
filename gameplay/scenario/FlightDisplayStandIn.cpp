/*
 * Extends the base display with a second registration, a sink that appends each kill score to a
 * list. Both overrides also call the base version, which registers and clears the flight display
 * itself.
 */
#include "gameplay/scenario/FlightDisplayStandIn.h"

#include "engine/core/Ref.h"
#include "engine/scene/FieldCodec.h"
#include "gameplay/scenario/DestroyScoreManager.h"

namespace Game::Scenario {

void FlightDisplayStandIn::Awake() {
    FlightRangeDisplay::Awake();
    const engine::Ref<FlightDisplayStandIn> self(this);
    DestroyScoreManager::SetScoreDisplay([self](int score) {
        // A score arriving after this object is gone is dropped.
        if (auto* display = self.Get()) display->killScores.push_back(score);
    });
}

void FlightDisplayStandIn::OnDestroy() {
    DestroyScoreManager::SetScoreDisplay(nullptr);
    FlightRangeDisplay::OnDestroy();
}

}  // namespace Game::Scenario

WL_DEFINE_FIELDS(Game::Scenario::FlightDisplayStandIn, Game::Scenario::FlightRangeDisplay)
