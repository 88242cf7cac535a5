/*
 * Turns the command line into an Options value, or throws std::invalid_argument with a message
 * that names the problem. ParseOptions walks the arguments once, handing number, time and name
 * values to the helpers above it, which check the text and its range. Rules that involve more than
 * one flag wait until the walk is over, so flags may come in any order. When a flag is repeated,
 * the later value replaces the earlier one.
 */
#include "app/Options.h"

#include <charconv>
#include <cmath>
#include <stdexcept>

namespace app {
namespace {

// T decides what is accepted: with an unsigned type such as the seed's, "-1" is refused, while the
// signed checkpoint takes "-4".
template <typename T>
T ParseNumber(const std::string& flag, const std::string& text) {
    T value{};
    const auto* end = text.data() + text.size();
    const auto [ptr, ec] = std::from_chars(text.data(), end, value);
    // Both tests are needed. An empty or overflowing text sets ec, but "12x" parses as 12 without
    // an error and is caught only because ptr stops at the x.
    if (ec != std::errc() || ptr != end) throw std::invalid_argument("Bad value for " + flag + ": '" + text + "'");
    return value;
}

/// Seconds between `minimum` and `maximum`; "inf", "nan" and anything outside are refused with `range` in the message.
double ParseSeconds(const std::string& flag, const std::string& text, double minimum, double maximum,
                    const std::string& range) {
    std::size_t used = 0;
    double value = 0;
    // std::stod throws for "abc" and for a value too large for a double, such as "1e999". Catching
    // that here lets both fail the length test below, so the user sees the flag and its range
    // instead of the library's message.
    try {
        value = std::stod(text, &used);
    } catch (const std::exception&) {
        used = 0;
    }
    // For "5s" stod reads one character of two, so the lengths differ and the text is refused.
    if (used != text.size() || !std::isfinite(value) || !(value >= minimum && value <= maximum))
        throw std::invalid_argument("Bad value for " + flag + ": '" + text + "' (" + range + ")");
    return value;
}

/// An airplane type by its member name; anything else is refused with the list of valid names.
Game::Airplane::Params::AirplaneType ParseAirplane(const std::string& flag, const std::string& text) {
    using Game::Airplane::Params::AirplaneType;
    if (const auto type = Settings::EnumFromName<AirplaneType>(text)) return *type;
    std::string valid;
    // The list is built from the enum's own name table, so a new airplane type shows up in the
    // message without a change here. The separator is left out while the list is still empty.
    for (const auto& entry : WlEnumNames(static_cast<AirplaneType*>(nullptr)))
        valid += (valid.empty() ? "" : ", ") + std::string(entry.name);
    throw std::invalid_argument("Unknown airplane for " + flag + ": '" + text + "' (one of " + valid + ")");
}

/// A game mode that flies, by its member name; anything else is refused with the list of valid names.
Game::Params::GameMode ParseMode(const std::string& flag, const std::string& text) {
    using Game::Params::GameMode;
    const auto mode = Settings::EnumFromName<GameMode>(text);
    // Save is a real member name, so the lookup finds it; this test sends it to the same error as
    // an unknown name, and the loop below leaves it out of the list.
    if (mode && *mode != GameMode::Save) return *mode;
    std::string valid;
    for (const auto& entry : WlEnumNames(static_cast<GameMode*>(nullptr)))
        if (entry.value != static_cast<std::int64_t>(GameMode::Save)) valid += (valid.empty() ? "" : ", ") + std::string(entry.name);
    throw std::invalid_argument("Unknown mode for " + flag + ": '" + text + "' (one of " + valid + ")");
}

// The game clock counts whole microseconds in 64 bits.
constexpr double kMaxRunSeconds = 9.0e12;

}  // namespace

// The pieces join into one string literal, so the pointer stays valid for the whole run and must
// not be freed. The text is written by hand: a flag, default or range changed in ParseOptions has
// to be changed here as well.
const char* Usage() {
    return "Usage: wingline [options]\n"
           "  --data-dir DIR      folder of the saved progress (default: $XDG_DATA_HOME/wingline)\n"
           "  --cloud-dir DIR     folder of the local game service (default: game-service inside the data folder)\n"
           "  --frames N          run N frames, then quit\n"
           "  --seconds S         run S seconds of game frames, then quit\n"
           "  --frame-time S      seconds per frame, 0.001 to 1 (default 0.02)\n"
           "  --seed N            seed of the random source\n"
           "  --scene NAME        run the scene of that name instead of the menu\n"
           "  --assets DIR        folder of the scene data and templates (default: the built-in assets)\n"
           "  --input FILE        a JSON script of timed touches, keys and clicks\n"
           "  --airplane TYPE     the airplane a development scene flies (SPAD_S7, IL_2, BF109, PE2, JU88, FW190,\n"
           "                      B29, JetFight)\n"
           "  --mode MODE         the mode the game scene starts (Company, Airfight, AntiAirCraft, Free,\n"
           "                      Constructor, PilotSchool; default: the company); only with --scene Game\n"
           "  --checkpoint N      the start checkpoint of the game scene's flight (default: the company's saved\n"
           "                      checkpoint, the start area -4 in the other modes); only with --scene Game\n"
           "  --trace FILE        write the player airplane's state at every physics step to FILE (CSV)\n"
           "  --dump-ui           print the visible UI tree at the end\n"
           "  --log-service URL   send errors to a remote error-log service for this run\n"
           "  --stats-every S     log the live objects, components and resident memory every S seconds (0.02 and\n"
           "                      above) and at the end\n"
           "  --help              this text\n";
}

Options ParseOptions(const std::vector<std::string>& args) {
    Options options;
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& flag = args[i];
        // Takes the next argument and moves i onto it, so the loop's own increment then steps past
        // it. With "--frames 10 --dump-ui", i goes from 0 to 1 here and the loop continues at 2.
        // Call it at most once per flag, since a second call would consume another argument. The
        // flag reference was bound before i moved, so messages still name the flag.
        auto value = [&]() -> const std::string& {
            if (i + 1 >= args.size()) throw std::invalid_argument("Missing value after " + flag);
            // The argument is taken whatever it looks like, which is how "--checkpoint -4" works
            // despite the leading dash.
            return args[++i];
        };
        // Help only sets a field; parsing goes on, so a bad argument after it still throws.
        if (flag == "--help" || flag == "-h") options.help = true;
        else if (flag == "--data-dir") options.dataDir = value();
        else if (flag == "--cloud-dir") {
            // RunGame reads an empty cloudDir as a request for the default folder, so an explicit
            // empty value is refused here instead of silently selecting that default.
            options.cloudDir = value();
            if (options.cloudDir.empty()) throw std::invalid_argument("--cloud-dir needs a folder");
        } else if (flag == "--frames") options.frames = ParseNumber<std::int64_t>(flag, value());
        else if (flag == "--seconds")
            options.seconds = ParseSeconds(flag, value(), 0, kMaxRunSeconds, "a finite number of seconds, at least 0");
        else if (flag == "--frame-time")
            options.frameTime = static_cast<float>(ParseSeconds(flag, value(), 0.001, 1.0, "seconds from 0.001 to 1"));
        else if (flag == "--seed") options.seed = ParseNumber<std::uint64_t>(flag, value());
        else if (flag == "--scene") options.scene = value();
        else if (flag == "--assets") options.assetsDir = value();
        else if (flag == "--input") options.inputScript = value();
        else if (flag == "--airplane") options.airplane = ParseAirplane(flag, value());
        else if (flag == "--mode") options.mode = ParseMode(flag, value());
        else if (flag == "--checkpoint") options.checkpoint = ParseNumber<std::int32_t>(flag, value());
        else if (flag == "--trace") {
            // An empty traceFile means no trace to RunGame, so accepting one would drop the
            // requested trace without a word.
            options.traceFile = value();
            if (options.traceFile.empty()) throw std::invalid_argument("--trace needs a file name");
        } else if (flag == "--dump-ui") options.dumpUi = true;
        else if (flag == "--log-service") options.logService = value();
        else if (flag == "--stats-every")
            options.statsEvery = ParseSeconds(flag, value(), 0.02, kMaxRunSeconds, "seconds, at least 0.02");
        else throw std::invalid_argument("Unknown argument '" + flag + "' (see --help)");
    }
    // RunGame uses a negative frame limit to mean no limit, so -5 would not stop after any
    // requested count. Zero is allowed and leaves its loop before the first frame.
    if (options.frames && *options.frames < 0) throw std::invalid_argument("--frames must not be negative");
    if (options.frames && options.seconds) throw std::invalid_argument("Give --frames or --seconds, not both");
    // Checked after the loop so that --mode may stand before --scene. RunGame installs the launch
    // choice only for the scene "Game"; elsewhere these two flags would have no effect.
    if ((options.mode || options.checkpoint) && options.scene != "Game")
        throw std::invalid_argument("--mode and --checkpoint choose the flight of --scene Game");
    return options;
}

}  // namespace app
