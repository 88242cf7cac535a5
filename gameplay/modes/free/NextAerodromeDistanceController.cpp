/*
 * Turns the flown distance into the distances left to the airdromes still ahead. `SetUp` sorts the
 * list, which the search for the nearest ones relies on, and draws it at once for distance 0. The
 * subscription held from enable to disable drives later redraws.
 */
#include "gameplay/modes/free/NextAerodromeDistanceController.h"

#include <algorithm>

#include "engine/scene/FieldCodec.h"
#include "engine/ui/Text.h"
#include "foundation/common/NumberFormat.h"
#include "gameplay/modes/free/DistanceReadOut.h"
#include "gameplay/modes/free/FreeModeController.h"

namespace Game::Modes::Free {

namespace {

using Common::Extensions::ToDistanceString;
using namespace ReadOut;

}  // namespace

void NextAerodromeDistanceController::SetUp(std::vector<float> aerodromeDistances) {
    std::sort(aerodromeDistances.begin(), aerodromeDistances.end());
    _aerodromeDistances = std::move(aerodromeDistances);
    UpdateDistance(0.0f);
}

void NextAerodromeDistanceController::UpdateDistance(float distance) {
    std::vector<float> ahead;
    for (float d : _aerodromeDistances)
        if (d > distance) ahead.push_back(d);
    // The padding guarantees at least two entries, so `ahead[i]` stays in range. With airdromes at
    // 10 and 25 and 12 flown, the texts get 13 and -12.
    ahead.insert(ahead.end(), _bufferDistances.begin(), _bufferDistances.end());
    // A missing airdrome comes from the buffer's zeros: its value lies below 0.1 km, which the text shows as "--".
    for (std::size_t i = 0; i < nextAerodromeTexts.size() && i < static_cast<std::size_t>(AERODROMES_COUNT); ++i)
        SetText(nextAerodromeTexts[i], ToDistanceString(ahead[i] - distance, 1));
}

void NextAerodromeDistanceController::OnEnable() {
    if (connection_ == 0) connection_ = Follow(this);
}

void NextAerodromeDistanceController::OnDisable() { StopFollowing(connection_); }

}  // namespace Game::Modes::Free

WL_DEFINE_FIELDS(Game::Modes::Free::NextAerodromeDistanceController, engine::Behaviour, nextAerodromeTexts)
