#include "app/Game.h"

#include <cstdio>
#include <filesystem>
#include <memory>
#include <nlohmann/json.hpp>

#include "diagnostics/log_file/LogServiceAttach.h"
#include "engine/core/Engine.h"
#include "engine/input/InputScript.h"
#include "engine/platform/Application.h"
#include "engine/platform/Log.h"
#include "engine/platform/PreferencesStore.h"
#include "engine/physics/Physics2D.h"
#include "engine/physics/Physics2DSettings.h"
#include "engine/platform/Random.h"
#include "engine/scene/AssetFolder.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/UiDriver.h"

namespace app {
namespace {

/// The remote error-log client for this run; its settings are the data asset "LogService".
std::unique_ptr<Diagnostics::LogServiceAttachment> AttachLogService(const std::string& address) {
    std::string text;
    const auto path = engine::AssetFolder::DataPath("LogService");
    if (!engine::ReadTextFile(path, text)) throw std::runtime_error("Cannot read the log service settings " + path);
    auto settings = Diagnostics::LogServiceSettingsFromJson(nlohmann::json::parse(text));
    return Diagnostics::AttachLogService(address, std::move(settings));
}

}  // namespace

int RunGame(const Options& options) {
    if (!options.dataDir.empty()) engine::Application::SetDataPath(std::filesystem::absolute(options.dataDir));
    if (!options.assetsDir.empty()) engine::AssetFolder::SetRoot(std::filesystem::absolute(options.assetsDir).string());
    const auto dataPath = engine::Application::DataPath();
    std::filesystem::create_directories(dataPath);
    if (options.seed) engine::Random::InitState(*options.seed);

    auto store = std::make_shared<engine::PreferencesStore>(dataPath / "preferences.json");
    engine::PlayerPrefs::Use(store);

    int exitCode = 0;
    {
        engine::Runtime runtime;
        // The store persists what changed at most once per frame, after everything else of the frame.
        runtime.AddFrameEndHook(engine::FrameEndPhase::PreferencesStore, [store] { store->EndFrame(); }, store.get());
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

        std::int64_t frames = 0;
        const std::int64_t frameLimit = options.frames ? *options.frames : -1;
        const double secondsLimit = options.seconds ? *options.seconds : -1.0;
        const bool unbounded = frameLimit < 0 && secondsLimit < 0;
        while (!engine::Application::IsQuitRequested()) {
            if (frameLimit >= 0 && frames >= frameLimit) break;
            if (secondsLimit >= 0 && static_cast<double>(runtime.UnscaledTimeMicros()) * 1e-6 >= secondsLimit - 1e-9)
                break;
            if (unbounded && frames >= 3000) break;  // nothing asks to quit yet: a minute of game frames
            runtime.Frame(options.frameTime);
            ++frames;
        }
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
