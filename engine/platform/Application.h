#pragma once
// The application: data folder, interface language, opened links, quit and pause notifications.
#include <filesystem>
#include <string>
#include <vector>

#include "engine/base/Signal.h"

namespace engine {

class Application {
public:
    /// The data folder (default `$XDG_DATA_HOME/wingline`, else `~/.local/share/wingline`).
    static const std::filesystem::path& DataPath();
    static void SetDataPath(std::filesystem::path path);

    /// The interface language as an English name ("English", "Russian", ...). Default "English".
    static const std::string& Language();
    static void SetLanguage(std::string language);

    /// Records and logs the link; nothing is opened headless.
    static void OpenURL(const std::string& url);
    static const std::vector<std::string>& OpenedUrls();

    /// Asks the run to end: raises `Quitting` once, then the runtime stops after the current frame.
    static void Quit();
    static bool IsQuitRequested();
    /// Raised once when the application quits.
    static Signal<>& Quitting();

    /// The platform sends the application to the background (true) or back (false).
    static void NotifyPause(bool paused);
    static Signal<bool>& PauseChanged();
    static bool IsPaused();

    static int TargetFrameRate();
    static void SetTargetFrameRate(int fps);
};

}  // namespace engine
