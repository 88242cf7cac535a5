#pragma once
// A control point's refill and restart of the player airplane (designer data on the point): where the airplane
// starts again, with which velocity, how much fuel it gets and whether its guns and bombs are restored.
#include <optional>

#include <glm/vec2.hpp>

#include "engine/core/Ref.h"
#include "engine/scene/Reflection.h"

namespace Game::Airplane::Controls::Controllers {
class MainAirplaneControlHelper;
}

namespace Game::Airplane::Params {

struct ResourceCompletion {
    bool autoLocate = false;
    bool hasVelocity = false;
    /// World units: the start point's offset from the control point's centre when `autoLocate`.
    glm::vec2 shiftingPosition{0.0f};
    /// World units.
    glm::vec2 startPoint{0.0f};
    /// World units per second.
    glm::vec2 startVelocity{0.0f};
    /// Litres added to the tanks.
    float m_fuel = 0.0f;
    bool m_restoreAmmunition = false;
    bool m_restoreBomb = false;

    /// `centre` + `shiftingPosition` when `autoLocate`, else `startPoint`.
    glm::vec2 StartPoint(glm::vec2 centre) const;
    glm::vec2 StartPoint() const { return startPoint; }
    /// Always holds a value: `startVelocity` when `hasVelocity`, else (0, 0).
    std::optional<glm::vec2> StartVelocity() const;

    /// Repairs the airplane when asked, refuels it (the display's gauge sweeps from the old to the new fill and
    /// fuel use restarts at its end), restores ammunition and bombs when set, and stops the propellers.
    void Invoke(bool repairAirplane);

    WL_FIELDS(ResourceCompletion)

private:
    /// The player hub, taken on first use.
    Controls::Controllers::MainAirplaneControlHelper* Helper();
    engine::Ref<Controls::Controllers::MainAirplaneControlHelper> _helper;
};

}  // namespace Game::Airplane::Params
