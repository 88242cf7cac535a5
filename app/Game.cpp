#include "app/Game.h"

#include <cstdio>
#include <filesystem>
#include <memory>

#include "engine/core/Engine.h"
#include "engine/platform/Application.h"
#include "engine/platform/Log.h"
#include "engine/platform/PreferencesStore.h"
#include "engine/platform/Random.h"

namespace app {

int RunGame(const Options& options) {
    if (!options.dataDir.empty()) engine::Application::SetDataPath(std::filesystem::absolute(options.dataDir));
    const auto dataPath = engine::Application::DataPath();
    std::filesystem::create_directories(dataPath);
    if (options.seed) engine::Random::InitState(*options.seed);

    auto store = std::make_shared<engine::PreferencesStore>(dataPath / "preferences.json");
    engine::PlayerPrefs::Use(store);

    int exitCode = 0;
    {
        engine::Runtime runtime;
        // The store persists what changed at most once per frame, after everything else of the frame.
        runtime.AddFrameEndHook(1'000'000, [store] { store->EndFrame(); }, store.get());
        runtime.ResetActiveScene(options.scene.empty() ? "Empty" : options.scene, -1);
        engine::Log::Info("wingline: data folder " + dataPath.string());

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
        engine::Application::Quit();  // quitting listeners save what they own
        runtime.Frame(0.0f);
        std::printf("wingline: ran %lld frames (%.2f s of game time)\n", static_cast<long long>(frames),
                    static_cast<double>(runtime.GameTimeMicros()) * 1e-6);
    }
    store->Flush();
    engine::PlayerPrefs::Use(nullptr);
    return exitCode;
}

}  // namespace app
