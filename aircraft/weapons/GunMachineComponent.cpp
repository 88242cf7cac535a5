/*
 * Runs a player gun from its upgrade record to its timed shots. `Awake` registers the gun and
 * installs the pairing and refill hooks, `Start` loads the record and the store, and `Initialize`
 * finds the shooter. `SetFire` then starts the shooter together with a repeating timer, whose
 * `Fire` ticks spend rounds until the store or the armor gives out. Shooter and timer have to
 * start and stop together, so both changes go through `SetFire` and `SetStopFire`. The registry is
 * static and shared by the guns, so `Clear` must empty it between flights.
 */
#include "aircraft/weapons/GunMachineComponent.h"

#include <algorithm>
#include <string>

#include "aircraft/armor/IArmor.h"
#include "aircraft/components/FireUpgrade.h"
#include "aircraft/components/UpgradeSources.h"
#include "aircraft/controllers/GunGroups.h"
#include "aircraft/controllers/MainAirplaneControlHelper.h"
#include "aircraft/weapons/GunSources.h"
#include "aircraft/weapons/PairGunMachineComponents.h"
#include "engine/core/Runtime.h"
#include "engine/platform/Log.h"
#include "engine/platform/Random.h"
#include "engine/scene/FieldCodec.h"
#include "foundation/launch/GameLoadParams.h"

namespace Game::Airplane::Weapons {

namespace {

Components::PartStaticsReset reset{[] { GunMachineComponent::Clear(); }};

// The hub's gun upgrade; without a hub (a scene under test) the scene's first one.
Upgrades::FireUpgrade* SceneFireUpgrade() {
    if (auto* hub = Controls::Controllers::MainAirplaneControlHelper::Instance()) return hub->FireUpgrade();
    return engine::Runtime::Current().FindObjectOfType<Upgrades::FireUpgrade>(true);
}

bool AmmoInfinityLaunch() {
    // The settings are asked for only when an instance exists, and the modifier only once the set
    // is initialized; in either other case the ammunition is limited.
    if (!Menu::Settings::GameLoadParams::HasInstance()) return false;
    const auto& modifiers = Menu::Settings::GameLoadParams::Settings().Modifiers();
    return modifiers.IsInitialized() && modifiers.Item(::Game::Params::GameModifierTypes::AmmoInfinity);
}

}  // namespace

Components::PartRegistry<GunMachineComponent>& GunMachineComponent::Instances() {
    // Built on first use, so it does not depend on the order in which static objects of different
    // files are initialized.
    static Components::PartRegistry<GunMachineComponent> instances;
    return instances;
}

void GunMachineComponent::Clear() {
    Instances().Clear();
    PairGunMachineComponents::Instances().Clear();
}

void GunMachineComponent::Awake() {
    Instances().Add(this);
    // The hub's wiring and refill reach the guns through its hooks, filled by the guns of each flight.
    Controls::Controllers::GunGroups::SetPairing(&GunMachineComponent::CreatePairs);
    Controls::Controllers::GunGroups::SetAmmunitionRestore(&GunMachineComponent::RestoreAmmunition);
}

void GunMachineComponent::RestoreAmmunition() {
    // A gun shot down left `Instances` when its part was switched off; the repair before a refill brings it back,
    // so the guns of the fire groups are refilled too.
    std::vector<GunMachineComponent*> guns = Instances().Items();
    // `guns` is a copy, so appending to it leaves `Instances` unchanged. The search keeps a gun
    // that is both registered and grouped from being refilled twice.
    for (const PairGunMachineComponents* group : PairGunMachineComponents::Instances().Items()) {
        for (GunMachineComponent* gun : group->Components())
            if (std::find(guns.begin(), guns.end(), gun) == guns.end()) guns.push_back(gun);
    }
    for (GunMachineComponent* gun : guns) {
        const Fight::Armor::IArmor* armor = gun->Armor();
        // A gun that has not started has no store yet and is passed over.
        if (armor && armor->Hp() > 0 && gun->ammunition_) gun->ammunition_->Restore();
    }
}

// Enabling the gun again does not put it back here, as only `Awake` adds it; a later `CreatePairs`
// would pass over it.
void GunMachineComponent::OnDisable() { Instances().Remove(this); }

void GunMachineComponent::Start() {
    _infinityAmmo = AmmoInfinityLaunch();
    const auto airplane = Upgrades::UpgradeSources::CurrentAirplane();
    if (const Upgrades::FireUpgrade* upgrade = SceneFireUpgrade()) {
        _upgradeData = upgrade->GetData(airplane, _component_tag);
        ammunition_ = _infinityAmmo ? Upgrades::FireAmmunitionUpgradeData::Infinity()
                                    : upgrade->GetAmmunitionData(airplane, _component_tag);
    } else {
        engine::Log::Error("A gun finds no gun upgrade in the scene and is not used: " + Path());
        _upgradeData = Upgrades::FireUpgradeData::Empty();
        ammunition_ = Upgrades::FireAmmunitionUpgradeData::Empty();
    }
    // All three branches above must leave a store behind, since it is used here without a test for
    // null.
    ammunition_->Restore();
    // An empty record skips this test: such a gun is already unused, so it causes no error
    // message.
    if (!_upgradeData.IsEmpty() && (_upgradeData.FireFrequency() <= 0.0f || _upgradeData.SoundFrequency() <= 0.0f)) {
        // Its shot or sound timer could never run: the gun is left out rather than firing on a broken period.
        unfireable_ = true;
        engine::Log::Error("A gun with damage " + std::to_string(_upgradeData.FireDmg()) + " has a shot frequency of " +
                           std::to_string(_upgradeData.FireFrequency()) + " and a sound frequency of " +
                           std::to_string(_upgradeData.SoundFrequency()) + " (both must be above 0) and is not used: " +
                           Path());
    }
    // Runs last so that `UseThisComponent` already gives its final answer, with the record loaded
    // and `unfireable_` decided.
    BaseComponent::Start();
}

bool GunMachineComponent::UseThisComponent() const { return !_upgradeData.IsEmpty() && !unfireable_; }

void GunMachineComponent::Initialize(Fight::Armor::ISimpleArmor& armor) {
    BaseComponent::Initialize(armor);
    // The armor arrives as an interface, which has no child search of its own, so it is cast to
    // the component behind it. If the cast fails, the gun is left without a shooter and `SetFire`
    // refuses.
    auto* component = dynamic_cast<engine::Component*>(&armor);
    fireController_ = engine::Ref<FriendFireController>(
        component ? component->GetComponentInChildren<FriendFireController>(true) : nullptr);
    if (!fireController_.Get()) engine::Log::Error("A gun's armor has no shooter under it: " + Path());
}

bool GunMachineComponent::SetFire() {
    FriendFireController* shooter = FireController();
    // The shooter is started last, after the other checks have passed; in another order it could
    // be left firing with no shot timer beside it.
    if (AmmunitionEmpty() || !shooter || !shooter->StartFire()) return false;
    // A frequency of 8 gives a tick every 0.125 s. The division relies on `UseThisComponent`,
    // which rejects empty records and frequencies of 0 or less.
    InvokeRepeating("Fire", 0.0f, 1.0f / _upgradeData.FireFrequency());
    return true;
}

bool GunMachineComponent::SetStopFire() {
    FriendFireController* shooter = FireController();
    const bool stopped = shooter && shooter->StopFire();
    // The timer is cancelled only when the shooter really was firing, so a repeated stop changes
    // nothing and answers false.
    if (stopped) CancelInvoke("Fire");
    return stopped;
}

void GunMachineComponent::Fire() {
    const Fight::Armor::IArmor* armor = Armor();
    if (armor && armor->Hp() > 0) {
        if (FriendFireController* shooter = FireController()) shooter->Fire();
        if (_infinityAmmo) return;
        // A false answer from `Decrease` keeps the gun firing. A true one, or a missing store,
        // falls through to the stop below.
        if (ammunition_ && !ammunition_->Decrease(1)) return;
    } else if (!AmmunitionEmpty()) {
        // With the armor gone the remaining rounds are lost, so `AmmunitionEmpty` makes `SetFire`
        // refuse until a refill.
        ammunition_->Destroy();
    }
    // This gun stops first, and only then is its group asked to end the shared effects.
    SetStopFire();
    PairGunMachineComponents::StopFxFire(*this);
}

void GunMachineComponent::less_80() {
    // With a chance of 0.1, a draw of 0.05 destroys the gun and a draw of 0.25 leaves it alone.
    if (engine::Random::Value() > deathChance) return;
    // The loss equals the current hit points. Once they read 0, the next `Fire` tick empties the
    // store and stops the gun.
    if (Fight::Armor::IArmor* armor = Armor()) armor->DecreaseHpWithoutEvents(armor->Hp(), true);
}

void GunMachineComponent::full_0() { BaseCall(LastIndex().Get()); }

void GunMachineComponent::CreatePairs() {
    // Sorts the registry itself, and must come before the copy taken below, because neighbours in
    // that copy become pairs.
    Instances().Sort([](const GunMachineComponent& a, const GunMachineComponent& b) {
        return static_cast<std::int32_t>(a.ComponentTag()) < static_cast<std::int32_t>(b.ComponentTag());
    });
    // The groups are looked up at each press, not captured here, so the entry can be bound before
    // they exist.
    GunSources::FireEmptySoundSubscribe([] {
        if (PairGunMachineComponents::IsEveryEmpty()) PairGunMachineComponents::OnEmptyPlaySound();
    });
    const std::vector<GunMachineComponent*> guns = Instances().Items();
    const std::size_t groupSize = guns.size() % 2 == 1 ? 1 : 2;
    Upgrades::FireUpgrade* upgrade = SceneFireUpgrade();
    if (!guns.empty() && !upgrade) engine::Log::Error("The guns find no gun upgrade in the scene to hold their groups");
    // Without an upgrade no group is built, yet the display is still set up. Four guns give
    // `first` 0 and 2, so `i` ends at 3; an odd count steps by one, so the index stays inside the
    // list either way.
    for (std::size_t first = 0; upgrade && first < guns.size(); first += groupSize) {
        PairGunMachineComponents::InitizlizeData data;
        GunMachineComponent& lead = *guns[first];
        data.fireFX = {lead.fireAnimator, lead.fireAudioSource};
        data.upgradeData = lead.UpgradeData();
        for (std::size_t i = first; i < first + groupSize; ++i) data.comps.emplace_back(guns[i]);
        upgrade->gameObject().AddComponent<PairGunMachineComponents>()->Initialize(std::move(data));
    }
    GunSources::GunsDisplayStart();
}

}  // namespace Game::Airplane::Weapons

WL_DEFINE_FIELDS(Game::Airplane::Weapons::GunMachineComponent, Game::Airplane::Components::BaseComponent, deathChance,
                 fireAnimator, fireAudioSource)
