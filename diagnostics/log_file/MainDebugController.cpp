/*
 * Filters log messages by type, formats them and appends them to one text file. Awake of the
 * registered instance puts the file's path into static state, which the static SaveMsg reads for
 * each message, so saving before that point throws. One mutex covers both the path and the whole
 * append, which keeps messages from different threads from interleaving. The file is opened and
 * closed again for each message.
 */
#include "diagnostics/log_file/MainDebugController.h"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <fstream>
#include <mutex>
#include <stdexcept>

#include "engine/base/StaticState.h"
#include "engine/platform/Application.h"
#include "engine/platform/Log.h"
#include "engine/scene/FieldCodec.h"

namespace Diagnostics {
namespace {

struct FileState {
    std::mutex lock;
    std::string loggerName;
};

FileState& State() {
    static FileState state;
    return state;
}

// When this reset runs, the path becomes empty and SaveMsg throws until another registered
// controller wakes.
engine::StaticReset reset{[] {
    auto& s = State();
    std::lock_guard lock(s.lock);
    s.loggerName.clear();
}};

}  // namespace

std::string MainDebugController::LoggerName() {
    auto& s = State();
    std::lock_guard lock(s.lock);
    return s.loggerName;
}

void MainDebugController::Awake() {
    Singleton::Awake();
    if (!IsRegisteredInstance()) return;  // a duplicate removes itself and leaves the path alone
    const auto path = (engine::Application::DataPath() / kFileName).string();
    auto& s = State();
    std::lock_guard lock(s.lock);
    s.loggerName = path;
}

void MainDebugController::OnEnable() { engine::Log::Info("New Session started"); }

void MainDebugController::HandleLog(std::string_view logString, std::string_view stackTrace, LogType type) {
    // With an empty enabledTypes list no type matches, so nothing is written.
    if (std::find(enabledTypes.begin(), enabledTypes.end(), type) == enabledTypes.end()) return;
    const DebugData data{std::string(logString), std::string(stackTrace), type};
    SaveMsg(FormatMsg(data));
}

std::string MainDebugController::FormatMsg(const DebugData& debugData) const {
    if (!handleStackTree) return debugData.ToString();
    return debugData.ToString() + "[StackTrace:]\n" + debugData.StackTrace + "\n";
}

void MainDebugController::SaveMsg(std::string_view msg) {
    auto& s = State();
    std::lock_guard lock(s.lock);
    // The path is read directly, because LoggerName() would lock the same non-recursive mutex
    // again.
    if (s.loggerName.empty()) throw std::runtime_error("MainDebugController: the log file path is not set");
    std::ofstream file(s.loggerName, std::ios::binary | std::ios::app);
    if (!file) throw std::runtime_error("Cannot open " + s.loggerName + ": " + std::strerror(errno));
    file.write(msg.data(), static_cast<std::streamsize>(msg.size()));
    // Flushing brings buffered write errors out before the check below; the stream's destructor
    // would swallow them.
    file.flush();
    if (!file) throw std::runtime_error("Cannot write " + s.loggerName + ": " + std::strerror(errno));
}

}  // namespace Diagnostics

WL_DEFINE_FIELDS(Diagnostics::MainDebugController, Core::Singleton<MainDebugController>, handleStackTree, enabledTypes)
