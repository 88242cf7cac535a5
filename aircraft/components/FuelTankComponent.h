#pragma once
// A fuel tank of the player's airplane. The tanks publish the on/off factor `TractiveEffortValue` (1 while fuel can
// flow, 0 once they ran dry, until a refill): fuel use drains them in registry order (highest priority first after
// the wiring), a refill fills them in the same order, dead tanks included. A tank killed by its stage loses its
// fuel; a repair only clears the dead mark, the fuel comes back with a refill.
#include <cstdint>

#include "aircraft/components/BaseComponent.h"
#include "aircraft/components/FuelUpgrade.h"
#include "aircraft/components/PartRegistry.h"
#include "engine/core/Ref.h"
#include "engine/scene/Reflection.h"

namespace Game::Airplane::Components {

class FuelTankComponent : public BaseComponent {
public:
    /// The live tanks, in creation order until the wiring orders them by priority.
    static PartRegistry<FuelTankComponent>& Instances();
    static std::uint16_t TractiveEffortValue();
    /// Stores the factor; 0 stops fuel use, shows "FuelEmpty" and stops the propeller animations.
    static void SetTractiveEffortValue(std::uint16_t value);
    /// Every tank is empty (true with no tanks).
    static bool IsEmptyAtAll();
    /// Litres in all tanks.
    static float ActiveCapacityAtAll();
    /// Drains `litres` across the tanks in registry order; a negative amount, no tanks or a factor of 0 do
    /// nothing, and with every tank already empty the factor drops to 0.
    static void DecreaseActiveCapacityAtAll(float litres);
    /// Fills `litres` into the tanks in registry order; with any fuel present afterwards the factor is 1.
    static void FillUp(float litres);
    /// Orders the registry by priority, highest first (stable).
    static void SortByPriorityDecrease();
    /// On a successful landing: with every tank empty, unlocks `EmptyFuelLand`.
    static void EmptyLandAchievement();

    std::int16_t PriorityDecrease() const { return _priorityDecresement; }
    /// Litres now, never below 0.
    float ActiveCapacity() const { return _activeCapacity; }
    /// The tank's capacity in litres.
    float MaxSize() const { return _fuelTankVolumeNewUpgradeData.MaxSize(); }
    bool IsDead() const { return _isDead; }
    bool IsEmpty() const { return _activeCapacity <= 0.0f; }

    void RequestHp(const std::function<void(std::int32_t)>& setStartHp) override;

    // Stage handler.
    void Death();

    WL_FIELDS(FuelTankComponent)
    WL_METHODS(FuelTankComponent, BaseComponent, WL_METHOD(FuelTankComponent, Death))

protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;
    void AfterResetState() override;

private:
    // Designer field: drain order, highest first ("_priorityDecresement" in data).
    std::int16_t _priorityDecresement = 0;

    engine::Ref<Upgrades::FuelUpgrade> fuelUpgrade;
    Upgrades::FuelTankVolumeNewUpgradeData _fuelTankVolumeNewUpgradeData;
    float _activeCapacity = 0.0f;
    bool _isDead = false;
};

}  // namespace Game::Airplane::Components
