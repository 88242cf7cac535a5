#include "gameplay/modes/free/MissionDistanceController.h"

#include <cmath>

#include "engine/scene/FieldCodec.h"
#include "engine/ui/Text.h"
#include "foundation/common/NumberFormat.h"
#include "gameplay/modes/free/FreeModeController.h"

namespace Game::Modes::Free {

namespace {

using Common::Extensions::ToDistanceString;

void SetText(const engine::Ref<engine::Text>& text, std::string value) {
    if (auto* t = text.Get()) t->text = std::move(value);
}

template <typename T>
engine::Signal<float>::Id Follow(T* readOut) {
    const engine::Ref<T> self(readOut);
    return FreeModeController::OnDistanceUpdate().Connect([self](float distance) {
        if (auto* r = self.Get()) r->UpdateDistance(distance);
    });
}

void StopFollowing(engine::Signal<float>::Id& connection) {
    if (connection != 0) FreeModeController::OnDistanceUpdate().Disconnect(connection);
    connection = 0;
}

}  // namespace

void MissionDistanceController::UpdateDistance(float distance) {
    distanceToObject_ = std::fabs(_objectPosition - distance);
    SetText(distanceToObjectText, ToDistanceString(distanceToObject_, 2));
}

void MissionDistanceController::OnEnable() {
    if (connection_ == 0) connection_ = Follow(this);
}

void MissionDistanceController::OnDisable() { StopFollowing(connection_); }

}  // namespace Game::Modes::Free

WL_DEFINE_FIELDS(Game::Modes::Free::MissionDistanceController, engine::Behaviour, distanceToObjectText)
