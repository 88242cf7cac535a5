/*
 * Turns each step of the log service protocol into an HTTP request and its answer into Ok,
 * NotFound or an exception. The constructor checks and prepares what stays the same: the base
 * address, the encoded device segment and the shortened device texts. The request methods then
 * share one path, in which Join builds the address, Send repeats failed attempts and Judge sorts
 * the final status; where the service assigns an identifier, ReadIdentifier extracts it. Session
 * and report identifiers are not stored here but travel through the parameters.
 */
#include "diagnostics/log_client/LogServiceRequestModule.h"

#include <algorithm>
#include <chrono>
#include <nlohmann/json.hpp>

#include "diagnostics/log_client/UrlText.h"
#include "diagnostics/log_client/Utf16Text.h"

namespace Diagnostics {
namespace {

constexpr std::size_t kIdentifierMaxLength = 128;
// Bounds how much of an answer is quoted in an error, so a long error page does not end up whole
// in the message.
constexpr std::size_t kQuotedAnswerLength = 200;

// A negative limit turns cutting off. It is tested before the cast, because -1 as a size_t would
// be a huge number. With a limit of 50, a text of 60 ASCII characters keeps its first 50.
std::string Cut(const std::string& text, int maxLength) {
    if (maxLength < 0) return text;
    return std::string(CutUtf16(text, static_cast<std::size_t>(maxLength)));
}

// Names a request in error texts by method and address; the body is left out.
std::string Describe(const LogWebRequest& request) { return request.Method + " " + request.Url; }

}  // namespace

LogServiceRequestModule::LogServiceRequestModule(
    std::shared_ptr<const LogServiceClientOptions> options,
    std::shared_ptr<const LogServiceClientDeviceOptionsToLogDeviceInfoEntityMapper> deviceMapper,
    std::shared_ptr<IUserSettingsProvider> userSettingsProvider, std::shared_ptr<ILogServiceWebRequester> webRequester)
    : options_(std::move(options)),
      deviceMapper_(std::move(deviceMapper)),
      userSettingsProvider_(std::move(userSettingsProvider)),
      webRequester_(std::move(webRequester)) {
    // Fails at construction instead of in the middle of the first pass on the worker.
    if (!webRequester_) throw std::invalid_argument("Log service: no web requester");
    SplitHttpUrl(options_->ServiceAddress);  // throws for an unusable address
    const auto& delimiter = options_->UrlDelimiter;
    std::string address = options_->ServiceAddress;
    if (!delimiter.empty() && address.size() >= delimiter.size() &&
        address.compare(address.size() - delimiter.size(), delimiter.size(), delimiter) == 0)
        address.resize(address.size() - delimiter.size());
    base_ = address + delimiter + UrlIdentifier("DbId", options_->DbId, kIdentifierMaxLength);
    const int deviceMax = options_->ValidationOptions.DeviceIdMaxLength;
    // Checked and encoded once, then reused in the device addresses. A negative limit falls back
    // to 128 here, while for the other device texts it means no limit.
    deviceSegment_ = UrlIdentifier("DeviceId", options_->DeviceId,
                                   deviceMax < 0 ? kIdentifierMaxLength : static_cast<std::size_t>(deviceMax));

    // The service refuses longer device texts, so they are cut (never split inside a character).
    deviceMapper_->Copy(options_->DeviceOptions, device_);
    const auto& limits = options_->ValidationOptions;
    device_.Model = Cut(device_.Model, limits.DeviceModelMaxLength);
    device_.Name = Cut(device_.Name, limits.DeviceNameMaxLength);
    device_.OperatingSystem = Cut(device_.OperatingSystem, limits.DeviceOperatingSystemMaxLength);
    device_.OperatingSystemFamily = Cut(device_.OperatingSystemFamily, limits.DeviceOperatingSystemFamilyMaxLength);
    device_.ProcessorType = Cut(device_.ProcessorType, limits.DeviceProcessorTypeMaxLength);
}

std::string LogServiceRequestModule::Join(std::initializer_list<std::string_view> parts) const {
    std::string url = base_;
    for (const auto part : parts) {
        url += options_->UrlDelimiter;
        url += part;
    }
    return url;
}

LogWebResponse LogServiceRequestModule::Send(const char* what, LogWebRequest request,
                                             const CancellationToken& cancellation) {
    // A setting of zero or less still gives one attempt, and a negative delay counts as none.
    const int attempts = std::max(1, options_->MaxRequestAttempts);
    const auto delay = std::chrono::milliseconds(std::max(0, options_->RequestRetryDelayMs));
    std::string lastFailure;
    for (int attempt = 1; attempt <= attempts; ++attempt) {
        cancellation.ThrowIfCancellationRequested();
        auto response = webRequester_->Send(request, cancellation);
        // Checked again after the call, so a request cut short by cancellation ends as a
        // cancellation and is not counted as a failed attempt.
        cancellation.ThrowIfCancellationRequested();
        // Status 0 stands for no answer at all. Anything else below 500 is final, 404 and 400
        // included, because it is left to Judge and not repeated.
        if (response.Status != 0 && response.Status < 500) return response;
        lastFailure =
            response.Status == 0 ? "no answer (" + response.Error + ")" : "answered " + std::to_string(response.Status);
        // There is no wait after the last attempt: with 5 attempts and 1000 ms the delays add up
        // to at most 4 seconds. WaitFor returning false means the wait was cancelled.
        if (attempt < attempts && !cancellation.WaitFor(delay)) throw OperationCanceledError();
    }
    // Reports the last failure only; earlier attempts may have failed differently.
    throw LogServiceRequestError(std::string(what) + ": " + Describe(request) + " failed after " +
                                 std::to_string(attempts) + " attempts: " + lastFailure);
}

// Send has already held back status 0 and 5xx, so what throws here is an answer such as 301 or
// 400, which is not retried.
LogServiceAnswer LogServiceRequestModule::Judge(const char* what, const LogWebRequest& request,
                                                const LogWebResponse& response) const {
    if (response.Status >= 200 && response.Status < 300) return LogServiceAnswer::Ok;
    if (response.Status == 404) return LogServiceAnswer::NotFound;
    throw LogServiceRequestError(std::string(what) + ": " + Describe(request) + " answered " +
                                 std::to_string(response.Status) + ": " +
                                 std::string(CutUtf16(response.Body, kQuotedAnswerLength)));
}

std::string LogServiceRequestModule::ReadIdentifier(const char* what, const LogWebResponse& response,
                                                    const char* member) const {
    // With exceptions switched off, unreadable text yields a discarded value. That is not an
    // object, so it takes the same error path as a wrong shape.
    const auto json = nlohmann::json::parse(response.Body, nullptr, false);
    // The order matters: looking up a missing key on a const json object is undefined, so contains
    // must come before the lookup.
    if (!json.is_object() || !json.contains(member) || !json[member].is_string())
        throw LogServiceRequestError(std::string(what) + ": the answer has no text member \"" + member +
                                     "\": " + std::string(CutUtf16(response.Body, kQuotedAnswerLength)));
    auto id = json[member].get<std::string>();
    // Called for its check alone. The plain identifier is returned, and PostReport or PostEvents
    // encodes it when building an address; returning the encoded form would encode it twice.
    UrlIdentifier(member, id, kIdentifierMaxLength);  // it goes into later addresses
    return id;
}

LogServiceAnswer LogServiceRequestModule::PutDevice(const CancellationToken& cancellation) {
    LogWebRequest request{"PUT", Join({"devices", deviceSegment_}), DumpCompact(ToJson(device_))};
    // Send takes its request by value, so this one stays intact for the error text in Judge.
    const auto response = Send("PutDevice", request, cancellation);
    return Judge("PutDevice", request, response);
}

LogServiceAnswer LogServiceRequestModule::GetSession(std::string& sessionId, const CancellationToken& cancellation) {
    LogWebRequest request{"POST", Join({"devices", deviceSegment_, "sessions"}), {}};
    const auto response = Send("GetSession", request, cancellation);
    const auto answer = Judge("GetSession", request, response);
    // The caller's value is replaced only after a usable answer; on NotFound or an exception it
    // keeps what it held.
    if (answer == LogServiceAnswer::Ok) sessionId = ReadIdentifier("GetSession", response, "SessionId");
    return answer;
}

LogServiceAnswer LogServiceRequestModule::PostReport(const std::string& sessionId, std::string& reportId,
                                                     const CancellationToken& cancellation) {
    cancellation.ThrowIfCancellationRequested();  // the snapshot may take a while
    // The member is written even without a provider, as an explicit null, so the body has the same
    // shape either way.
    nlohmann::ordered_json body = nlohmann::ordered_json::object();
    if (userSettingsProvider_)
        body["UserSettings"] = userSettingsProvider_->Get();
    else
        body["UserSettings"] = nullptr;
    LogWebRequest request{"POST", Join({"sessions", UrlIdentifier("SessionId", sessionId), "reports"}),
                          DumpCompact(body)};
    const auto response = Send("PostReport", request, cancellation);
    const auto answer = Judge("PostReport", request, response);
    if (answer == LogServiceAnswer::Ok) reportId = ReadIdentifier("PostReport", response, "ReportId");
    return answer;
}

LogServiceAnswer LogServiceRequestModule::PostEvents(const std::string& reportId, const EventBatch& events,
                                                     const CancellationToken& cancellation) {
    nlohmann::ordered_json body = nlohmann::ordered_json::array();
    // The entities are only read and stay owned by the caller's batch, whose pointers must not be
    // null. An empty batch would still be posted, as an empty array.
    for (const auto& event : events) body.push_back(ToJson(*event));
    LogWebRequest request{"POST", Join({"reports", UrlIdentifier("ReportId", reportId), "events"}), DumpCompact(body)};
    const auto response = Send("PostEvents", request, cancellation);
    return Judge("PostEvents", request, response);
}

}  // namespace Diagnostics
