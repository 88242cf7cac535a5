#pragma once
// The command line of the headless game.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "foundation/launch/GameParams.h"
#include "foundation/settings/GameEnums.h"

namespace app {

struct Options {
    /// Folder of the saved progress (preferences store) and the local services' files (the log goes to stderr).
    std::string dataDir;
    /// Folder of the local game service (saved games, leaderboards); empty: "game-service" inside the data folder.
    /// Two data folders pointed at one such folder play as two devices of one player.
    std::string cloudDir;
    /// How long to run: a number of frames, or a finite number of seconds of unscaled time. Neither: until the
    /// game quits.
    std::optional<std::int64_t> frames;
    std::optional<double> seconds;
    /// Seconds of one frame (0.001 to 1).
    float frameTime = 0.02f;
    std::optional<std::uint64_t> seed;
    /// Scene to run by name (default: the first scene of the list, the menu).
    std::string scene;
    std::string assetsDir;
    std::string inputScript;
    bool dumpUi = false;
    /// The airplane a development scene or the game scene flies instead of its own choice (`--airplane`).
    std::optional<Game::Airplane::Params::AirplaneType> airplane;
    /// The game scene's launch instead of the one the menu would make from the saved progress: the mode
    /// (`--mode`, never `Save`) and the start checkpoint (`--checkpoint`). Only with `--scene Game`; a checkpoint
    /// that the mode's levels do not hold is found when the flight starts.
    std::optional<Game::Params::GameMode> mode;
    std::optional<std::int32_t> checkpoint;
    /// CSV file of the player airplane's state at every physics step (`--trace`); empty: no trace.
    std::string traceFile;
    std::string logService;
    /// Every this many seconds of unscaled time, and at the end, the log gets the run's live objects, components and
    /// resident memory (`--stats-every`), so a long run shows whether it grows.
    std::optional<double> statsEvery;
    bool help = false;
};

/// Parses argv; throws std::invalid_argument with a message naming the bad argument.
Options ParseOptions(const std::vector<std::string>& args);
const char* Usage();

}  // namespace app
