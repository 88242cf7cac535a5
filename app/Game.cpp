#include "app/Game.h"

#include <signal.h>
#include <unistd.h>

#include <csignal>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <memory>
#include <optional>
#include <string>
#include <nlohmann/json.hpp>

#include "app/FlightTrace.h"
#include "app/RegisterComponents.h"
#include "diagnostics/log_file/LogServiceAttach.h"
#include "engine/core/Engine.h"
#include "engine/driver/InputScript.h"
#include "engine/platform/Application.h"
#include "engine/platform/DataFolderLock.h"
#include "engine/platform/JsonFile.h"
#include "engine/platform/Log.h"
#include "engine/platform/PreferencesStore.h"
#include "engine/physics/Physics2D.h"
#include "engine/physics/Physics2DSettings.h"
#include "engine/platform/Random.h"
#include "engine/scene/AssetFolder.h"
#include "engine/scene/SceneManager.h"
#include "engine/driver/UiDriver.h"
#include "foundation/launch/GameLoadParams.h"
#include "foundation/settings/GameEnums.h"
#include "gameplay/levels/LevelLoadController.h"
#include "gameplay/scenario/FlightRange.h"
#include "gameplay/scenario/ScenarioController.h"
#include "services/game_service/LocalGameService.h"
#include "services/analytics/LocalAnalyticsService.h"

namespace app {
namespace {

/// The remote error-log client for this run; its settings are the data asset "LogService".
std::unique_ptr<Diagnostics::LogServiceAttachment> AttachLogService(const std::string& address) {
    std::string text;
    const auto path = engine::AssetFolder::DataPath("LogService");
    if (!engine::ReadTextFile(path, text)) throw std::runtime_error("Cannot read the log service settings " + path);
    nlohmann::json json;
    try {
        engine::ParseJsonText(text, json);
    } catch (const engine::JsonFileError& error) {
        throw std::runtime_error("The log service settings " + path + ": " + error.what());
    }
    auto settings = Diagnostics::LogServiceSettingsFromJson(json);
    return Diagnostics::AttachLogService(address, std::move(settings));
}

/// The launch the menu would make from the saved progress (the company at its saved checkpoint, the other modes in
/// their start area), with the command line's mode, checkpoint and airplane in place of the menu's choices.
void ChooseLaunch(const Options& options) {
    using Game::Params::CompanyMode;
    using Game::Params::GameMode;
    auto& launch = Menu::Settings::GameLoadParams::Settings();
    const GameMode mode = options.mode.value_or(GameMode::Company);
    launch.SetGameMode(mode);
    // The start checkpoint is written past the record's setter, which refuses a checkpoint beyond the saved
    // progress (and any number without a company mode): the command line starts where it is told, as the
    // developer's launch does. The saved progress itself is not touched.
    if (mode != GameMode::Company) {
        launch.storyMode = Menu::Settings::StoryMode(CompanyMode::Null, options.checkpoint.value_or(-4));
    } else if (options.checkpoint) {
        const CompanyMode saved = launch.GetStoryMode().GetCompanyMode();
        const CompanyMode company = *options.checkpoint < 1       ? CompanyMode::Tutorial
                                    : saved == CompanyMode::Tutorial ? CompanyMode::Base
                                                                     : saved;
        launch.SetStoryMode(GameMode::Company, company, *options.checkpoint);
        launch.storyMode.num = *options.checkpoint;
    }
    if (options.airplane) launch.SetAirplane(*options.airplane);
    engine::Log::Info("wingline: flying " + Settings::EnumName(launch.GetGameMode()) + "/" +
                      Settings::EnumName(launch.GetStoryMode().GetCompanyMode()) + " from checkpoint " +
                      std::to_string(launch.GetStoryMode().LevelNum()) + " in " +
                      Settings::EnumName(launch.GetAvailableAirplane(false)));
}

/// After a frame of a game-scene run with a checkpoint from the command line: nullopt while the level loader has not
/// started, then whether it found the start point.
std::optional<bool> StartPointFound() {
    auto* level = Game::Levels::LevelLoadController::Instance();
    if (!level || level->CheckPointNum() == -1) return std::nullopt;
    return level->InitialCheckPoint() != nullptr;
}

/// Resident memory of this process in KiB (0 where /proc cannot tell).
long ResidentKiB() {
    std::ifstream statm("/proc/self/statm");
    long pages = 0, resident = 0;
    if (!(statm >> pages >> resident)) return 0;
    return resident * (::sysconf(_SC_PAGESIZE) / 1024);
}

/// One line a long run's growth is read from: "wingline: stats at <unscaled s> s in <scene>: <n> objects,
/// <n> components, <n> KiB resident".
void LogStats(engine::Runtime& runtime) {
    long objects = 0, components = 0;
    runtime.ForEachObject([&](engine::GameObject& object) {
        ++objects;
        components += static_cast<long>(object.componentCount());
    });
    char line[200];
    std::snprintf(line, sizeof line, "wingline: stats at %.2f s in %s: %ld objects, %ld components, %ld KiB resident",
                  static_cast<double>(runtime.UnscaledTimeMicros()) * 1e-6, runtime.ActiveScene().name().c_str(),
                  objects, components, ResidentKiB());
    engine::Log::Info(line);
}

volatile std::sig_atomic_t quitSignal = 0;

void OnQuitSignal(int signal) { quitSignal = signal; }

/// While it lives, SIGINT and SIGTERM ask the frame loop to quit the way the game's own quit does (quit listeners
/// save). The handler is reset by its first signal, so a second one ends a run that hangs while quitting.
class QuitOnSignals {
public:
    QuitOnSignals() {
        quitSignal = 0;
        struct sigaction action {};
        action.sa_handler = OnQuitSignal;
        sigemptyset(&action.sa_mask);
        action.sa_flags = SA_RESETHAND;
        ::sigaction(SIGINT, &action, &previousInt_);
        ::sigaction(SIGTERM, &action, &previousTerm_);
    }
    ~QuitOnSignals() {
        ::sigaction(SIGINT, &previousInt_, nullptr);
        ::sigaction(SIGTERM, &previousTerm_, nullptr);
    }
    QuitOnSignals(const QuitOnSignals&) = delete;
    QuitOnSignals& operator=(const QuitOnSignals&) = delete;

    /// The signal received, or 0.
    int Received() const { return quitSignal; }

private:
    struct sigaction previousInt_ {};
    struct sigaction previousTerm_ {};
};

}  // namespace

int RunGame(const Options& options) {
    RegisterComponents();
    if (!options.dataDir.empty()) engine::Application::SetDataPath(std::filesystem::absolute(options.dataDir));
    if (!options.assetsDir.empty()) engine::AssetFolder::SetRoot(std::filesystem::absolute(options.assetsDir).string());
    const auto dataPath = engine::Application::DataPath();
    std::filesystem::create_directories(dataPath);
    // Held to the end of the run: a second run on the folder would read half-written saves and overwrite ours.
    const engine::DataFolderLock lock(dataPath);
    const QuitOnSignals signals;
    if (options.seed) engine::Random::InitState(*options.seed);
    // Opened before anything runs: a trace that cannot be written ends the run at once, not after it.
    std::unique_ptr<FlightTrace> trace;
    if (!options.traceFile.empty()) trace = std::make_unique<FlightTrace>(options.traceFile);
    Game::Scenario::FlightRange::SetAirplaneOverride(options.airplane);
    const bool gameScene = options.scene == "Game";
    if (gameScene) Game::Scenario::ScenarioController::SetLaunchChoice([options] { ChooseLaunch(options); });

    auto store = std::make_shared<engine::PreferencesStore>(dataPath / "preferences.json");
    engine::PlayerPrefs::Use(store);
    Services::GameService::SetCurrentClient(std::make_shared<Services::GameService::LocalGameService>(
        options.cloudDir.empty() ? dataPath / "game-service" : std::filesystem::absolute(options.cloudDir)));
    Services::Analytics::AnalyticsService::Set(std::make_shared<Services::Analytics::LocalAnalyticsService>(
        dataPath / std::string(Services::Analytics::LocalAnalyticsService::FILE_NAME)));

    int exitCode = 0;
    {
        engine::Runtime runtime;
        // The store persists what changed at most once per frame, after everything else of the frame.
        runtime.AddFrameEndHook(engine::FrameEndPhase::PreferencesStore, [store] { store->EndFrame(); }, store.get());
        if (trace) trace->Attach(runtime);
        engine::Log::Info("wingline: data folder " + dataPath.string());
        engine::Physics2D::Setup(engine::Physics2DSettings::Load(
            std::filesystem::path(engine::AssetFolder::Root()) / "settings" / "Physics2D.json"));

        std::unique_ptr<Diagnostics::LogServiceAttachment> logService;
        if (!options.logService.empty()) logService = AttachLogService(options.logService);

        std::string error;
        if (!engine::SceneManager::LoadSceneNow(options.scene, &error)) {
            std::fprintf(stderr, "wingline: %s\n", error.c_str());
            return 1;
        }
        if (!options.inputScript.empty() && !engine::InputScriptPlayer::PlayFile(options.inputScript)) {
            std::fprintf(stderr, "wingline: cannot use the input script %s\n", options.inputScript.c_str());
            return 1;
        }

        bool checkStartPoint = gameScene && options.checkpoint.has_value();
        std::int64_t frames = 0;
        const std::int64_t frameLimit = options.frames ? *options.frames : -1;
        const double secondsLimit = options.seconds ? *options.seconds : -1.0;
        const bool unbounded = frameLimit < 0 && secondsLimit < 0;
        const std::int64_t statsMicros = options.statsEvery ? static_cast<std::int64_t>(*options.statsEvery * 1e6) : 0;
        std::int64_t nextStats = statsMicros;
        std::int64_t statsLogged = -1;
        while (!engine::Application::IsQuitRequested()) {
            if (const int signal = signals.Received()) {
                engine::Log::Info(std::string("wingline: ") + ::strsignal(signal) + ", quitting");
                break;
            }
            if (frameLimit >= 0 && frames >= frameLimit) break;
            if (secondsLimit >= 0 && static_cast<double>(runtime.UnscaledTimeMicros()) * 1e-6 >= secondsLimit - 1e-9)
                break;
            if (unbounded && frames >= 3000) break;  // nothing asks to quit yet: a minute of game frames
            runtime.Frame(options.frameTime);
            ++frames;
            if (statsMicros > 0 && runtime.UnscaledTimeMicros() >= nextStats) {
                LogStats(runtime);
                statsLogged = runtime.UnscaledTimeMicros();
                while (nextStats <= runtime.UnscaledTimeMicros()) nextStats += statsMicros;
            }
            if (checkStartPoint) {
                if (const auto found = StartPointFound()) {
                    if (!*found) {
                        std::fprintf(stderr, "wingline: checkpoint %d does not exist in mode %s\n", *options.checkpoint,
                                     Settings::EnumName(Menu::Settings::GameLoadParams::Settings().GetGameMode()).c_str());
                        exitCode = 2;
                        break;
                    }
                    checkStartPoint = false;
                }
            }
        }
        if (statsMicros > 0 && statsLogged != runtime.UnscaledTimeMicros()) LogStats(runtime);
        if (options.dumpUi) std::fputs(engine::DumpUi().c_str(), stdout);
        engine::Application::Quit();  // quitting listeners save what they own
        runtime.Frame(0.0f);
        std::printf("wingline: ran %lld frames (%.2f s of game time) in scene %s\n", static_cast<long long>(frames),
                    static_cast<double>(runtime.GameTimeMicros()) * 1e-6, runtime.ActiveScene().name().c_str());
        if (logService) logService->Dispose();
    }
    store->Flush();
    engine::PlayerPrefs::Use(nullptr);
    return exitCode;
}

}  // namespace app
