#include "aircraft/boosters/ReactiveForceBooster.h"

#include "engine/base/StaticState.h"
#include "engine/core/GameObject.h"
#include "engine/scene/FieldCodec.h"

namespace Game::Boosters {

namespace {

float& Aspect() {
    static float aspect = 1.0f;
    return aspect;
}

engine::StaticReset reset{[] { Aspect() = 1.0f; }};

}  // namespace

float ReactiveForceBooster::ReactiveBoostAspect() { return Aspect(); }

void ReactiveForceBooster::Activate() { gameObject().SetActive(true); }

void ReactiveForceBooster::OnEnable() {
    SetAspect(activeBoostAspect);
    Invoke(_deactivateName, workTime);
}

void ReactiveForceBooster::Deactivate() {
    gameObject().SetActive(false);
    SetAspect(1.0f);
}

bool ReactiveForceBooster::ResetState() {
    Deactivate();
    // Switching the object off already ends its timers; the cancel keeps that true for a booster left enabled.
    CancelInvoke(_deactivateName);
    return true;
}

void ReactiveForceBooster::OnDestroy() {
    // The object is going with its scene: only the static factor must not outlive it.
    SetAspect(1.0f);
}

void ReactiveForceBooster::SetAspect(float value) {
    Aspect() = value;
    onReactiveForceChanged.Invoke(value);
}

}  // namespace Game::Boosters

WL_DEFINE_FIELDS(Game::Boosters::ReactiveForceBooster, engine::Behaviour, onReactiveForceChanged, activeBoostAspect,
                 workTime)
