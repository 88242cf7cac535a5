#pragma once
// Adds the flight's play time to the statistics: 5 s every 5 s of game time, so a pause adds nothing. It starts
// last in a sorted start-up list.
#include <cstdint>
#include <limits>

#include "engine/core/Component.h"
#include "engine/scene/Reflection.h"
#include "foundation/core/IInitializableController.h"

namespace Game::Scenario {

class InGameTimeController : public engine::Behaviour, public Core::IInitializableController {
public:
    /// Seconds of game time between two additions (the first comes after one period).
    static constexpr float kPeriod = 5.0f;

    std::int16_t SortId() const override { return std::numeric_limits<std::int16_t>::max(); }
    bool WasDestroyed() const override { return _wasDestroyed; }
    /// Starts the repeating addition.
    void Initialize() override;
    /// One addition (`Statistics::UpdateInGameTime`).
    void UpdateInGameTime();

    WL_FIELDS(InGameTimeController)
    WL_METHODS(InGameTimeController, engine::Behaviour, WL_METHOD(InGameTimeController, UpdateInGameTime))

protected:
    void OnDestroy() override;

private:
    bool _wasDestroyed = false;
};

}  // namespace Game::Scenario
