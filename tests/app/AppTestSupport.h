#pragma once
// Shared pieces of the app tests: a scratch folder, a private copy of the game's assets, and raw reads of the
// preferences store file (parsed here, independently of the store's own reader).
#include <gtest/gtest.h>

#include <fcntl.h>
#include <signal.h>
#include <sys/prctl.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "app/Game.h"
#include "engine/base/StaticState.h"
#include "tests/support/LogCapture.h"

namespace app_test {

/// Registers the test-only components of these tests (the test main calls it).
void RegisterComponents();

namespace fs = std::filesystem;

/// A fresh folder, removed with its contents at the end of the test.
class ScratchDir {
public:
    ScratchDir() {
        std::string pattern = (fs::temp_directory_path() / "wingline-app-XXXXXX").string();
        if (!::mkdtemp(pattern.data())) throw std::runtime_error("mkdtemp failed");
        path_ = pattern;
    }
    ~ScratchDir() {
        std::error_code ec;
        fs::remove_all(path_, ec);
    }
    ScratchDir(const ScratchDir&) = delete;
    ScratchDir& operator=(const ScratchDir&) = delete;

    const fs::path& path() const { return path_; }
    fs::path operator/(const std::string& name) const { return path_ / name; }

private:
    fs::path path_;
};

/// SHA-256 of a file in hex, by the system's sha256sum.
inline std::string Sha256(const fs::path& file) {
    const std::string command = "sha256sum '" + file.string() + "'";
    std::FILE* pipe = ::popen(command.c_str(), "r");
    if (!pipe) return {};
    char buffer[128] = {};
    std::string line = std::fgets(buffer, sizeof buffer, pipe) ? buffer : "";
    ::pclose(pipe);
    return line.substr(0, line.find(' '));
}

inline std::string ReadText(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

inline void WriteText(const fs::path& file, const std::string& text) {
    fs::create_directories(file.parent_path());
    std::ofstream(file, std::ios::binary | std::ios::trunc) << text;
}

/// The game's assets copied to `root`, with the game scenes emptied: these tests are about the menu and the
/// services it starts, not about what the game scenes hold.
inline void CopyGameAssets(const fs::path& root) {
    fs::copy(fs::path(WINGLINE_SOURCE_DIR) / "assets", root, fs::copy_options::recursive);
    for (const char* scene : {"Game", "Airdefence"}) WriteText(root / "scenes" / (std::string(scene) + ".json"),
                                                                R"({"objects": []})");
}

/// The store file's entries; nullopt when the file is missing or does not parse as a JSON object of texts.
inline std::optional<nlohmann::json> ReadStoreFile(const fs::path& file) {
    if (!fs::exists(file)) return std::nullopt;
    auto json = nlohmann::json::parse(ReadText(file), nullptr, false);
    if (json.is_discarded() || !json.is_object()) return std::nullopt;
    for (const auto& [key, value] : json.items())
        if (!value.is_string()) return std::nullopt;
    return json;
}

/// One stored record's text as a document; a null document when the entry is missing or does not parse.
inline nlohmann::json StoredRecord(const nlohmann::json& entries, const std::string& key) {
    if (!entries.contains(key)) return nullptr;
    auto record = nlohmann::json::parse(entries.at(key).get<std::string>(), nullptr, false);
    return record.is_discarded() ? nlohmann::json(nullptr) : record;
}

/// The money of a stored progress record, or -1 when it has none.
inline long long StoredMoney(const nlohmann::json& entries) {
    const auto progress = StoredRecord(entries, "GameSettings");
    if (!progress.is_object() || !progress.contains("playerInfo")) return -1;
    return progress["playerInfo"].value("_money", -1LL);
}

/// Starts the game in a child process (app::RunGame, as the command line starts it); its output goes to
/// `logFile`. The child exits with the run's code, 3 for an exception.
inline pid_t StartGame(const app::Options& options, const fs::path& logFile) {
    const pid_t pid = ::fork();
    if (pid != 0) return pid;
    ::prctl(PR_SET_PDEATHSIG, SIGKILL);  // never outlive the test
    const int fd = ::open(logFile.c_str(), O_WRONLY | O_CREAT | O_APPEND, 0644);
    if (fd >= 0) {
        ::dup2(fd, STDOUT_FILENO);
        ::dup2(fd, STDERR_FILENO);
    }
    int code = 3;
    try {
        engine::StaticState::ResetAll();
        code = app::RunGame(options);
    } catch (const std::exception& e) {
        std::fprintf(stderr, "wingline: %s\n", e.what());
    }
    std::fflush(nullptr);
    ::_exit(code);
}

/// The errors of a run apart from the two the cloud start-up logs by design when the service folder holds no
/// saved game yet, or when the menu is left before the service answered.
inline bool ExpectedError(const std::string& text) {
    return text == "Received RemoteSettings-string is null" || text == "There is no UI subscriber on LOADED CloudSettings";
}

inline std::vector<std::string> UnexpectedErrors(const testing_support::LogCapture& log) {
    std::vector<std::string> errors;
    for (const auto& text : log.Texts(engine::LogType::Error))
        if (!ExpectedError(text)) errors.push_back(text);
    return errors;
}

/// The same for the output of a `wingline` run: its "[Error] ..." lines, without the prefix, and every
/// "[Exception] ..." line whole.
inline std::vector<std::string> UnexpectedErrors(const std::string& output) {
    std::vector<std::string> errors;
    std::istringstream lines(output);
    for (std::string line; std::getline(lines, line);) {
        if (line.rfind("[Exception]", 0) == 0) errors.push_back(line);
        if (line.rfind("[Error] ", 0) == 0 && !ExpectedError(line.substr(8))) errors.push_back(line.substr(8));
    }
    return errors;
}

}  // namespace app_test
