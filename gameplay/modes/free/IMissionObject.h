#pragma once
// A free-flight mission target: locked until the mode sets it up for the stored mission, then it reports its
// completion once, with its mission id.
#include <cstdint>

#include "engine/base/Signal.h"

namespace Game::Modes::Free {

class IMissionObject {
public:
    virtual ~IMissionObject() = default;
    /// Raised with the mission id when the target is reached or destroyed (once).
    virtual engine::Signal<std::int16_t>& onMissionComplete() = 0;
    virtual std::int16_t MissionId() const = 0;
    /// Unlocks the target, so its completion counts from now on.
    virtual void Initialize() = 0;
};

}  // namespace Game::Modes::Free
