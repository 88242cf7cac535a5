#pragma once
// What the free flight's distance read-outs share: following the controller's once-a-second distance update while
// they are enabled, and writing their texts (a read-out without its text object writes nothing).
#include <string>
#include <utility>

#include "engine/base/Signal.h"
#include "engine/core/Ref.h"
#include "engine/ui/Text.h"
#include "gameplay/modes/free/FreeModeController.h"

namespace Game::Modes::Free::ReadOut {

inline void SetText(const engine::Ref<engine::Text>& text, std::string value) {
    if (auto* t = text.Get()) t->text = std::move(value);
}

/// Connects `readOut->UpdateDistance` to the distance update through a handle, so a destroyed read-out is skipped.
template <typename T>
engine::Signal<float>::Id Follow(T* readOut) {
    const engine::Ref<T> self(readOut);
    return FreeModeController::OnDistanceUpdate().Connect([self](float distance) {
        if (auto* r = self.Get()) r->UpdateDistance(distance);
    });
}

inline void StopFollowing(engine::Signal<float>::Id& connection) {
    if (connection != 0) FreeModeController::OnDistanceUpdate().Disconnect(connection);
    connection = 0;
}

}  // namespace Game::Modes::Free::ReadOut
