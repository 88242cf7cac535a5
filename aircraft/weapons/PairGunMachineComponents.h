#pragma once
// A fire group of one or two guns of the player's airplane, bound to the fire button: a press starts its guns, a
// release stops them. It shows the muzzle flash and plays the shot sound of its first gun, announces the group's
// remaining ammunition and plays the empty-magazine sound.
//
// Its status goes `On` only when at least one gun agreed to start (a shooter refuses within one shot period of its
// last stop, and an empty gun never starts); it goes `Off` on release, when the whole group is empty, at the end
// of the air-fight clock, and never changes on a repeated value. The shot sound is a copy of the sound object every
// 1 / `m_sound_freq` s of game time while the group fires.
#include <array>
#include <cstdint>
#include <vector>

#include "aircraft/components/FireUpgradeData.h"
#include "aircraft/components/PartRegistry.h"
#include "engine/base/Signal.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/scene/Reflection.h"
#include "foundation/common/ArrayIndexes.h"

namespace Game::Airplane::Weapons {

class GunMachineComponent;

class PairGunMachineComponents : public engine::Behaviour {
public:
    enum class FireEnableStatus : std::int32_t { Off = 0, On = 1 };
    WL_NESTED_ENUM(FireEnableStatus, Off, On)

    /// What a new group is given.
    struct InitizlizeData {
        /// The muzzle-flash object, then the shot-sound object.
        std::array<engine::Ref<engine::GameObject>, 2> fireFX;
        Upgrades::FireUpgradeData upgradeData;
        std::vector<engine::Ref<GunMachineComponent>> comps;
    };

    /// Every group, in creation order.
    static Components::PartRegistry<PairGunMachineComponents>& Instances();

    /// Raised with the group's total ammunition after each change of one of its stores (never with infinite
    /// ammunition).
    engine::Signal<std::int32_t> onAmmunitionCountUpdate;

    /// Takes the guns, objects and record, hands each gun's shooter the record, follows the stores and binds the
    /// fire button.
    void Initialize(InitizlizeData data);

    FireEnableStatus FireStatus() const { return _fireStatus; }
    void SetFireStatus(FireEnableStatus status);

    /// Announces the group's total (`value` is not used); at 0, unless the flight is decided, the empty-magazine
    /// sound plays.
    void OnAmmunitionCountUpdate(std::int32_t value);

    /// Sets every group `Off`.
    static void StopFire();
    /// No group that has guns holds a gun with ammunition left.
    static bool IsEveryEmpty();
    /// Plays the empty-magazine sound (an instance of "FX/Sound_AmmunitionIsEmpty", loaded asynchronously).
    static void OnEmptyPlaySound();
    /// The last group with guns that holds `component` goes `Off` when all its guns are empty.
    static void StopFxFire(GunMachineComponent& component);

    /// One shot-sound tick: a switched-on copy of the shot-sound object.
    void DelayedSoundEnable();

    const Upgrades::FireUpgradeData& UpgradeData() const { return _upgradeData; }
    void SetUpgradeData(const Upgrades::FireUpgradeData& data) { _upgradeData = data; }
    /// The live guns of the group (valid within the caller's call).
    std::vector<GunMachineComponent*> Components() const;
    /// The fire button's entries of the group.
    const Common::ArrayIndexes& HitFooIndexes() const { return _hitFooIndexes; }
    bool InfinityAmmo() const { return _infinityAmmo; }
    engine::GameObject* FireAnimator() const { return _fireAnimator.Get(); }
    engine::GameObject* FireAudioSource() const { return _fireAudioSource.Get(); }

    WL_FIELDS(PairGunMachineComponents)
    WL_METHODS(PairGunMachineComponents, engine::Behaviour,
               WL_METHOD(PairGunMachineComponents, DelayedSoundEnable))

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    void Press();
    bool AllEmpty() const;

    Upgrades::FireUpgradeData _upgradeData;
    FireEnableStatus _fireStatus = FireEnableStatus::Off;
    std::vector<engine::Ref<GunMachineComponent>> comps_;
    Common::ArrayIndexes _hitFooIndexes;
    bool _infinityAmmo = false;
    engine::Ref<engine::GameObject> _fireAnimator;
    engine::Ref<engine::GameObject> _fireAudioSource;
};

}  // namespace Game::Airplane::Weapons
