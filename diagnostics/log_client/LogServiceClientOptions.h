#pragma once
// The settings of one remote error-log client, shared by all of its parts.
//
// Sizes are counts of entries; times are milliseconds. The service address, store identifier and device
// identifier are configuration: nothing in code supplies them.
#include <memory>
#include <string>

#include "diagnostics/log_client/LogType.h"

namespace Diagnostics {

class ILogIdProvider;
class ILogServiceWebRequester;
class IUserSettingsProvider;

/// The description of this device sent with `PutDevice`.
struct LogServiceClientDeviceOptions {
    std::string Model;
    std::string Name;
    std::string OperatingSystem;
    std::string OperatingSystemFamily;
    std::string ProcessorType;
};

/// Maximum lengths in characters (UTF-16 code units; a character is never split). Longer device texts are cut; a
/// device identifier that is longer is refused.
struct LogServiceClientValidationOptions {
    int DeviceIdMaxLength = 128;
    int DeviceModelMaxLength = 50;
    int DeviceNameMaxLength = 50;
    int DeviceOperatingSystemMaxLength = 30;
    int DeviceOperatingSystemFamilyMaxLength = 30;
    int DeviceProcessorTypeMaxLength = 30;
};

struct LogServiceClientOptions {
    /// Base address of the log service, "http://host:port/path" or "https://...".
    std::string ServiceAddress;
    /// Identifier of the service's store for this application.
    std::string DbId;
    /// Identifier of this device.
    std::string DeviceId;
    LogServiceClientDeviceOptions DeviceOptions;
    /// Separator for joining address parts.
    std::string UrlDelimiter = "/";
    /// Gives an error's identity; none: `LogIdProvider`.
    std::shared_ptr<ILogIdProvider> LogIdProvider;
    /// Performs the requests; none: `HttpLogServiceWebRequester` with its default settings.
    std::shared_ptr<ILogServiceWebRequester> WebRequester;
    /// Gives the snapshot of the player's settings sent with each report; none: the report carries null.
    std::shared_ptr<IUserSettingsProvider> UserSettingsProvider;
    LogServiceClientValidationOptions ValidationOptions;

    /// Keep stack traces.
    bool CaptureStackTrace = true;
    /// Types that are buffered.
    LogTypeFlags CaptureLogTypes = LogTypeFlags::All;
    /// Types that start sending.
    LogTypeFlags StartSendLogTypes = LogTypeFlags::Error | LogTypeFlags::Assert | LogTypeFlags::Exception;
    /// Stack-trace lines kept.
    int StackTraceDeep = 10;
    /// Messages per `PostEvents` request (at least 1 is sent).
    int MaxLogsPerRequest = 50;
    /// Attempts per request (at least 1).
    int MaxRequestAttempts = 5;
    /// Delay between attempts, milliseconds.
    int RequestRetryDelayMs = 1000;
    int ReceiveBufferCapacity = 50;
    int SendBufferCapacity = 200;
    /// Recent error identities remembered.
    int ErrorCacheCapacity = 10;
    int ReceiveBufferPoolCapacity = 51;
    int SendBufferPoolStartCapacity = 50;
    int SendBufferPoolMaxCapacity = 80;
    int EventEntityPoolCapacity = 50;
    /// Write the run loop's progress to the log (never captured by this client).
    bool DebugMode = false;
};

}  // namespace Diagnostics
