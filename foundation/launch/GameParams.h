#pragma once
// Game-wide constants and the enumerations of a launch: game modes, company sub-modes and modifier flags.
// (`CompanyTutorialType` lives with the saved records, foundation/settings/GameEnums.h.)
#include <cstdint>
#include <string_view>

#include "engine/scene/Reflection.h"
#include "foundation/settings/GameEnums.h"

namespace Game::Params {

/// Frames per second the game is tuned for.
inline constexpr float FPS = 50.0f;
/// World units to displayed kilometres.
inline constexpr float DISTANCE_SCALER = 1.0f / 1100.0f;
/// The control point where a tutorial refill happens.
inline constexpr int TUTORIAL_REFIL_AIRDROM_POINT_NUM = 0;

/// Object tags.
struct TagInfo {
    /// The player's airplane.
    static constexpr std::string_view airplane = "airplane";
    /// Every other airplane.
    static constexpr std::string_view otherPlanes = "additional_airplane";
};

/// Physics layers.
struct LayerInfo {
    /// Airdrome colliders.
    static constexpr int AIRDROME_COLLIDER = 19;
};

enum class GameMode : std::int32_t {
    Company = 0,
    Save = 1,
    Airfight = 2,
    AntiAirCraft = 3,
    Free = 4,
    Constructor = 5,
    PilotSchool = 6,
};
WL_ENUM(GameMode, Company, Save, Airfight, AntiAirCraft, Free, Constructor, PilotSchool)

/// The company sub-mode of a launch.
enum class CompanyMode : std::int32_t {
    Null = 0,
    Tutorial = 1,
    Base = 2,
    Hardmode = 3,
    LevelSelection = 4,
};
WL_ENUM(CompanyMode, Null, Tutorial, Base, Hardmode, LevelSelection)

/// Indexes of the launch modifier flags.
enum class GameModifierTypes : std::int32_t {
    Gravitation = 0,
    JetFighter = 1,
    Skin = 2,
    AmmoInfinity = 3,
    NuclearBombs = 4,
    NotSaveRecord = 5,
};
WL_ENUM(GameModifierTypes, Gravitation, JetFighter, Skin, AmmoInfinity, NuclearBombs, NotSaveRecord)

}  // namespace Game::Params
