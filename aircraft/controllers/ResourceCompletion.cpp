/*
 * Applies a control point's designer data to the player airplane. The start queries only read that
 * data, while Invoke runs the refill as one sequence: optional repair, fuel, weapons, propellers.
 * Fuel use is stopped before the tanks are filled and comes back through a callback handed to the
 * display. Without a player hub, Invoke logs an error and changes nothing.
 */
#include "aircraft/controllers/ResourceCompletion.h"

#include "aircraft/components/FuelTankComponent.h"
#include "aircraft/components/FuelUpgrade.h"
#include "aircraft/components/PropellerUpgrade.h"
#include "aircraft/components/UpgradeSources.h"
#include "aircraft/controllers/GunGroups.h"
#include "aircraft/controllers/HubSources.h"
#include "aircraft/controllers/MainAirplaneControlHelper.h"
#include "aircraft/controllers/ResetStateController.h"
#include "engine/platform/Log.h"
#include "engine/scene/FieldCodec.h"

namespace Game::Airplane::Params {

using Controls::Controllers::MainAirplaneControlHelper;

glm::vec2 ResourceCompletion::StartPoint(glm::vec2 centre) const {
    return autoLocate ? centre + shiftingPosition : startPoint;
}

std::optional<glm::vec2> ResourceCompletion::StartVelocity() const {
    return hasVelocity ? startVelocity : glm::vec2(0.0f);
}

MainAirplaneControlHelper* ResourceCompletion::Helper() {
    if (!_helper) _helper = MainAirplaneControlHelper::Instance();
    return _helper.Get();
}

void ResourceCompletion::Invoke(bool repairAirplane) {
    auto* helper = Helper();
    if (!helper) {
        engine::Log::Error("ResourceCompletion: no player airplane to refill");
        return;
    }
    // The repair runs before the fuel steps, so both fill readings below see the tanks as the
    // repair left them.
    if (repairAirplane) {
        if (auto* repair = helper->ResetStateController()) repair->ResetState();
    }

    auto* fuel = helper->FuelUpgrade();
    if (fuel) fuel->IStopUpdate();
    const float before = Components::FuelTankComponent::ActiveCapacityAtAll();
    Components::FuelTankComponent::FillUp(m_fuel);
    const float after = Components::FuelTankComponent::ActiveCapacityAtAll();
    // The display may run the callback after this call has returned, so it holds a Ref and does
    // nothing if the upgrade is gone by then.
    engine::Ref<Upgrades::FuelUpgrade> fuelRef(fuel);
    auto restart = [fuelRef] {
        if (auto* upgrade = fuelRef.Get()) upgrade->IStartUpdate();
    };
    if (auto* display = Upgrades::UpgradeSources::Display()) {
        // The gauge takes fractions of ABSOLUTE_SIZE, the new fill first and the old one last. If
        // that size were 200, going from 50 to 150 litres would pass 0.75 and 0.25.
        display->Fuel_SetOnStart(after / Upgrades::FuelTankVolumeNewUpgradeData::ABSOLUTE_SIZE, restart,
                                 before / Upgrades::FuelTankVolumeNewUpgradeData::ABSOLUTE_SIZE);
    } else {
        // No gauge to sweep: fuel use restarts at once.
        restart();
    }

    if (m_restoreAmmunition) {
        Controls::Controllers::GunGroups::RestoreAmmunition();
        Controls::Controllers::HubSources::ShowReloadEffect();
    }
    if (m_restoreBomb) Controls::Controllers::HubSources::RestoreBombs();
    if (auto* propellers = helper->PropellerUpgrade()) propellers->SetStopAnimatorState();
}

}  // namespace Game::Airplane::Params

// `_helper` is left out because it is looked up at run time and is not designer data.
WL_DEFINE_RECORD(Game::Airplane::Params::ResourceCompletion, autoLocate, hasVelocity, shiftingPosition, startPoint,
                 startVelocity, m_fuel, m_restoreAmmunition, m_restoreBomb)
