#pragma once
// The engines' upgrade: per level, an engine's force curve and fuel use. During a flight it also burns the engines
// that caught fire.
#include <cstdint>

#include "aircraft/components/UpgradeTable.h"
#include "engine/core/Component.h"
#include "engine/math/AnimationCurve.h"
#include "engine/scene/Reflection.h"

namespace Game::Airplane::Upgrades {

struct EngineUpgradeData {
    /// The engine's force factor over its health value (0 to 1).
    engine::AnimationCurve m_koeff_force;
    /// Fuel (litres) per 0.02-s consumption tick at full throttle.
    float m_fuelUsage = 0.0f;

    float FuelUsage() const { return m_fuelUsage; }
    /// The force curve at `input`; 0 for a curve without keys.
    float GetForce(float input) const { return m_koeff_force.length() == 0 ? 0.0f : m_koeff_force.Evaluate(input); }

    static EngineUpgradeData Empty() { return {}; }
    friend bool operator==(const EngineUpgradeData&, const EngineUpgradeData&) = default;

    WL_FIELDS(EngineUpgradeData)
};

class EngineUpgrade : public engine::Behaviour {
public:
    /// By level.
    UpgradeTable<EngineUpgradeData> m_data;

    /// The engine's record at the fitted level of its tag (`Engine0` to `Engine3`); empty outside the table (no
    /// curve: no thrust).
    EngineUpgradeData GetData(Params::AirplaneType airplane, Params::AirplaneTagName component) const;

    WL_FIELDS(EngineUpgrade)
};

}  // namespace Game::Airplane::Upgrades
