/*
 * Ties the first toggle found below the component to the player's stored difficulty: the value is
 * shown once at the start, and each later change goes to the record that is current at that
 * moment.
 */
#include "gameplay/display/DifficultyToggle.h"

#include "engine/platform/Log.h"
#include "engine/scene/FieldCodec.h"
#include "foundation/settings/CurrentRecords.h"
#include "foundation/settings/GameSettings.h"

namespace Game::Display {

namespace {

using ::Game::Params::DifficultyType;

// The record is looked up at each change: a cloud rewrite may have replaced it since the switch started.
Settings::Game::Models::DifficultyInfo* StoredDifficulty() {
    const auto& progress = Settings::CurrentRecords::Progress();
    return progress ? &progress->playerInfo.difficultyInfo : nullptr;
}

}  // namespace

void DifficultyToggle::Start() {
    const auto toggles = GetComponentsInChildren<engine::Toggle>(true);
    auto* toggle = toggles.empty() ? nullptr : toggles.front();
    auto* difficulty = StoredDifficulty();
    // Both parts are checked before anything is wired, so a failed start leaves the toggle as it
    // was.
    if (!toggle || !difficulty) {
        engine::Log::Error("Can't find one of Toggle-/DifficultyInfo-component");
        return;
    }
    _controlToggle = engine::Ref<engine::Toggle>(toggle);
    // Set silently and before the listener is added, so showing the stored value does not write it
    // back.
    toggle->SetIsOnWithoutNotify(difficulty->Type() == DifficultyType::Easy);
    toggle->onValueChanged.AddListener([](bool on) {
        if (auto* stored = StoredDifficulty()) stored->SetType(on ? DifficultyType::Easy : DifficultyType::Normal);
    });
}

}  // namespace Game::Display

WL_DEFINE_FIELDS(Game::Display::DifficultyToggle, engine::Behaviour)
