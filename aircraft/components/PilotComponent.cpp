/*
 * Tracks whether the pilot lives, in static state shared by the static queries and the bound
 * instance. Awake binds the instance, the stage handlers or a failed armor check in IsAlive mark
 * the death, and AfterResetState revives. Each change goes through SetAlive, apart from the static
 * reset, which restores the defaults.
 */
#include "aircraft/components/PilotComponent.h"

#include "aircraft/armor/IArmor.h"
#include "engine/core/Ref.h"
#include "engine/platform/Log.h"
#include "engine/platform/Random.h"
#include "engine/scene/FieldCodec.h"

namespace Game::Airplane::Components {

namespace {

struct Statics {
    engine::Ref<PilotComponent> instance;
    bool isAlive = true;
    std::int16_t mainControlValue = 1;
};

Statics& State() {
    static Statics statics;
    return statics;
}

PartStaticsReset reset{[] { State() = Statics{}; }};

}  // namespace

std::int16_t PilotComponent::MainControlValue() { return State().mainControlValue; }

// Writes both fields together so the flag and the control factor cannot disagree.
void PilotComponent::SetAlive(bool alive) {
    State().isAlive = alive;
    State().mainControlValue = alive ? 1 : 0;
}

// Death latches: once the flag is false the armor is no longer examined, so regained hit points
// alone do not revive the pilot.
bool PilotComponent::IsAlive() {
    if (State().isAlive) {
        const PilotComponent* pilot = State().instance.Get();
        const auto* armor = pilot ? pilot->Armor() : nullptr;
        if (!armor || armor->Hp() <= 0) SetAlive(false);
    }
    return State().isAlive;
}

void PilotComponent::InstantKill() {
    if (!State().isAlive) return;
    PilotComponent* pilot = State().instance.Get();
    auto* armor = pilot ? pilot->Armor() : nullptr;
    if (!armor) {
        engine::Log::Error(pilot ? "The pilot is killed without a bound armor: " + pilot->Path()
                                 : std::string("The pilot is killed without a pilot part"));
        SetAlive(false);
        return;
    }
    armor->DecreaseHp(armor->Hp());
    // Called directly, so the death does not wait for a stage to be selected.
    pilot->full_0();
}

void PilotComponent::less_70() {
    if (engine::Random::Value() <= deathChance) {
        InstantKill();
        // full_0 takes the stage index on a kill, so this path must not take it again.
        return;
    }
    BaseCall(LastIndex().Get());
}

void PilotComponent::full_0() {
    SetAlive(false);
    BaseCall(LastIndex().Get());
}

void PilotComponent::Awake() { State().instance = engine::Ref<PilotComponent>(this); }

void PilotComponent::AfterResetState() { SetAlive(true); }

}  // namespace Game::Airplane::Components

WL_DEFINE_FIELDS(Game::Airplane::Components::PilotComponent, Game::Airplane::Components::BaseComponent, deathChance)
