/*
 * Turns the fire button into start and stop calls on a group's guns. Initialize stores the guns
 * and effects, follows the ammunition stores and subscribes the button; until then the group has
 * no guns and cannot fire. A press goes through the checks in Press to SetFireStatus, which alone
 * changes the status and, with it, the flash and the sound timer. The static methods reach the
 * groups through the registry that Awake and OnDestroy keep.
 */
#include "aircraft/weapons/PairGunMachineComponents.h"

#include <algorithm>
#include <utility>

#include "aircraft/armor/IArmor.h"
#include "aircraft/components/PilotComponent.h"
#include "aircraft/controllers/MainAirplaneController.h"
#include "aircraft/weapons/GunMachineComponent.h"
#include "aircraft/weapons/GunSources.h"
#include "engine/animation/Animator.h"
#include "engine/scene/FieldCodec.h"
#include "engine/scene/Instantiate.h"
#include "engine/scene/Resources.h"
#include "foundation/launch/GameLoadParams.h"

namespace Game::Airplane::Weapons {

namespace {

bool AirplaneCrashed() {
    using Controls::Controllers::MainAirplaneController;
    const MainAirplaneController* airplane = MainAirplaneController::Instance();
    return airplane && airplane->GetAliveStatus() == Controls::Controllers::AliveStatus::Crashed;
}

bool AmmoInfinityLaunch() {
    if (!Menu::Settings::GameLoadParams::HasInstance()) return false;
    const auto& modifiers = Menu::Settings::GameLoadParams::Settings().Modifiers();
    return modifiers.IsInitialized() && modifiers.Item(::Game::Params::GameModifierTypes::AmmoInfinity);
}

}  // namespace

Components::PartRegistry<PairGunMachineComponents>& PairGunMachineComponents::Instances() {
    static Components::PartRegistry<PairGunMachineComponents> instances;
    return instances;
}

void PairGunMachineComponents::Awake() { Instances().Add(this); }

void PairGunMachineComponents::OnDestroy() { Instances().Remove(this); }

std::vector<GunMachineComponent*> PairGunMachineComponents::Components() const {
    std::vector<GunMachineComponent*> live;
    for (const auto& gun : comps_) {
        if (GunMachineComponent* g = gun.Get()) live.push_back(g);
    }
    return live;
}

// Also true for a group without live guns, because all_of accepts an empty range.
bool PairGunMachineComponents::AllEmpty() const {
    const auto guns = Components();
    return std::all_of(guns.begin(), guns.end(), [](const GunMachineComponent* g) { return g->AmmunitionEmpty(); });
}

void PairGunMachineComponents::Initialize(InitizlizeData data) {
    comps_ = std::move(data.comps);
    _fireAnimator = data.fireFX[0];
    _fireAudioSource = data.fireFX[1];
    _upgradeData = data.upgradeData;
    if (engine::GameObject* flash = _fireAnimator.Get()) {
        if (auto* animator = flash->GetComponent<engine::Animator>()) animator->speed = _upgradeData.AnimationSpeed();
    }
    _infinityAmmo = AmmoInfinityLaunch();
    // The callbacks hold a reference rather than this, so one that fires after the group is
    // destroyed finds nothing and returns.
    const engine::Ref<PairGunMachineComponents> self(this);
    for (GunMachineComponent* gun : Components()) {
        if (FriendFireController* shooter = gun->FireController()) shooter->Initialize(_upgradeData);
        // With infinite ammunition the shooter still gets its record, but the store is not
        // followed, so its changes announce no total.
        if (_infinityAmmo) continue;
        if (auto* store = gun->UpgradeAmmunitionData()) store->onCountUpdate.Connect([self](std::int32_t value) {
            if (auto* group = self.Get()) group->OnAmmunitionCountUpdate(value);
        });
    }
    GunSources::FireSubscribe(
        [self] {
            if (auto* group = self.Get()) group->Press();
        },
        [self] {
            if (auto* group = self.Get()) group->SetFireStatus(FireEnableStatus::Off);
        },
        _hitFooIndexes);
}

void PairGunMachineComponents::Press() {
    if (GunSources::FireLocked() || AirplaneCrashed() || !Components::PilotComponent::IsAlive()) return;
    SetFireStatus(FireEnableStatus::On);
}

void PairGunMachineComponents::SetFireStatus(FireEnableStatus status) {
    // A repeated press must stop here: going on would ask the guns to start again and add a second
    // sound timer.
    if (status == _fireStatus) return;
    const auto guns = Components();
    if (status == FireEnableStatus::Off) {
        if (guns.empty()) return;
        for (GunMachineComponent* gun : guns) gun->SetStopFire();
        _fireStatus = FireEnableStatus::Off;
        if (engine::GameObject* flash = _fireAnimator.Get()) flash->SetActive(false);
        CancelInvoke("DelayedSoundEnable");
        return;
    }
    if (guns.empty() || AllEmpty()) return;
    // A gun with no armour, or with armour at 0 or less, has its store destroyed before any gun is
    // asked to start.
    for (GunMachineComponent* gun : guns) {
        const Fight::Armor::IArmor* armor = gun->Armor();
        if ((!armor || armor->Hp() <= 0) && !gun->AmmunitionEmpty()) gun->UpgradeAmmunitionData()->Destroy();
    }
    bool started = false;
    // The live guns are collected again because the list above was taken before stores were
    // destroyed. One gun that agrees is enough to switch the group on; if none does, status, flash
    // and sound stay off.
    for (GunMachineComponent* gun : Components()) {
        if (!gun->AmmunitionEmpty() && gun->SetFire()) started = true;
    }
    if (!started) return;
    _fireStatus = FireEnableStatus::On;
    if (engine::GameObject* flash = _fireAnimator.Get()) flash->SetActive(true);
    // The first shot sound comes without delay; at a sound frequency of 8 the next ones follow
    // every 0.125 s.
    InvokeRepeating("DelayedSoundEnable", 0.0f, 1.0f / _upgradeData.SoundFrequency());
}

void PairGunMachineComponents::OnAmmunitionCountUpdate(std::int32_t) {
    // Summed in 64 bits and then capped: two stores of 2,000,000,000 each give 4,000,000,000,
    // announced as 2,147,483,647 instead of wrapping to a negative number.
    std::int64_t total = 0;
    for (const GunMachineComponent* gun : Components()) {
        if (const auto* store = gun->UpgradeAmmunitionData()) total += store->Count();
    }
    const auto announced = static_cast<std::int32_t>(std::min<std::int64_t>(total, INT32_MAX));
    onAmmunitionCountUpdate(announced);
    if (announced == 0 && !GunSources::GameSuccessfulOrFailed()) OnEmptyPlaySound();
}

void PairGunMachineComponents::StopFire() {
    for (PairGunMachineComponents* group : Instances().Items()) group->SetFireStatus(FireEnableStatus::Off);
}

// Groups without live guns are passed over, so the answer is also true when no group exists.
bool PairGunMachineComponents::IsEveryEmpty() {
    for (const PairGunMachineComponents* group : Instances().Items()) {
        if (!group->Components().empty() && !group->AllEmpty()) return false;
    }
    return true;
}

void PairGunMachineComponents::OnEmptyPlaySound() {
    engine::Resources::LoadAsync("FX/Sound_AmmunitionIsEmpty", [](engine::TemplatePtr sound) {
        if (sound) engine::Instantiate(sound);
    });
}

// The search does not stop at the first match, so for a gun listed in several groups the last of
// them is the one tested. One gun running dry leaves the flash and sound on while another in the
// group still has ammunition.
void PairGunMachineComponents::StopFxFire(GunMachineComponent& component) {
    PairGunMachineComponents* holder = nullptr;
    for (PairGunMachineComponents* group : Instances().Items()) {
        const auto guns = group->Components();
        if (std::find(guns.begin(), guns.end(), &component) != guns.end()) holder = group;
    }
    if (holder && holder->AllEmpty()) holder->SetFireStatus(FireEnableStatus::Off);
}

void PairGunMachineComponents::DelayedSoundEnable() {
    const engine::GameObject* sound = _fireAudioSource.Get();
    if (!sound) return;
    if (engine::GameObject* copy = engine::Instantiate(*sound)) copy->SetActive(true);
}

}  // namespace Game::Airplane::Weapons

WL_DEFINE_FIELDS(Game::Airplane::Weapons::PairGunMachineComponents, engine::Behaviour)
