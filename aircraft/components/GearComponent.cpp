/*
 * Keeps the landing gear's state in statics that last for the flight and applies changes to the
 * current gear instance when there is one. Awake publishes the instance; Start connects the brakes
 * button and loads the upgrade's record. Raising and lowering go through SetEnableStatus, which
 * can refuse, while braking goes through SetBreakActivityStatus, which swaps the collider's
 * material. Damage comes in through the stage handlers, one of which decides by chance whether the
 * armor is destroyed.
 */
#include "aircraft/components/GearComponent.h"

#include "aircraft/armor/IArmor.h"
#include "aircraft/components/PartSources.h"
#include "aircraft/components/UpgradeSources.h"
#include "aircraft/controllers/PlayerAirplane.h"
#include "engine/platform/Random.h"
#include "engine/scene/FieldCodec.h"

namespace Game::Airplane::Components {

namespace {

struct Statics {
    engine::Ref<GearComponent> instance;
    GearComponent::GearAliveStatus aliveStatus = GearComponent::GearAliveStatus::Normal;
    GearComponent::GearEnableStatus enableStatus = GearComponent::GearEnableStatus::On;
    GearComponent::BreakStatus breakActivityStatus = GearComponent::BreakStatus::Active;
};

Statics& State() {
    static Statics statics;
    return statics;
}

PartStaticsReset reset{[] { State() = Statics{}; }};

constexpr const char* kBrakesButton = "breaks";

}  // namespace

GearComponent* GearComponent::Instance() { return State().instance.Get(); }

GearComponent::GearAliveStatus GearComponent::AliveStatus() { return State().aliveStatus; }

void GearComponent::SetAliveStatus(GearAliveStatus value) { State().aliveStatus = value; }

GearComponent::GearEnableStatus GearComponent::EnableStatus() { return State().enableStatus; }

GearComponent::GearEnableStatus GearComponent::ReverseEnableStatus() {
    // On gives (1 + 1) % 2 = 0, which is Off, and Off gives 1. This holds only while the enum has
    // exactly the values 0 and 1.
    return static_cast<GearEnableStatus>((static_cast<std::int32_t>(EnableStatus()) + 1) % 2);
}

void GearComponent::SetEnableStatus(GearEnableStatus value) {
    const GearEnableStatus old = State().enableStatus;
    // Comes before the refusal below, so asking for the current state shows no text, not even on
    // an airplane whose gear cannot move.
    if (value == old) return;
    if (Upgrades::UpgradeSources::CurrentAirplane() == Params::AirplaneType::SPAD_S7 ||
        State().aliveStatus == GearAliveStatus::Killed) {
        PartSources::ShowButtonText("GearUnavailable");
        return;
    }
    if (GearComponent* gear = Instance()) {
        if (engine::Animator* animator = gear->animator.Get()) {
            // A trigger of the old state that the animator has not used up yet could still fire
            // after the new one and move the gear back, so it is cleared first.
            animator->ResetTrigger(gear->_enableStatusNames[old]);
            animator->SetTrigger(gear->_enableStatusNames[value]);
        }
    }
    // Stored even without a gear or an animator, so the state and the text do not depend on the
    // animation.
    State().enableStatus = value;
    PartSources::ShowButtonText(value == GearEnableStatus::On ? "GearOn" : "GearOff");
}

GearComponent::BreakStatus GearComponent::BreakActivityStatus() { return State().breakActivityStatus; }

void GearComponent::SetBreakActivityStatus(BreakStatus value) {
    // Must be stored first, because ApplyMaterial reads the static and takes no argument.
    State().breakActivityStatus = value;
    if (GearComponent* gear = Instance()) gear->ApplyMaterial();
}

void GearComponent::ApplyMaterial() {
    engine::Collider2D* collider = _collider.Get();
    if (!collider) return;
    const std::size_t entry = State().breakActivityStatus == BreakStatus::Active ? 1 : 0;
    // With a single entry and the brakes active, entry 1 does not exist; the collider then gets an
    // empty material instead of a read past the end.
    collider->set_sharedMaterial(entry < gearMaterials.size() ? gearMaterials[entry]
                                                              : engine::AssetRef<engine::PhysicsMaterial2D>{});
}

void GearComponent::BreakStatusChange(const std::string& name, const std::function<void()>& callback) {
    if (name != kBrakesButton) return;
    const engine::Collider2D* collider = _collider.Get();
    // A press with no usable collider also skips the callback, so it goes unconfirmed.
    if (!collider || !collider->enabled()) return;
    SetBreakActivityStatus(BreakActivityStatus() == BreakStatus::Active ? BreakStatus::Deactive : BreakStatus::Active);
    if (callback) callback();
}

void GearComponent::Awake() {
    State().instance = engine::Ref<GearComponent>(this);
    // SetEnableStatus reads this map with operator[], which would insert an empty trigger name for
    // a missing state.
    _enableStatusNames = {{GearEnableStatus::Off, "Off"}, {GearEnableStatus::On, "On"}};
}

void GearComponent::Start() {
    SetBreakActivityStatus(BreakStatus::Active);
    buttonHandler_ = PartSources::ButtonPressed().Connect(
        [self = engine::Ref<GearComponent>(this)](const std::string& name, const std::function<void()>& callback) {
            if (GearComponent* gear = self.Get()) gear->BreakStatusChange(name, callback);
        });
    auto* hub = Controls::Controllers::PlayerAirplane::Hub();
    gearUpgrade = engine::Ref<Upgrades::GearUpgrade>(hub ? hub->GearUpgrade() : nullptr);
    if (auto* upgrade = gearUpgrade.Get())
        _gearUpgradeData = upgrade->GetData(Upgrades::UpgradeSources::CurrentAirplane());
    // Both entries are indexed below, so a shorter designer list is padded with empty materials.
    if (gearMaterials.size() < 2) gearMaterials.resize(2);
    // Without an upgrade material the brakes keep the gear on its normal material rather than on none.
    gearMaterials[1] = _gearUpgradeData.BreakMaterial() ? _gearUpgradeData.BreakMaterial() : gearMaterials[0];
    // RequestHp reads the upgrade record, so the record has to be filled before the base class
    // continues.
    BaseComponent::Start();
}

void GearComponent::OnDestroy() {
    if (buttonHandler_) PartSources::ButtonPressed().Disconnect(buttonHandler_);
    buttonHandler_ = 0;
    // Clears the static only while it still points here, so a gear that took over in its own Awake
    // stays published.
    if (State().instance.Get() == this) State().instance.Reset();
}

void GearComponent::RequestHp(const std::function<void(std::int32_t)>& setStartHp) {
    // 0 (a level beyond the table, logged by the upgrade): the gear keeps its template hit points.
    if (setStartHp && _gearUpgradeData.MaxHp() > 0) setStartHp(_gearUpgradeData.MaxHp());
}

void GearComponent::less_20() {
    // With the default chance of 0.1, a roll of 0.35 runs entry 0 and the gear survives, while
    // 0.05 runs entry 1 and its callback destroys the armor.
    if (engine::Random::Value() > deathChance) {
        BaseCall(0);
        return;
    }
    BaseCall(1, [this] {
        if (auto* armor = Armor()) armor->Destroy();
    });
}

void GearComponent::full_0() { BaseCall(1); }

// A status of Killed makes SetEnableStatus refuse, so clearing it gives the gear button its effect
// back. Position and brakes keep their state.
void GearComponent::BeforeResetState() { State().aliveStatus = GearAliveStatus::Normal; }

}  // namespace Game::Airplane::Components

WL_DEFINE_FIELDS(Game::Airplane::Components::GearComponent, Game::Airplane::Components::BaseComponent, deathChance,
                 animator, gearMaterials, _collider)
