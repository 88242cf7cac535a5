#pragma once
// The log-file writer: formats log messages and appends them to "MainDebugger.txt" in the data folder.
//
// Nothing attaches it to the engine's log: a developer hands `HandleLog` to a log notification when the file is
// wanted. File errors reach the caller of `HandleLog` / `SaveMsg`. Appends from several threads are serialised.
#include <string>
#include <string_view>
#include <vector>

#include "diagnostics/log_client/LogType.h"
#include "diagnostics/log_file/DebugData.h"
#include "engine/scene/Reflection.h"
#include "foundation/core/Singleton.h"

namespace Diagnostics {

class MainDebugController : public Core::Singleton<MainDebugController> {
public:
    /// The file name inside the data folder.
    static constexpr const char* kFileName = "MainDebugger.txt";

    /// Designer-set: also write each message's stack trace.
    bool handleStackTree = false;
    /// Designer-set: the types that are written; any other type is ignored.
    std::vector<LogType> enabledTypes;

    /// Full path of the log file; empty until a controller was created.
    static std::string LoggerName();

    /// Appends the message when its type is enabled.
    void HandleLog(std::string_view logString, std::string_view stackTrace, LogType type);
    /// The engine log event's signature.
    void HandleEngineLog(const std::string& logString, const std::string& stackTrace, engine::LogType type) {
        HandleLog(logString, stackTrace, FromEngineLogType(type));
    }

    /// `debugData.ToString()`, followed by "[StackTrace:]\n{stack trace}\n" when `handleStackTree` is set.
    std::string FormatMsg(const DebugData& debugData) const;

    /// Appends `msg` as UTF-8 to the file at `LoggerName()`, creating it when missing. Throws std::runtime_error
    /// when no controller set the path or the file cannot be written.
    static void SaveMsg(std::string_view msg);

    WL_FIELDS(MainDebugController)

protected:
    void Awake() override;
    void OnEnable() override;
};

}  // namespace Diagnostics
