/*
 * Looks up an engine's record by fitted level and, separately, drains the armor of burning engines
 * on a repeating timer. Setting an engine on fire marks its flag and starts the timer if it is
 * idle; freeing the last burning engine cancels it. `_efIsRunning` has to match the timer, since
 * starting and stopping both return early on its word.
 */
#include "aircraft/components/EngineUpgrade.h"

#include "aircraft/components/UpgradeTableCodec.h"
#include <algorithm>
#include <string>

#include "aircraft/armor/IArmor.h"
#include "aircraft/components/EngineComponent.h"
#include "engine/platform/Log.h"
#include "engine/scene/FieldCodec.h"

namespace Game::Airplane::Upgrades {

EngineUpgradeData EngineUpgrade::GetData(Params::AirplaneType airplane, Params::AirplaneTagName component) const {
    return LevelEntry(m_data, FittedLevel(airplane, component));
}

namespace {
constexpr const char* kBurn = "EngineFireUpdate";
}

void EngineUpgrade::Start() { _firedEngines.assign(Components::EngineComponent::Instances().Count(), false); }

void EngineUpgrade::OnDisable() {
    // The engine ended the burn with the component's activity.
    _efIsRunning = false;
}

// Flags that still fit keep their state, and engines registered after Start get a new flag that is
// false.
void EngineUpgrade::SizeFromRegistry() { _firedEngines.resize(Components::EngineComponent::Instances().Count()); }

bool EngineUpgrade::CheckIndex(std::int32_t index, const char* use) {
    SizeFromRegistry();
    // The sign is tested first, because -1 cast to size_t would become a huge number.
    if (index >= 0 && static_cast<std::size_t>(index) < _firedEngines.size()) return true;
    engine::Log::Error(Path() + ": " + use + ": engine " + std::to_string(index) + " is outside the " +
                       std::to_string(_firedEngines.size()) + " registered engines");
    return false;
}

void EngineUpgrade::SetNewEngineFired(std::int32_t index) {
    if (!CheckIndex(index, "SetNewEngineFired")) return;
    _firedEngines[static_cast<std::size_t>(index)] = true;
    IStartUpdate();
}

void EngineUpgrade::FreeComponentFromFire(std::int32_t index) {
    if (!CheckIndex(index, "FreeComponentFromFire")) return;
    // Cleared before the stop check, which would otherwise find this very flag and keep the timer
    // running.
    _firedEngines[static_cast<std::size_t>(index)] = false;
    IStopUpdate();
}

bool EngineUpgrade::IsOnFire(std::int32_t index) {
    return CheckIndex(index, "IsOnFire") && _firedEngines[static_cast<std::size_t>(index)];
}

void EngineUpgrade::IStartUpdate() {
    if (_efIsRunning) return;
    InvokeRepeating(kBurn, 0.0f, engineFireInvokeStepTime);
    // A refused period (or a switched-off component) schedules nothing: the burn is not running then.
    _efIsRunning = IsInvoking(kBurn);
}

void EngineUpgrade::IStopUpdate() {
    if (!_efIsRunning) return;
    if (std::find(_firedEngines.begin(), _firedEngines.end(), true) != _firedEngines.end()) return;
    CancelInvoke(kBurn);
    _efIsRunning = false;
}

bool EngineUpgrade::ResetState() {
    SizeFromRegistry();
    std::fill(_firedEngines.begin(), _firedEngines.end(), false);
    return true;
}

void EngineUpgrade::EngineFireUpdate() {
    SizeFromRegistry();
    const auto engines = Components::EngineComponent::Instances().Items();
    // Both sizes are tested on each pass, since FreeComponentFromFire resizes the flags inside the
    // loop.
    for (std::size_t index = 0; index < _firedEngines.size() && index < engines.size(); ++index) {
        if (!_firedEngines[index]) continue;
        auto* armor = engines[index]->Armor();
        if (!armor) continue;
        // The cast truncates: at 0.05, 50 hit points give 2.5 and lose 2.
        const auto damage = static_cast<std::int32_t>(engineFireEngineDmg * static_cast<float>(armor->Hp()));
        if (damage >= 1) armor->DecreaseHp(damage);
        // Hit points are read again after the burn, so an engine emptied by other damage is freed
        // here too.
        if (armor->Hp() <= 0) FreeComponentFromFire(static_cast<std::int32_t>(index));
    }
}

}  // namespace Game::Airplane::Upgrades

WL_DEFINE_RECORD(Game::Airplane::Upgrades::EngineUpgradeData, m_koeff_force, m_fuelUsage)
WL_DEFINE_FIELDS(Game::Airplane::Upgrades::EngineUpgrade, engine::Behaviour, m_data, engineFireInvokeStepTime,
                 engineFireEngineDmg)
