#pragma once
// Seeded random input in the input script format (InputScript.h), for soak runs: what a careless player does with a
// phone for as long as asked. Four independent lanes, each with one gesture at a time, merged in time order:
//   finger 0: holds and drags in the left part of the screen (where the flight stick sits);
//   finger 1: drags in the lower right corner (the throttle arc), now and then a cancel instead of a lift;
//   finger 2: taps anywhere, sometimes a short swipe (buttons, panels, the brakes);
//   keys:     the back key and a few other keys, pressed once;
//   clicks:   a UI object clicked by path, drawn from a given list (a scene's buttons may have no screen rectangle
//             to tap, and a click on one that is not shown only warns).
// Every touch that goes down comes up (or is cancelled) within the script, so a script can follow another on the
// same run. The same settings and seed give the same script.
#include <cstdint>
#include <string>
#include <vector>

#include <nlohmann/json_fwd.hpp>

namespace engine {

struct RandomInputSettings {
    /// Unscaled seconds the script covers; no event lies beyond it.
    double seconds = 60.0;
    /// Screen pixels (origin bottom left).
    int screenWidth = 1920;
    int screenHeight = 1080;
    /// Mean gestures per second on each lane (the gaps are drawn from an exponential distribution).
    double stickRate = 0.4;
    double throttleRate = 0.2;
    double tapRate = 1.5;
    double keyRate = 0.05;
    double clickRate = 0.5;
    /// Share of the key presses that are the back key; the others are drawn from a few keys the game ignores.
    double backShare = 0.5;
    /// Object paths the clicks lane draws from (uniformly); empty: no clicks.
    std::vector<std::string> clickPaths;
};

/// The script as {"events": [...]}, ready for InputScript::Parse or a file for `wingline --input`.
nlohmann::json RandomInputScript(const RandomInputSettings& settings, std::uint64_t seed);

}  // namespace engine
