#pragma once
// Attaching a remote error-log client to a run (`wingline --log-service URL`): off unless asked for.
//
// The settings are configuration (a data asset read with `LogServiceSettingsFromJson`); the service address
// comes from the caller. The report's settings snapshot is the stored progress record, handed over from the main
// thread at the end of a frame of the runtime that was current when the client was attached.
#include <memory>
#include <nlohmann/json_fwd.hpp>
#include <string>

#include "diagnostics/log_client/LogServiceClientCore.h"
#include "diagnostics/log_client/LogServiceWebRequester.h"
#include "diagnostics/log_file/MainThreadRecordSource.h"
#include "engine/base/Signal.h"

namespace Diagnostics {

struct LogServiceSettings {
    /// Identifier of the service's store for this game (required).
    std::string DbId;
    /// Empty: this machine's host name.
    std::string DeviceId;
    /// Empty texts are described from this machine.
    LogServiceClientDeviceOptions DeviceOptions;
    bool CaptureStackTrace = true;
    LogTypeFlags CaptureLogTypes =
        LogTypeFlags::Error | LogTypeFlags::Assert | LogTypeFlags::Log | LogTypeFlags::Exception;
    LogTypeFlags StartSendLogTypes = LogTypeFlags::Error | LogTypeFlags::Assert | LogTypeFlags::Exception;
    int MaxRequestAttempts = 5;
    int RequestRetryDelayMs = 1000;
    bool DebugMode = false;
    HttpLogServiceWebRequesterSettings Http;
    /// How long a report waits for the main thread to hand over the stored settings, milliseconds.
    int SettingsSnapshotWaitMs = 2000;
};

/// Reads settings from JSON: members "DbId", "DeviceId", "Device" {"Model", "Name", "OperatingSystem",
/// "OperatingSystemFamily", "ProcessorType"}, "CaptureStackTrace", "CaptureLogTypes", "StartSendLogTypes",
/// "MaxRequestAttempts", "RequestRetryDelayMs", "DebugMode", "ConnectTimeoutMs", "ReadTimeoutMs",
/// "WriteTimeoutMs", "SettingsSnapshotWaitMs"; missing ones keep their defaults. Throws std::invalid_argument
/// naming an unknown member or a member of the wrong kind.
LogServiceSettings LogServiceSettingsFromJson(const nlohmann::json& json);

/// Model, host name, operating system and processor of this machine ("Unknown" where none can be read).
LogServiceClientDeviceOptions DescribeThisDevice();

/// A client attached to the run. Disposed by `Dispose`, by the destructor, or when the application quits.
/// Main thread only.
class LogServiceAttachment {
public:
    LogServiceAttachment(std::shared_ptr<LogServiceClientCore> client,
                         std::shared_ptr<MainThreadRecordSource> settingsSource);
    ~LogServiceAttachment();
    LogServiceAttachment(const LogServiceAttachment&) = delete;
    LogServiceAttachment& operator=(const LogServiceAttachment&) = delete;

    void Dispose();
    bool IsDisposed() const { return client_->IsDisposed(); }
    /// Hands the stored settings to a report that waits for them. Runs by itself at the end of each frame of the
    /// runtime that was current at attach time; call it from the main loop when attaching before the runtime.
    void ServeSettings() { settingsSource_->Serve(); }
    const LogServiceClientCore& Client() const { return *client_; }

private:
    std::shared_ptr<LogServiceClientCore> client_;
    std::shared_ptr<MainThreadRecordSource> settingsSource_;
    engine::Signal<>::Id quitting_ = 0;
    bool hooked_ = false;
};

/// Creates the client for `serviceAddress` and starts capturing. Throws std::invalid_argument for an unusable
/// address, store or device identifier.
std::unique_ptr<LogServiceAttachment> AttachLogService(const std::string& serviceAddress, LogServiceSettings settings);

}  // namespace Diagnostics
