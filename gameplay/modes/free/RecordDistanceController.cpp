/*
 * Shows the flown distance beside the record and lifts the record as soon as the distance passes
 * it. The record is a display copy: it is read from the settings on enable, and none of these
 * methods writes it back.
 */
#include "gameplay/modes/free/RecordDistanceController.h"

#include "engine/scene/FieldCodec.h"
#include "engine/ui/Text.h"
#include "foundation/common/NumberFormat.h"
#include "foundation/settings/MainSettingsManager.h"
#include "gameplay/modes/free/DistanceReadOut.h"
#include "gameplay/modes/free/FreeModeController.h"

namespace Game::Modes::Free {

namespace {

using Common::Extensions::ToDistanceString;
using namespace ReadOut;

}  // namespace

void RecordDistanceController::SetCurrentDistance(float value) {
    currentDistance_ = value <= 0.0f ? 0.0f : value;
    SetText(currentDistanceText, ToDistanceString(currentDistance_, 1));
    // With a record of 12, a distance of 12 changes nothing, while 12.5 becomes the new record and
    // is drawn in both texts.
    if (currentDistance_ > recordDistance_) SetRecordDistance(currentDistance_);
}

void RecordDistanceController::SetRecordDistance(float value) {
    recordDistance_ = value;
    SetText(recordDistanceText, ToDistanceString(recordDistance_, 1));
}

void RecordDistanceController::OnEnable() {
    if (Settings::MainSettingsManager::IsInitialized())
        SetRecordDistance(Settings::MainSettingsManager::GameSettings().gameModeInfos.freeModeInfo.Record());
    // A non-zero id means the subscription exists, so enabling again does not connect a second
    // time.
    if (connection_ == 0) {
        const engine::Ref<RecordDistanceController> self(this);
        connection_ = FreeModeController::OnDistanceUpdate().Connect([self](float distance) {
            if (auto* r = self.Get()) r->SetCurrentDistance(distance);
        });
    }
}

void RecordDistanceController::OnDisable() { StopFollowing(connection_); }

}  // namespace Game::Modes::Free

WL_DEFINE_FIELDS(Game::Modes::Free::RecordDistanceController, engine::Behaviour, currentDistanceText,
                 recordDistanceText)
