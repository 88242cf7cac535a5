/*
 * Treats the fuel of all tanks as one pool spread over a shared registry, next to a factor that
 * tells whether fuel flows. Tanks join the registry in Awake and get their litres in Start, so
 * totals and drains mean little before the tanks have started. Drains and refills walk a fresh
 * list of the live tanks, change litres tank by tank and move the factor when the pool runs dry or
 * holds fuel again. The change to 0 reaches the fuel ticks and the propellers through the
 * airplane's hub.
 */
#include "aircraft/components/FuelTankComponent.h"

#include <algorithm>

#include "aircraft/components/PartSources.h"
#include "aircraft/components/PropellerUpgrade.h"
#include "aircraft/components/UpgradeSources.h"
#include "aircraft/controllers/PlayerAirplane.h"
#include "engine/scene/FieldCodec.h"

namespace Game::Airplane::Components {

namespace {

struct Statics {
    PartRegistry<FuelTankComponent> instances;
    std::uint16_t tractiveEffortValue = 1;
};

Statics& State() {
    static Statics statics;
    return statics;
}

// Replaces the whole state at once, so the next flight begins with no registered tanks and a
// factor of 1 even if the last one ended dry.
PartStaticsReset reset{[] { State() = Statics{}; }};

}  // namespace

PartRegistry<FuelTankComponent>& FuelTankComponent::Instances() { return State().instances; }

std::uint16_t FuelTankComponent::TractiveEffortValue() { return State().tractiveEffortValue; }

void FuelTankComponent::SetTractiveEffortValue(std::uint16_t value) {
    State().tractiveEffortValue = value;
    // Only 0 has side effects. Going back to 1 does not restart the ticks stopped below; draining
    // resumes once IStartUpdate is called again.
    if (value != 0) return;
    auto* hub = Controls::Controllers::PlayerAirplane::Hub();
    if (auto* fuel = hub ? hub->FuelUpgrade() : nullptr) fuel->IStopUpdate();
    PartSources::ShowButtonText("FuelEmpty");
    if (auto* propellers = hub ? hub->PropellerUpgrade() : nullptr)
        propellers->SetAnimatorState(Upgrades::PropellerUpgrade::States::Stop);
}

bool FuelTankComponent::IsEmptyAtAll() {
    const auto tanks = Instances().Items();
    return std::all_of(tanks.begin(), tanks.end(), [](const FuelTankComponent* tank) { return tank->IsEmpty(); });
}

float FuelTankComponent::ActiveCapacityAtAll() {
    float sum = 0.0f;
    for (const FuelTankComponent* tank : Instances().Items()) sum += tank->_activeCapacity;
    return sum;
}

void FuelTankComponent::DecreaseActiveCapacityAtAll(float litres) {
    const auto tanks = Instances().Items();
    if (litres < 0.0f || tanks.empty() || TractiveEffortValue() == 0) return;
    // The factor drops one call late: the drain that takes the last litre leaves it at 1, and the
    // next call finds the tanks empty and sets 0. The check above then keeps the effects of 0 from
    // repeating.
    if (IsEmptyAtAll()) {
        SetTractiveEffortValue(0);
        return;
    }
    float rest = litres;
    // With tanks of 30 and 40 litres, a drain of 50 empties the first, carries 20 over and leaves
    // 20 in the second. What the tanks cannot cover is dropped.
    for (FuelTankComponent* tank : tanks) {
        if (tank->IsEmpty()) continue;
        if (tank->_activeCapacity >= rest) {
            tank->_activeCapacity -= rest;
            return;
        }
        rest -= tank->_activeCapacity;
        tank->_activeCapacity = 0.0f;
    }
}

void FuelTankComponent::FillUp(float litres) {
    float rest = std::max(litres, 0.0f);
    for (FuelTankComponent* tank : Instances().Items()) {
        if (rest <= 0.0f) break;
        // A tank of 100 litres holding 70 takes 30 of a 50 litre refill, and the other 20 move on
        // to the next tank.
        const float room = tank->MaxSize() - tank->_activeCapacity;
        if (room <= 0.0f) continue;
        const float taken = std::min(room, rest);
        tank->_activeCapacity += taken;
        rest -= taken;
    }
    // Tests the pool and not the amount added, so even a refill of 0 restores the factor while
    // some fuel is left.
    if (ActiveCapacityAtAll() > 0.0f) SetTractiveEffortValue(1);
}

void FuelTankComponent::SortByPriorityDecrease() {
    Instances().Sort([](const FuelTankComponent& a, const FuelTankComponent& b) {
        return a._priorityDecresement > b._priorityDecresement;
    });
}

void FuelTankComponent::EmptyLandAchievement() {
    if (IsEmptyAtAll()) PartSources::UnlockAchievement(Settings::Game::Models::AchievementTypes::EmptyFuelLand);
}

void FuelTankComponent::Awake() { Instances().Add(this); }

void FuelTankComponent::OnDestroy() { Instances().Remove(this); }

void FuelTankComponent::Start() {
    auto* hub = Controls::Controllers::PlayerAirplane::Hub();
    fuelUpgrade = engine::Ref<Upgrades::FuelUpgrade>(hub ? hub->FuelUpgrade() : nullptr);
    if (auto* upgrade = fuelUpgrade.Get())
        _fuelTankVolumeNewUpgradeData.m_max_size = upgrade->GetAddData(Upgrades::UpgradeSources::CurrentAirplane());
    // Each tank starts full. Without an upgrade the volume stays 0 and the tank starts empty; the
    // clamp keeps a negative volume from becoming negative fuel.
    _activeCapacity = std::max(_fuelTankVolumeNewUpgradeData.m_max_size, 0.0f);
    BaseComponent::Start();
}

void FuelTankComponent::RequestHp(const std::function<void(std::int32_t)>& setStartHp) {
    auto* upgrade = fuelUpgrade.Get();
    if (!upgrade || !setStartHp) return;
    // 0 (a level beyond the table, already logged by the upgrade): the tank keeps its template hit points.
    const std::int32_t hp = upgrade->GetData(Upgrades::UpgradeSources::CurrentAirplane());
    if (hp > 0) setStartHp(hp);
}

void FuelTankComponent::Death() {
    // Repeated calls are ignored until AfterResetState clears the mark, so a dead tank that was
    // refilled keeps its new fuel.
    if (_isDead) return;
    _isDead = true;
    _activeCapacity = 0.0f;
    // The tank's own stage is always entry 0; a tank without stages has nothing to show.
    if (!infos.empty()) BaseCall(0);
}

void FuelTankComponent::AfterResetState() { _isDead = false; }

}  // namespace Game::Airplane::Components

WL_DEFINE_FIELDS(Game::Airplane::Components::FuelTankComponent, Game::Airplane::Components::BaseComponent,
                 _priorityDecresement)
