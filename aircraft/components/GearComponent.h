#pragma once
// The landing gear of the player's airplane: lowered and raised by the gear button (its animator's triggers "On"
// and "Off"), braking by the brakes button (the collider's material: entry 0 with the brakes off, entry 1, the
// upgrade's brake material, with them on), and destroyed by damage or crash effects.
//
// The statics describe the one gear of the flight and are reset when the game scene ends: no gear, `Normal`,
// lowered (`On`), brakes `Active`.
#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "aircraft/components/BaseComponent.h"
#include "aircraft/components/GearUpgrade.h"
#include "engine/animation/Animator.h"
#include "engine/base/Signal.h"
#include "engine/core/Ref.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/PhysicsMaterial2D.h"
#include "engine/scene/AssetRef.h"
#include "engine/scene/Reflection.h"

namespace Game::Airplane::Components {

class GearComponent : public BaseComponent {
public:
    enum class GearAliveStatus : std::int32_t { Normal = 0, Damaged = 1, Killed = 2 };
    WL_NESTED_ENUM(GearAliveStatus, Normal, Damaged, Killed)
    enum class GearEnableStatus : std::int32_t { Off = 0, On = 1 };
    WL_NESTED_ENUM(GearEnableStatus, Off, On)
    enum class BreakStatus : std::int32_t { Deactive = 0, Active = 1 };
    WL_NESTED_ENUM(BreakStatus, Deactive, Active)

    /// The gear of the flight, or nullptr (valid within the caller's call).
    static GearComponent* Instance();

    /// Written by the crash effects: `Damaged` only from `Normal`, `Killed` from any.
    static GearAliveStatus AliveStatus();
    static void SetAliveStatus(GearAliveStatus value);

    static GearEnableStatus EnableStatus();
    /// The gear button: no change for the current state; "GearUnavailable" and no change on the SPAD_S7 or with a
    /// killed gear; otherwise the animation moves to the new state and "GearOn" or "GearOff" shows.
    static void SetEnableStatus(GearEnableStatus value);
    /// The other state.
    static GearEnableStatus ReverseEnableStatus();

    static BreakStatus BreakActivityStatus();
    /// Stores the brake state; the gear's collider takes material entry 0 (`Deactive`) or 1 (`Active`).
    static void SetBreakActivityStatus(BreakStatus value);

    /// The brakes button ("breaks"): with the gear's collider present and enabled, toggles the brakes and confirms.
    void BreakStatusChange(const std::string& name, const std::function<void()>& callback);

    /// The chance (0 to 1) that `less_20` destroys the gear.
    float deathChance = 0.1f;

    /// Hands the upgrade's hit points to the armor; a level without hit points keeps the template's.
    void RequestHp(const std::function<void(std::int32_t)>& setStartHp) override;

    void less_20();
    void full_0();

    const std::vector<engine::AssetRef<engine::PhysicsMaterial2D>>& GearMaterials() const { return gearMaterials; }

    WL_FIELDS(GearComponent)
    WL_METHODS(GearComponent, BaseComponent, WL_METHOD(GearComponent, less_20), WL_METHOD(GearComponent, full_0))

protected:
    void Awake() override;
    /// Brakes on, the brakes button followed, the upgrade's brake material in entry 1, then ready.
    void Start() override;
    void OnDestroy() override;
    void BeforeResetState() override;

private:
    void ApplyMaterial();

    // Designer fields.
    engine::Ref<engine::Animator> animator;
    /// Entry 0: brakes off; entry 1: brakes on (replaced at start by the upgrade's brake material).
    std::vector<engine::AssetRef<engine::PhysicsMaterial2D>> gearMaterials;
    engine::Ref<engine::Collider2D> _collider;

    engine::Ref<Upgrades::GearUpgrade> gearUpgrade;
    Upgrades::GearUpgradeData _gearUpgradeData;
    std::map<GearEnableStatus, std::string> _enableStatusNames;
    engine::Signal<const std::string&, const std::function<void()>&>::Id buttonHandler_ = 0;
};

}  // namespace Game::Airplane::Components
