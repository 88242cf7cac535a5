/*
 * Waits in a coroutine for the player airplane, then polls its position on a repeating timer to
 * switch a sound object on.
 */
#include "gameplay/effects/EndAudioEnabler.h"

#include "aircraft/controllers/MainAirplaneControlHelper.h"
#include "engine/core/Transform.h"
#include "engine/scene/FieldCodec.h"

namespace Game::Effects {

using Airplane::Controls::Controllers::MainAirplaneControlHelper;

void EndAudioEnabler::Start() { StartCoroutine(WaitForAirplane()); }

engine::Routine EndAudioEnabler::WaitForAirplane() {
    co_await MainAirplaneControlHelper::LoadAwait();
    // The timer finds the method by name, so the string must match the one registered in
    // WL_METHODS.
    InvokeRepeating("CheckPosition", 0.0f, kPeriod);
}

void EndAudioEnabler::CheckPosition() {
    auto* hub = MainAirplaneControlHelper::Instance();
    // The airplane is looked up at each tick because it may be gone; being exactly at the limit
    // does not count as past it.
    if (!hub || hub->Transform().position().x <= Position) return;
    if (auto* audio = Audio.Get()) audio->SetActive(true);
}

}  // namespace Game::Effects

WL_DEFINE_FIELDS(Game::Effects::EndAudioEnabler, engine::Behaviour, Audio, Position)
