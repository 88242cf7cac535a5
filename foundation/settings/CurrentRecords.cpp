/*
 * Keeps the installed progress and volume handles in one function-local pair that the getters and
 * setters share, so a set is seen by the next get.
 */
#include "foundation/settings/CurrentRecords.h"

#include <stdexcept>

#include "engine/base/StaticState.h"
#include "foundation/settings/AudioSettings.h"
#include "foundation/settings/GameSettings.h"

namespace Settings {
namespace {
struct Records {
    std::shared_ptr<Game::GameSettings> progress;
    std::shared_ptr<Settings::AudioSettings> volume;
};
// The pair is built on the first call, so use during static start-up does not depend on the order
// of initialisers.
Records& State() {
    static Records records;
    return records;
}
// The reset drops both handles; a record survives it while someone else still holds a shared
// handle.
engine::StaticReset reset{[] { State() = Records{}; }};
}  // namespace

const std::shared_ptr<Game::GameSettings>& CurrentRecords::Progress() { return State().progress; }
void CurrentRecords::SetProgress(std::shared_ptr<Game::GameSettings> record) { State().progress = std::move(record); }
const std::shared_ptr<Settings::AudioSettings>& CurrentRecords::Volume() { return State().volume; }
void CurrentRecords::ThrowNoProgress() { throw std::logic_error("No progress record is installed"); }
void CurrentRecords::SetVolume(std::shared_ptr<Settings::AudioSettings> record) { State().volume = std::move(record); }

}  // namespace Settings
