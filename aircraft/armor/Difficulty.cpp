/*
 * Looks up the contact multiplier of a difficulty level in a table built on first use.
 */
#include "aircraft/armor/Difficulty.h"

#include <string>

#include "engine/platform/Log.h"

namespace Game::Fight::Armor {

using ::Game::Params::DifficultyType;

const std::map<DifficultyType, Difficulty>& Difficulty::Map() {
    // The map is static, so the references that GetDifficulty returns into it stay valid after the
    // call.
    static const std::map<DifficultyType, Difficulty> map{{DifficultyType::Easy, Difficulty{0.2f}},
                                                          {DifficultyType::Normal, Difficulty{1.0f}}};
    return map;
}

const Difficulty& Difficulty::GetDifficulty(DifficultyType type) {
    const auto& map = Map();
    if (auto it = map.find(type); it != map.end()) return it->second;
    engine::Log::Error("Unknown difficulty " + std::to_string(static_cast<int>(type)) + "; Normal is used");
    // Needs the Normal entry in the table: at throws when the key is absent.
    return map.at(DifficultyType::Normal);
}

}  // namespace Game::Fight::Armor
