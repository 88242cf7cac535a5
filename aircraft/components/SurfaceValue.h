#pragma once
// The value of a control-surface part (wing, rudder, elevator): 1 when whole, lowered by damage stages and never
// raised by one; the class's factor is the mean over its registered parts (1 with none).
#include "aircraft/components/PartRegistry.h"

namespace Game::Airplane::Components {

/// The mean of `Value()` over the registry's live parts; 1 for an empty registry.
template <typename T>
float MeanValue(const PartRegistry<T>& registry) {
    const auto parts = registry.Items();
    if (parts.empty()) return 1.0f;
    float sum = 0.0f;
    for (const T* part : parts) sum += part->Value();
    return sum / static_cast<float>(parts.size());
}

}  // namespace Game::Airplane::Components
