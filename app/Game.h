#pragma once
// The headless game run: runtime, data folder, preferences store, frame loop, quit.
#include "app/Options.h"

namespace app {

/// Runs the game with the options; returns the process exit code.
int RunGame(const Options& options);

}  // namespace app
