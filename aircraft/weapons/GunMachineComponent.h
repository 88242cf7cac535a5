#pragma once
// A gun of the player's airplane (machine guns `GunMachine0` to `GunMachine3`, cannons `Canon0` to `Canon3`): an
// airplane part with its armor, its upgrade record and ammunition store, and its own shooter.
//
// When it starts it reads its record and store for the launched airplane (an infinite store with the
// `AmmoInfinity` launch modifier). A gun whose record is empty is not used; so is one whose record deals damage
// with a shot or sound frequency of 0 or less (an error naming the gun: it could never fire in time). A gun
// that is used fires through its shooter every 1 / `m_fire_freq` s while its group fires, taking one round a shot,
// and stops (with its group when the whole group is empty) when the store runs out or its armor is shot to 0,
// which also empties the store.
//
// The guns of a flight are kept in `Instances` from their creation until they are disabled; `CreatePairs` groups
// them into fire groups once the airplane is wired.
#include <memory>

#include "aircraft/components/BaseComponent.h"
#include "aircraft/components/FireAmmunitionUpgradeData.h"
#include "aircraft/components/FireUpgradeData.h"
#include "aircraft/components/PartRegistry.h"
#include "aircraft/weapons/FriendFireController.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/scene/Reflection.h"

namespace Game::Airplane::Weapons {

class GunMachineComponent : public Components::BaseComponent {
public:
    static Components::PartRegistry<GunMachineComponent>& Instances();
    /// Groups the guns into fire groups: sorted by tag, every gun alone when their number is odd, else in twos
    /// (the sorted guns 0 and 1, 2 and 3, ...); each group goes onto the object of the scene's gun upgrade, with
    /// its first gun's muzzle flash, shot sound and record. Binds the empty-magazine entry of the fire button first
    /// and sets up the display's read-outs last.
    static void CreatePairs();
    /// Refills the store of every gun whose armor has hit points left (a refill at a control point), a gun
    /// repaired after it was shot down included.
    static void RestoreAmmunition();
    /// Empties `Instances` and the fire groups' list (the end of the game scene).
    static void Clear();

    /// The chance (0 to 1) that `less_80` destroys the gun outright.
    float deathChance = 0.1f;
    /// The object with the muzzle-flash animation.
    engine::Ref<engine::GameObject> fireAnimator;
    /// The object holding one shot sound; each sound tick plays a copy.
    engine::Ref<engine::GameObject> fireAudioSource;

    /// The record deals damage and can be fired (see above).
    bool UseThisComponent() const override;
    /// Binds the armor, then takes the shooter found under it.
    void Initialize(Fight::Armor::ISimpleArmor& armor) override;

    /// False when the shooter refuses to start or the store is empty; otherwise the shot timer starts (first shot
    /// on the next timer pass) and the answer is true.
    bool SetFire();
    /// When the shooter was firing, the shot timer ends; answers the shooter's result.
    bool SetStopFire();
    /// One shot tick (see above).
    void Fire();

    /// Damage stage: destroys the gun outright with `deathChance`.
    void less_80();
    /// Damage stage: applies the lowest pending stage.
    void full_0();

    const Upgrades::FireUpgradeData& UpgradeData() const { return _upgradeData; }
    /// The store, or nullptr before the gun started.
    Upgrades::FireAmmunitionUpgradeData* UpgradeAmmunitionData() const { return ammunition_.get(); }
    /// The shooter, or nullptr before binding.
    FriendFireController* FireController() const { return fireController_.Get(); }
    bool InfinityAmmo() const { return _infinityAmmo; }
    /// The store is missing or empty.
    bool AmmunitionEmpty() const { return !ammunition_ || ammunition_->IsEmpty(); }

    WL_FIELDS(GunMachineComponent)
    WL_METHODS(GunMachineComponent, Components::BaseComponent, WL_METHOD(GunMachineComponent, Fire),
               WL_METHOD(GunMachineComponent, less_80), WL_METHOD(GunMachineComponent, full_0))

protected:
    void Awake() override;
    void Start() override;
    void OnDisable() override;

private:
    Upgrades::FireUpgradeData _upgradeData;
    std::shared_ptr<Upgrades::FireAmmunitionUpgradeData> ammunition_;
    engine::Ref<FriendFireController> fireController_;
    bool _infinityAmmo = false;
    bool unfireable_ = false;
};

}  // namespace Game::Airplane::Weapons
