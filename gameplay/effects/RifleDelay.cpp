/*
 * Schedules two objects to switch on in turn, through timers that call its methods by name.
 */
#include "gameplay/effects/RifleDelay.h"

#include "engine/scene/FieldCodec.h"

namespace Game::Effects {

void RifleDelay::Start() {
    Invoke("EnableFirst", time);
    // Both delays count from this call: with a time of 1, the second fires at 1.1 s.
    Invoke("EnableSecond", time + kSecondDelay);
}

void RifleDelay::EnableFirst() {
    if (auto* object = delay1.Get()) object->SetActive(true);
}

void RifleDelay::EnableSecond() {
    if (auto* object = delay2.Get()) object->SetActive(true);
}

}  // namespace Game::Effects

WL_DEFINE_FIELDS(Game::Effects::RifleDelay, engine::Behaviour, delay1, delay2, time)
