// Each scene of the game under seeded random input (engine/driver/RandomInput.h) for a long stretch of game time,
// through the `wingline` executable on one data folder: every run ends cleanly (no sanitizer report in a sanitizer
// build, no error beyond the expected ones), the live objects and the resident memory do not grow over a run, and a
// series of kill -9 at random moments always leaves a store that the next start reads.
//
// The stretch is flown in runs on the same folder, each started in the scene (the game scene in a different mode
// each time); a run that the input quits (the back key on the start screen) is followed by the next. Its length is WINGLINE_SOAK_SECONDS of unscaled game time per scene (default 180), its seed
// WINGLINE_SOAK_SEED (default 1); `scripts/soak` runs the full hour.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <random>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/driver/RandomInput.h"
#include "tests/app/AppTestSupport.h"

namespace {

using namespace std::chrono_literals;
using app_test::fs::path;

double SoakSeconds() {
    const char* text = std::getenv("WINGLINE_SOAK_SECONDS");
    // Below a minute no scene stays long enough for its memory to be judged.
    return text ? std::max(60.0, std::atof(text)) : 180.0;
}

std::uint64_t SoakSeed() {
    const char* text = std::getenv("WINGLINE_SOAK_SEED");
    return text ? std::strtoull(text, nullptr, 10) : 1;
}

struct Sample {
    double at = 0;
    std::string scene;
    double objects = 0;
    double components = 0;
    double kib = 0;
};

std::vector<Sample> Samples(const std::string& output) {
    std::vector<Sample> samples;
    std::istringstream lines(output);
    for (std::string line; std::getline(lines, line);) {
        const auto at = line.find("wingline: stats at ");
        if (at == std::string::npos) continue;
        Sample s;
        char scene[128] = {};
        if (std::sscanf(line.c_str() + at,
                        "wingline: stats at %lf s in %127[^:]: %lf objects, %lf components, %lf KiB resident", &s.at,
                        scene, &s.objects, &s.components, &s.kib) == 5) {
            s.scene = scene;
            samples.push_back(s);
        }
    }
    return samples;
}

/// A run's samples cut where the active scene changed: each piece is one scene's stretch.
std::vector<std::vector<Sample>> SceneStretches(const std::vector<Sample>& samples) {
    std::vector<std::vector<Sample>> stretches;
    for (const auto& sample : samples) {
        if (stretches.empty() || stretches.back().back().scene != sample.scene) stretches.emplace_back();
        stretches.back().push_back(sample);
    }
    return stretches;
}

/// Least-squares growth of `value` over the samples' time span, and its mean.
struct Trend {
    double growth = 0;
    double mean = 0;
};
template <typename Value>
Trend Fit(const std::vector<Sample>& samples, Value value) {
    double st = 0, sv = 0;
    for (const auto& s : samples) st += s.at, sv += value(s);
    const double n = static_cast<double>(samples.size()), mt = st / n, mv = sv / n;
    double stt = 0, stv = 0;
    for (const auto& s : samples) stt += (s.at - mt) * (s.at - mt), stv += (s.at - mt) * (value(s) - mv);
    const double slope = stt > 0 ? stv / stt : 0;
    return {slope * (samples.back().at - samples.front().at), mv};
}

/// The buttons and toggles a scene's data places, its templates' included, by the paths they take when created,
/// and the advertisement overlay's two buttons: the random clicks draw from them. Buttons without a screen
/// rectangle cannot be tapped, and a click on one that is not shown only warns.
std::vector<std::string> ClickPaths(const std::string& scene) {
    const path assets = path(WINGLINE_SOURCE_DIR) / "assets";
    std::vector<std::string> paths = {"/CasAdvertisementManager/AdService/AdOverlay/Reward",
                                      "/CasAdvertisementManager/AdService/AdOverlay/Skip"};
    std::function<void(const nlohmann::json&, const std::string&, int)> walk = [&](const nlohmann::json& data,
                                                                                  const std::string& parent,
                                                                                  int depth) {
        nlohmann::json object = data;
        if (data.contains("template") && depth < 16) {
            const path file = assets / "resources" / (data["template"].get<std::string>() + ".json");
            if (app_test::fs::exists(file)) object = nlohmann::json::parse(app_test::ReadText(file));
        }
        const std::string at = parent + "/" + data.value("name", object.value("name", std::string("GameObject")));
        for (const auto& component : object.value("components", nlohmann::json::array()))
            if (component.value("type", "") == "engine::Button" || component.value("type", "") == "engine::Toggle")
                paths.push_back(at);
        for (const auto& child : object.value("children", nlohmann::json::array())) walk(child, at, depth + 1);
    };
    const auto data = nlohmann::json::parse(app_test::ReadText(assets / "scenes" / (scene + ".json")));
    for (const auto& object : data["objects"]) walk(object, "", 0);
    return paths;
}

std::vector<std::string> SanitizerReports(const std::string& output) {
    std::vector<std::string> reports;
    std::istringstream lines(output);
    for (std::string line; std::getline(lines, line);)
        if (line.find("AddressSanitizer") != std::string::npos || line.find("LeakSanitizer") != std::string::npos ||
            line.find("runtime error:") != std::string::npos)
            reports.push_back(line);
    return reports;
}

class SoakTest : public ::testing::TestWithParam<const char*> {
public:
    app_test::ScratchDir dir;
    const path data = dir / "data";
    std::uint64_t seed = SoakSeed();
    int runs = 0;
    std::vector<std::string> clickPaths;

    std::vector<std::string> Command(const std::string& scene, double seconds, const path& script) const {
        return {std::string(WINGLINE_BINARY_DIR) + "/wingline", "--scene", scene, "--seconds", std::to_string(seconds),
                "--seed", std::to_string(seed + static_cast<std::uint64_t>(runs)), "--data-dir", data.string(),
                "--input", script.string()};
    }

    /// A fresh random script for the next run.
    path Script(double seconds) {
        const path file = dir / ("input-" + std::to_string(runs) + ".json");
        app_test::WriteText(file,
                            engine::RandomInputScript({.seconds = seconds, .clickRate = 2.0, .clickPaths = clickPaths}, seed * 1000003u + static_cast<std::uint64_t>(runs)).dump());
        return file;
    }

    /// `wingline` started with its output appended to `log`.
    static pid_t Start(const std::vector<std::string>& args, const path& log) {
        const pid_t pid = ::fork();
        if (pid != 0) return pid;
        ::prctl(PR_SET_PDEATHSIG, SIGKILL);  // never outlive the test
        // AddressSanitizer keeps freed memory aside (256 MiB by default) before reusing it; filling that takes a
        // flight minutes and would read as growth. 16 MiB still catches a use soon after a free. Other builds
        // ignore the variable.
        const char* asan = std::getenv("ASAN_OPTIONS");
        const std::string options = std::string(asan && *asan ? std::string(asan) + ":" : "") + "quarantine_size_mb=16";
        ::setenv("ASAN_OPTIONS", options.c_str(), 1);
        const int fd = ::open(log.c_str(), O_WRONLY | O_CREAT | O_APPEND, 0644);
        ::dup2(fd, STDOUT_FILENO);
        ::dup2(fd, STDERR_FILENO);
        std::vector<char*> argv;
        for (const auto& arg : args) argv.push_back(const_cast<char*>(arg.c_str()));
        argv.push_back(nullptr);
        ::execv(argv[0], argv.data());
        ::_exit(127);
    }

    /// The store as the next start would find it: a file that parses, whose progress and version records parse,
    /// and no store kept aside as broken.
    void ExpectReadableStore() const {
        const auto entries = app_test::ReadStoreFile(data / "preferences.json");
        ASSERT_TRUE(entries) << "the store is missing or does not parse";
        EXPECT_TRUE(app_test::StoredRecord(*entries, "GameSettings").is_object());
        EXPECT_EQ(app_test::StoredRecord(*entries, "VersionSettings").value("Id", 0), 114);
        for (const auto& entry : app_test::fs::directory_iterator(data))
            EXPECT_EQ(entry.path().filename().string().find(".broken"), std::string::npos) << entry.path();
    }
};

TEST_P(SoakTest, RandomInputRunsCleanlyWithFlatMemoryAndSurvivesKills) {
    const std::string scene = GetParam();
    clickPaths = ClickPaths(scene);
    // Every scene can lead to the others (a flight's end panel to the menu, the menu's launch to a flight).
    for (const char* other : {"Menu", "Game", "Airdefence"})
        if (other != scene)
            for (auto& more : ClickPaths(other)) clickPaths.push_back(std::move(more));
    const double total = SoakSeconds();
    // Often enough that a run the input quits after a minute or two still shows its trend.
    const double statsEvery = 2.0;
    SCOPED_TRACE("scene " + scene + ", seed " + std::to_string(seed) + ", " + std::to_string(total) + " s");

    double flown = 0;
    int judged = 0;
    // The figures of the stretch, printed at the end: objects and resident memory at their lowest and highest.
    double minObjects = 1e18, maxObjects = 0, minKib = 1e18, maxKib = 0;
    // Runs of at most a twelfth of the stretch (45 s to 5 min): a run that the input took to another scene starts
    // again in its own, and the game scene flies a different mode each time.
    const double segment = std::clamp(total / 12.0, 45.0, 300.0);
    const std::vector<std::vector<std::string>> gameModes = {
        {}, {"--checkpoint", "1"}, {"--mode", "Airfight"}, {"--mode", "Free"}, {"--mode", "Constructor"},
        {"--mode", "PilotSchool"}};
    while (flown < total - 1.0 && !HasFatalFailure()) {
        const double seconds = std::min(total - flown, segment);
        const path log = dir / ("run-" + std::to_string(runs) + ".log");
        auto args = Command(scene, seconds, Script(seconds));
        args.insert(args.end(), {"--stats-every", std::to_string(statsEvery)});
        if (scene == "Game") {
            const auto& mode = gameModes[static_cast<std::size_t>(runs) % gameModes.size()];
            args.insert(args.end(), mode.begin(), mode.end());
        }
        const pid_t child = Start(args, log);
        int status = 0;
        ASSERT_EQ(::waitpid(child, &status, 0), child);
        const std::string output = app_test::ReadText(log);
        SCOPED_TRACE("run " + std::to_string(runs) + " (" + log.string() + ")");
        ++runs;
        EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "status " << status << "\n" << output;
        EXPECT_EQ(SanitizerReports(output), std::vector<std::string>{});
        EXPECT_EQ(app_test::UnexpectedErrors(output), std::vector<std::string>{});
        ExpectReadableStore();

        const auto samples = Samples(output);
        ASSERT_FALSE(samples.empty()) << output;
        flown += std::max(samples.back().at, 1.0);
        for (const auto& sample : samples) {
            minObjects = std::min(minObjects, sample.objects), maxObjects = std::max(maxObjects, sample.objects);
            minKib = std::min(minKib, sample.kib), maxKib = std::max(maxKib, sample.kib);
        }
        // A stretch of one scene shorter than 40 s says nothing about growth (a scene change is no growth); the
        // others are judged after their first fifth, when the scene is loaded and its pools are filled.
        for (const auto& stretch : SceneStretches(samples)) {
            if (stretch.back().at - stretch.front().at < 40.0) continue;
            SCOPED_TRACE("scene " + stretch.front().scene + " from " + std::to_string(stretch.front().at) + " s");
            const std::vector<Sample> settled(stretch.begin() + static_cast<long>(stretch.size() / 5), stretch.end());
            const auto objects = Fit(settled, [](const Sample& s) { return s.objects; });
            const auto components = Fit(settled, [](const Sample& s) { return s.components; });
            const auto kib = Fit(settled, [](const Sample& s) { return s.kib; });
            // A flight's level streams in and its enemies come in waves: a quarter more objects over a stretch is
            // still a flight, a leak of a few a second is not.
            EXPECT_LT(objects.growth, std::max(100.0, 0.25 * objects.mean)) << "objects, mean " << objects.mean;
            EXPECT_LT(components.growth, std::max(300.0, 0.25 * components.mean))
                << "components, mean " << components.mean;
            EXPECT_LT(kib.growth, std::max(32.0 * 1024, 0.2 * kib.mean)) << "KiB resident, mean " << kib.mean;
            ++judged;
        }
    }
    EXPECT_GT(judged, 0) << "no scene stayed long enough to judge its memory";
    std::printf("soak %s: %.0f s of game time in %d runs, %d scene stretches judged, %.0f to %.0f objects, %.0f to "
                "%.0f MiB resident\n",
                scene.c_str(), flown, runs, judged, minObjects, maxObjects, minKib / 1024, maxKib / 1024);

    // The kill series: each kill falls at a random moment after that run loaded its records.
    std::mt19937 random(static_cast<unsigned>(seed));
    std::uniform_int_distribution<int> killAfterMs(50, 2000);
    const path killLog = dir / "kills.log";
    const auto starts = [&] {
        const std::string text = app_test::ReadText(killLog);
        std::size_t count = 0;
        for (auto at = text.find("After safe-init"); at != std::string::npos; at = text.find("After safe-init", at + 1))
            ++count;
        return count;
    };
    for (int kill = 0; kill < 8 && !HasFatalFailure(); ++kill) {
        SCOPED_TRACE("kill " + std::to_string(kill));
        const std::size_t before = starts();
        const pid_t child = Start(Command(scene, 3600, Script(3600)), killLog);
        ++runs;
        for (auto waited = 0ms; waited < 60s && starts() == before; waited += 5ms) std::this_thread::sleep_for(5ms);
        std::this_thread::sleep_for(std::chrono::milliseconds(killAfterMs(random)));
        ::kill(child, SIGKILL);
        int status = 0;
        ASSERT_EQ(::waitpid(child, &status, 0), child);
        // A run the input quit before the kill leaves its store as well; either way the next start must read it.
        EXPECT_TRUE(WIFSIGNALED(status) || (WIFEXITED(status) && WEXITSTATUS(status) == 0))
            << "status " << status << "\n" << app_test::ReadText(killLog);
        ExpectReadableStore();
    }
    EXPECT_EQ(SanitizerReports(app_test::ReadText(killLog)), std::vector<std::string>{});
    EXPECT_EQ(app_test::UnexpectedErrors(app_test::ReadText(killLog)), std::vector<std::string>{});

    // A last, clean start reads what the kills left without setting any of it aside.
    const path last = dir / "last.log";
    auto args = Command(scene, 1, dir / "none.json");
    args.resize(args.size() - 2);
    const pid_t child = Start(args, last);
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    const std::string output = app_test::ReadText(last);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << output;
    EXPECT_EQ(app_test::UnexpectedErrors(output), std::vector<std::string>{});
    const auto entries = app_test::ReadStoreFile(data / "preferences.json");
    ASSERT_TRUE(entries);
    for (const auto& [key, value] : entries->items()) EXPECT_EQ(key.find(".unreadable"), std::string::npos) << key;
}

INSTANTIATE_TEST_SUITE_P(Scenes, SoakTest, ::testing::Values("Menu", "Game", "Airdefence"),
                         [](const auto& info) { return std::string(info.param); });

}  // namespace
