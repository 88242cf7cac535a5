#pragma once
// The engines' upgrade: per level, an engine's force curve and fuel use. During a flight it also burns the engines
// that caught fire.
//
// Burning engines are kept by their position in the engine registry (`EngineComponent::Instances`), one flag each,
// sized from the registry whenever they are used; a position outside the registry is an error and changes nothing.
// While any engine burns, a repeating "EngineFireUpdate" (first at once, then every `engineFireInvokeStepTime` of
// game time) takes (int)(`engineFireEngineDmg` x current hit points) from each burning engine's armor, so fire
// alone never takes an engine below 20 hit points of 0.05, and frees an engine whose hit points reach 0.
#include <cstdint>
#include <vector>

#include "aircraft/components/IResetState.h"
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

class EngineUpgrade : public engine::Behaviour, public ::Game::Airplane::IResetState {
public:
    /// By level.
    UpgradeTable<EngineUpgradeData> m_data;
    /// Seconds of game time between two burns.
    float engineFireInvokeStepTime = 1.0f;
    /// The share of its current hit points a burning engine loses at each burn.
    float engineFireEngineDmg = 0.05f;

    /// The engine's record at the fitted level of its tag (`Engine0` to `Engine3`); empty outside the table (no
    /// curve: no thrust).
    EngineUpgradeData GetData(Params::AirplaneType airplane, Params::AirplaneTagName component) const;

    /// Sets the engine at `index` of the registry on fire and starts the burn.
    void SetNewEngineFired(std::int32_t index);
    /// Puts the engine's fire out; the burn stops once no engine burns.
    void FreeComponentFromFire(std::int32_t index);
    bool IsOnFire(std::int32_t index);
    /// Starts the burn when it does not run.
    void IStartUpdate();
    /// Stops the burn when it runs and no engine burns any more.
    void IStopUpdate();
    /// The repair: every fire is out (a running burn keeps running and finds nothing to burn); true.
    bool ResetState() override;
    /// One burn of every burning engine, in registry order.
    void EngineFireUpdate();

    bool IsBurnRunning() const { return _efIsRunning; }

    WL_FIELDS(EngineUpgrade)
    WL_METHODS(EngineUpgrade, engine::Behaviour, WL_METHOD(EngineUpgrade, EngineFireUpdate))

protected:
    void Start() override;
    void OnDisable() override;

private:
    /// Sizes the flags from the registry; false (and an error naming `use`) when `index` is outside it.
    bool CheckIndex(std::int32_t index, const char* use);
    void SizeFromRegistry();

    bool _efIsRunning = false;
    std::vector<bool> _firedEngines;
};

}  // namespace Game::Airplane::Upgrades
