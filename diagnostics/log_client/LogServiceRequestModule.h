#pragma once
// The requests of the log service protocol (HTTP/1.1, JSON bodies), with retries.
//
// Base address: ServiceAddress + UrlDelimiter + DbId. Every identifier in an address is checked (non-empty, at
// most 128 characters, the device identifier at most `DeviceIdMaxLength`) and percent-encoded.
//   PutDevice:  PUT  {base}/devices/{DeviceId}         body: the device description
//   GetSession: POST {base}/devices/{DeviceId}/sessions answer: {"SessionId": "..."}
//   PostReport: POST {base}/sessions/{SessionId}/reports body: {"UserSettings": <snapshot text or null>}
//                                                       answer: {"ReportId": "..."}
//   PostEvents: POST {base}/reports/{ReportId}/events   body: an array of events
// An attempt without an answer or with a 5xx answer is repeated up to `MaxRequestAttempts` times,
// `RequestRetryDelayMs` apart; the delay ends early on cancellation. 404 is `NotFound`; any other answer outside
// 2xx throws `LogServiceRequestError`. Runs on the client's worker thread only.
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "diagnostics/log_client/Cancellation.h"
#include "diagnostics/log_client/IUserSettingsProvider.h"
#include "diagnostics/log_client/LogMappers.h"
#include "diagnostics/log_client/LogServiceClientOptions.h"
#include "diagnostics/log_client/LogServiceWebRequester.h"
#include "diagnostics/log_client/LogWireEntities.h"

namespace Diagnostics {

/// A request that failed for good (attempts used up, an unexpected status, an unreadable answer).
class LogServiceRequestError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

enum class LogServiceAnswer { Ok, NotFound };

class ILogServiceRequestModule {
public:
    using EventBatch = std::vector<std::unique_ptr<LogEventEntity>>;

    virtual ~ILogServiceRequestModule() = default;
    virtual LogServiceAnswer PutDevice(const CancellationToken& cancellation) = 0;
    /// On `Ok`, `sessionId` is the new session.
    virtual LogServiceAnswer GetSession(std::string& sessionId, const CancellationToken& cancellation) = 0;
    /// On `Ok`, `reportId` is the new report.
    virtual LogServiceAnswer PostReport(const std::string& sessionId, std::string& reportId,
                                        const CancellationToken& cancellation) = 0;
    virtual LogServiceAnswer PostEvents(const std::string& reportId, const EventBatch& events,
                                        const CancellationToken& cancellation) = 0;
};

class LogServiceRequestModule final : public ILogServiceRequestModule {
public:
    /// Throws std::invalid_argument when the address, store identifier or device identifier is unusable.
    LogServiceRequestModule(
        std::shared_ptr<const LogServiceClientOptions> options,
        std::shared_ptr<const LogServiceClientDeviceOptionsToLogDeviceInfoEntityMapper> deviceMapper,
        std::shared_ptr<IUserSettingsProvider> userSettingsProvider,
        std::shared_ptr<ILogServiceWebRequester> webRequester);

    LogServiceAnswer PutDevice(const CancellationToken& cancellation) override;
    LogServiceAnswer GetSession(std::string& sessionId, const CancellationToken& cancellation) override;
    LogServiceAnswer PostReport(const std::string& sessionId, std::string& reportId,
                                const CancellationToken& cancellation) override;
    LogServiceAnswer PostEvents(const std::string& reportId, const EventBatch& events,
                                const CancellationToken& cancellation) override;

    /// ServiceAddress + UrlDelimiter + the encoded DbId.
    const std::string& BaseAddress() const { return base_; }

private:
    std::string Join(std::initializer_list<std::string_view> parts) const;
    LogWebResponse Send(const char* what, LogWebRequest request, const CancellationToken& cancellation);
    /// Ok for 2xx, NotFound for 404; throws for anything else.
    LogServiceAnswer Judge(const char* what, const LogWebRequest& request, const LogWebResponse& response) const;
    std::string ReadIdentifier(const char* what, const LogWebResponse& response, const char* member) const;

    std::shared_ptr<const LogServiceClientOptions> options_;
    std::shared_ptr<const LogServiceClientDeviceOptionsToLogDeviceInfoEntityMapper> deviceMapper_;
    std::shared_ptr<IUserSettingsProvider> userSettingsProvider_;
    std::shared_ptr<ILogServiceWebRequester> webRequester_;
    LogDeviceInfoEntity device_;
    std::string base_;
    std::string deviceSegment_;
};

}  // namespace Diagnostics
