#include "diagnostics/log_client/LogServiceWebRequester.h"

#include <httplib.h>

#include <chrono>
#include <stdexcept>

namespace Diagnostics {

std::string UrlForDisplay(const std::string& url) {
    const auto authority = url.find("://");
    const std::size_t hostStart = authority == std::string::npos ? 0 : authority + 3;
    const auto authorityEnd = url.find_first_of("/?#", hostStart);
    const auto at = url.rfind('@', authorityEnd == std::string::npos ? std::string::npos : authorityEnd - 1);
    if (at == std::string::npos || at < hostStart) return url;
    return url.substr(0, hostStart) + "***@" + url.substr(at + 1);
}

SplitUrl SplitHttpUrl(const std::string& url) {
    std::size_t schemeEnd = std::string::npos;
    if (url.rfind("http://", 0) == 0)
        schemeEnd = 7;
    else if (url.rfind("https://", 0) == 0)
        schemeEnd = 8;
    if (schemeEnd == std::string::npos)
        throw std::invalid_argument("Log service: address \"" + UrlForDisplay(url) +
                                    "\" is not an http:// or https:// address");
    const auto pathStart = url.find('/', schemeEnd);
    SplitUrl split;
    split.Origin = url.substr(0, pathStart);
    split.Path = pathStart == std::string::npos ? "/" : url.substr(pathStart);
    if (split.Origin.size() == schemeEnd)
        throw std::invalid_argument("Log service: address \"" + UrlForDisplay(url) + "\" has no host");
    return split;
}

HttpLogServiceWebRequester::HttpLogServiceWebRequester(HttpLogServiceWebRequesterSettings settings)
    : settings_(settings) {}

LogWebResponse HttpLogServiceWebRequester::Send(const LogWebRequest& request, const CancellationToken& cancellation) {
    LogWebResponse response;
    SplitUrl url;
    try {
        url = SplitHttpUrl(request.Url);
    } catch (const std::invalid_argument& e) {
        response.Error = e.what();
        return response;
    }

    if (request.Method != "GET" && request.Method != "PUT" && request.Method != "POST") {
        response.Error = "unsupported method " + request.Method;
        return response;
    }

    auto client = std::make_shared<httplib::Client>(url.Origin);
    if (!client->is_valid()) {
        response.Error = "cannot open a client for " + UrlForDisplay(url.Origin);
        return response;
    }
    client->set_connection_timeout(std::chrono::milliseconds(settings_.ConnectTimeoutMs));
    client->set_read_timeout(std::chrono::milliseconds(settings_.ReadTimeoutMs));
    client->set_write_timeout(std::chrono::milliseconds(settings_.WriteTimeoutMs));
    client->set_keep_alive(false);
    client->set_follow_location(false);
    client->set_url_encode(false);  // the path is already percent-encoded

    // A cancellation shuts the socket of the request in flight, so dispose does not wait out a time-out.
    const auto callbackId = cancellation.Register([client] { client->stop(); });
    if (callbackId == 0) {
        response.Error = "cancelled";
        return response;
    }

    const httplib::Headers headers{{"Accept", "application/json"}};
    const std::string contentType = "application/json";
    auto result = [&] {
        if (request.Method == "GET") return client->Get(url.Path, headers);
        if (request.Method == "PUT") return client->Put(url.Path, headers, request.Body, contentType);
        return client->Post(url.Path, headers, request.Body, contentType);
    }();
    cancellation.Unregister(callbackId);

    if (result) {
        response.Status = result->status;
        response.Body = result->body;
    } else {
        response.Error =
            cancellation.IsCancellationRequested() ? std::string("cancelled") : httplib::to_string(result.error());
    }
    return response;
}

}  // namespace Diagnostics
