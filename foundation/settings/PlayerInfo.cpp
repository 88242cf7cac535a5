/*
 * Builds a new player record and applies changes to its difficulty, nuclear bombs, flags and
 * money. Each accepted change is stored before a save of the game settings is requested, and some
 * are also passed on, through an event or a launch modifier hook.
 */
#include "foundation/settings/PlayerInfo.h"

#include "foundation/settings/GameSettings.h"
#include "foundation/settings/RecordHooks.h"
#include "foundation/settings/SaveRequests.h"

namespace Settings::Game::Models {

DifficultyInfo DifficultyInfo::New() {
    DifficultyInfo info;
    info.type_ = DifficultyType::Normal;
    return info;
}

void DifficultyInfo::SetType(DifficultyType type) {
    type_ = type;
    SaveRequests::Call<GameSettings>();
    // Raised after the type is stored, so a handler that reads Type() already gets the new one.
    if (!onDifficultyChanged.Empty()) onDifficultyChanged(type);
}

NuclearBombInfo NuclearBombInfo::New() {
    NuclearBombInfo info;
    info.available_ = true;
    info.active_ = false;
    return info;
}

void NuclearBombInfo::SetIsAvailable(bool value) {
    if (!value) return;
    available_ = true;
    SaveRequests::Call<GameSettings>();
}

void NuclearBombInfo::SetIsActive(bool value) {
    active_ = value;
    // The hook receives the raw switch, whereas IsActive() also requires the bombs to be
    // available.
    RecordHooks::LaunchModifiers()->SetNuclearBombs(value);
    SaveRequests::Call<GameSettings>();
}

PlayerInfo PlayerInfo::New() {
    // Fields not set below keep their initial values: no money, and both flags off.
    PlayerInfo info;
    info.jetFighterInfo = Airplane::JetFighterInfo::New();
    info.nuclearBombInfo = NuclearBombInfo::New();
    info.difficultyInfo = DifficultyInfo::New();
    return info;
}

void PlayerInfo::SetIsDeveloper(bool value) {
    isDeveloper_ = value;
    SaveRequests::Call<GameSettings>();
}

void PlayerInfo::SetIsAimActive(bool value) {
    isAimActive_ = value;
    onAimSetActivate(value);
    SaveRequests::Call<GameSettings>();
}

void PlayerInfo::SetMoney(std::int32_t value) {
    money_ = value;
    SaveRequests::Call<GameSettings>();
}

}  // namespace Settings::Game::Models
