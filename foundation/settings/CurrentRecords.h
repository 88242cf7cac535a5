#pragma once
// The progress and volume records in use. The settings manager owns them and installs them here whenever it
// loads, clears or rewrites them; records reach their siblings through it (a company checkpoint opens airplanes
// and registers a once-only event, the developer flag silences analytics, the booster activation reads the
// company progress). When nothing is installed those cross-record steps are skipped.
//
// Whoever keeps a sub-record past the current call keeps it through `Share`, which also keeps its whole
// progress record alive after the manager replaced it. Main thread only.
#include <memory>

namespace Settings {
class AudioSettings;
namespace Game {
class GameSettings;
}

class CurrentRecords {
public:
    /// The progress record in use, or nullptr.
    static const std::shared_ptr<Game::GameSettings>& Progress();
    static void SetProgress(std::shared_ptr<Game::GameSettings> record);

    /// The volume record in use, or nullptr.
    static const std::shared_ptr<Settings::AudioSettings>& Volume();
    static void SetVolume(std::shared_ptr<Settings::AudioSettings> record);

    /// A shared handle to `subRecord`, a part of the progress record in use, that keeps that whole record alive.
    /// Raises std::logic_error when no progress record is installed.
    template <typename T>
    static std::shared_ptr<T> Share(T& subRecord) {
        if (!Progress()) ThrowNoProgress();
        return std::shared_ptr<T>(Progress(), &subRecord);
    }

private:
    [[noreturn]] static void ThrowNoProgress();
};

}  // namespace Settings
