#pragma once
// The transport of the log client: one HTTP request at a time, on the client's worker thread.
#include <memory>
#include <mutex>
#include <string>

#include "diagnostics/log_client/Cancellation.h"

namespace Diagnostics {

struct LogWebRequest {
    /// "GET", "PUT" or "POST".
    std::string Method;
    /// The whole address: "http://host:port/path".
    std::string Url;
    /// JSON text; empty: no body.
    std::string Body;
};

struct LogWebResponse {
    /// The HTTP status; 0 when no answer arrived (connection refused, time-out, cancelled).
    int Status = 0;
    std::string Body;
    /// Why no answer arrived (Status 0).
    std::string Error;
};

class ILogServiceWebRequester {
public:
    virtual ~ILogServiceWebRequester() = default;
    /// Sends the request and waits for its answer; a cancellation ends the wait early with Status 0. Never throws
    /// for a transport failure.
    virtual LogWebResponse Send(const LogWebRequest& request, const CancellationToken& cancellation) = 0;
};

/// Time-outs in milliseconds.
struct HttpLogServiceWebRequesterSettings {
    int ConnectTimeoutMs = 5000;
    int ReadTimeoutMs = 10000;
    int WriteTimeoutMs = 10000;
};

/// HTTP/1.1 through cpp-httplib: JSON bodies ("application/json"), no redirects, one connection per request.
class HttpLogServiceWebRequester final : public ILogServiceWebRequester {
public:
    explicit HttpLogServiceWebRequester(HttpLogServiceWebRequesterSettings settings = {});
    LogWebResponse Send(const LogWebRequest& request, const CancellationToken& cancellation) override;

    const HttpLogServiceWebRequesterSettings& Settings() const { return settings_; }

private:
    HttpLogServiceWebRequesterSettings settings_;
};

/// Splits "scheme://host[:port]/path" into "scheme://host[:port]" and "/path" ("/" when there is no path);
/// throws std::invalid_argument for anything but an http or https address.
struct SplitUrl {
    std::string Origin;
    std::string Path;
};
SplitUrl SplitHttpUrl(const std::string& url);

/// The address as errors show it: a user name and password written into it ("https://user:secret@host/") become
/// "***", so a credential never reaches the console or the log.
std::string UrlForDisplay(const std::string& url);

}  // namespace Diagnostics
