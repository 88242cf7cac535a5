#pragma once
// The pilot of the player's airplane. While the pilot lives `MainControlValue` is 1 (thrust and elevator authority
// work); a killed pilot sets it to 0 until a repair. The pilot dies by a stage (`less_70` by chance, `full_0`), by
// an instant kill (water, a crash below the ground), or when `IsAlive` finds no bound pilot armor or an empty one.
#include <cstdint>

#include "aircraft/components/BaseComponent.h"
#include "engine/scene/Reflection.h"

namespace Game::Airplane::Components {

class PilotComponent : public BaseComponent {
public:
    /// 1 while the pilot lives, else 0.
    static std::int16_t MainControlValue();
    /// `CheckAlive`: a living pilot dies here when there is no bound pilot armor or its hit points are at most 0.
    static bool IsAlive();
    /// A living pilot's armor loses all its hit points and `full_0` runs at once. Without a pilot part or without
    /// its armor the pilot is marked dead (and the log says why).
    static void InstantKill();

    /// The chance (0 to 1) that `less_70` kills the pilot at once.
    float deathChance = 0.1f;

    void less_70();
    void full_0();

    WL_FIELDS(PilotComponent)
    WL_METHODS(PilotComponent, BaseComponent, WL_METHOD(PilotComponent, less_70), WL_METHOD(PilotComponent, full_0))

protected:
    void Awake() override;
    void AfterResetState() override;

private:
    static void SetAlive(bool alive);
};

}  // namespace Game::Airplane::Components
