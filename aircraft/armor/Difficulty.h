#pragma once
// The contact multiplier of each difficulty level: crash contacts count one fifth as hard on `Easy` as on
// `Normal`. A stored difficulty outside the known levels counts as `Normal`, with an error in the log.
#include <map>

#include "foundation/settings/GameEnums.h"

namespace Game::Fight::Armor {

struct Difficulty {
    float ContactMultiplier = 1.0f;

    /// The levels and their values, built once.
    static const std::map<::Game::Params::DifficultyType, Difficulty>& Map();
    static const Difficulty& GetDifficulty(::Game::Params::DifficultyType type);
};

}  // namespace Game::Fight::Armor
