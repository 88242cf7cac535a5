/*
 * Keeps the application's settings and its quit and pause flags in one process-wide state that the
 * static methods read and change, raising a signal when a flag changes through Quit or
 * NotifyPause.
 */
#include "engine/platform/Application.h"

#include <cstdlib>

#include "engine/base/StaticState.h"
#include "engine/platform/Log.h"

namespace engine {
namespace {

// An empty variable counts as unset. With XDG_DATA_HOME=/data the result is /data/wingline; with
// neither variable it depends on the working directory.
std::filesystem::path DefaultDataPath() {
    if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && *xdg) return std::filesystem::path(xdg) / "wingline";
    if (const char* home = std::getenv("HOME"); home && *home)
        return std::filesystem::path(home) / ".local" / "share" / "wingline";
    return std::filesystem::current_path() / "data";
}

struct AppState {
    std::filesystem::path dataPath = DefaultDataPath();
    std::string language = "English";
    std::vector<std::string> urls;
    bool quitRequested = false;
    bool paused = false;
    int targetFrameRate = -1;
    Signal<> quitting;
    Signal<bool> pauseChanged;
};

// Built on first use, so it is ready even for calls made while other statics are being
// initialised.
AppState& State() {
    static AppState state;
    return state;
}

// Replaces the whole state, signals included, and works out the default path from the environment
// again.
StaticReset reset{[] { State() = AppState{}; }};

}  // namespace

// Refers to the stored path, so a later SetDataPath shows through a reference the caller kept.
const std::filesystem::path& Application::DataPath() { return State().dataPath; }
void Application::SetDataPath(std::filesystem::path path) { State().dataPath = std::move(path); }
const std::string& Application::Language() { return State().language; }
void Application::SetLanguage(std::string language) { State().language = std::move(language); }

void Application::OpenURL(const std::string& url) {
    State().urls.push_back(url);
    Log::Info("Open URL: " + url);
}

const std::vector<std::string>& Application::OpenedUrls() { return State().urls; }

void Application::Quit() {
    auto& s = State();
    if (s.quitRequested) return;
    // Set before the signal, so a listener that calls Quit again returns at once.
    s.quitRequested = true;
    s.quitting();
}

bool Application::IsQuitRequested() { return State().quitRequested; }
Signal<>& Application::Quitting() { return State().quitting; }

// Repeated values are ignored: from the start, true, true, false raises the signal twice.
void Application::NotifyPause(bool paused) {
    auto& s = State();
    if (s.paused == paused) return;
    s.paused = paused;
    s.pauseChanged(paused);
}

Signal<bool>& Application::PauseChanged() { return State().pauseChanged; }
bool Application::IsPaused() { return State().paused; }
int Application::TargetFrameRate() { return State().targetFrameRate; }
void Application::SetTargetFrameRate(int fps) { State().targetFrameRate = fps; }

}  // namespace engine
