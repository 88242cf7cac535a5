#pragma once
// Runs of the `wingline` executable on the game scene for the end-to-end flight tests: one run with an input script
// on a scratch data folder, its log, the UI tree `--dump-ui` printed at the end, and the saved progress.
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <cstdlib>
#include <initializer_list>
#include <map>
#include <sstream>
#include <string>

#include "tests/app/AppTestSupport.h"

namespace app_test {

struct GameRun {
    int exitCode = -1;
    std::string output;
    /// The dumped UI tree's lines by object path ("/Canvas/EndPanels/FreePanel/Window/Title" -> its whole line).
    std::map<std::string, std::string> ui;

    bool Logged(const std::string& text) const { return output.find(text) != std::string::npos; }
    bool Shown(const std::string& path) const { return ui.count(path) != 0; }
    /// The text a dumped element shows (`text="..."`), or "<not shown>" when the element is not in the tree.
    std::string Text(const std::string& path) const {
        const auto it = ui.find(path);
        if (it == ui.end()) return "<not shown>";
        const auto begin = it->second.find("text=\"");
        if (begin == std::string::npos) return "<no text>";
        const auto end = it->second.find('"', begin + 6);
        return it->second.substr(begin + 6, end - begin - 6);
    }
};

/// The log holds `steps` in this order.
inline void ExpectInOrder(const GameRun& run, std::initializer_list<std::string> steps) {
    std::size_t at = 0;
    for (const auto& step : steps) {
        const auto found = run.output.find(step, at);
        ASSERT_NE(found, std::string::npos) << step << "\n" << run.output;
        at = found;
    }
}

/// Runs `command` (a `wingline` command line whose output goes to `log`) and reads its exit code, its log and the UI
/// tree that `--dump-ui` printed at its end.
inline GameRun RunWingline(const std::string& command, const fs::path& log) {
    const int status = std::system(command.c_str());
    GameRun run{WIFEXITED(status) ? WEXITSTATUS(status) : -1, ReadText(log), {}};
    std::istringstream lines(run.output);
    for (std::string line; std::getline(lines, line);)
        if (!line.empty() && line[0] == '/') run.ui[line.substr(0, line.find(' '))] = line;
    return run;
}

/// A fresh data folder and the runs made on it.
class GameRunner {
public:
    /// `wingline --scene Game --airplane BF109 <args> --seed <seed> --dump-ui` with the script from tests/app/data/.
    /// The seed also draws a new player's tutorial variant: 3 draws tutorial A.
    GameRun Play(const std::string& args, const std::string& script, unsigned seed = 3) const {
        const fs::path log = dir / "game.log";
        const std::string command = std::string(WINGLINE_BINARY_DIR) + "/wingline --scene Game --airplane BF109 " +
                                    args + " --seed " + std::to_string(seed) + " --dump-ui --data-dir " +
                                    (dir / "data").string() +
                                    " --input " WINGLINE_SOURCE_DIR "/tests/app/data/" + script + " > " +
                                    log.string() + " 2>&1";
        return RunWingline(command, log);
    }
    nlohmann::json Progress() const {
        const auto entries = ReadStoreFile(dir / "data" / "preferences.json");
        EXPECT_TRUE(entries);
        return entries ? StoredRecord(*entries, "GameSettings") : nlohmann::json{};
    }
    long long Money() const {
        const auto entries = ReadStoreFile(dir / "data" / "preferences.json");
        return entries ? StoredMoney(*entries) : -1;
    }
    ScratchDir dir;
};

class GameRunFixture : public ::testing::Test, public GameRunner {};

}  // namespace app_test
