/*
 * Handlers run on the HTTP library's threads while tests call in from their own, so one mutex
 * guards the recorded data and the switches, and a condition variable wakes held handlers. A
 * request is recorded first, then held, answered with a forced status, or routed by method and
 * target. The routes build on each other: a session needs a known device, a report a known
 * session, and events a known report; otherwise the answer is 404.
 */
#pragma once
// A log service on 127.0.0.1 for the client's tests: a real HTTP server (cpp-httplib) on a free port that keeps
// devices, sessions, reports and the received events as data, and can be told to fail, stall or stay silent.
#include <httplib.h>

#include <chrono>
#include <condition_variable>
#include <deque>
#include <functional>
#include <map>
#include <mutex>
#include <nlohmann/json.hpp>
#include <optional>
#include <regex>
#include <set>
#include <string>
#include <thread>
#include <vector>

namespace diagnostics_test {

struct RecordedRequest {
    std::string method;
    std::string target;  // as sent, still percent-encoded
    std::string path;    // decoded
    std::string body;
    std::string contentType;
};

// One element of a posted events array, paired with the report id taken from the request's URL.
struct ReceivedEvent {
    std::string report;
    nlohmann::json event;
};

class TestLogServer {
public:
    /// Answer the next requests with these statuses (and an empty JSON body) instead of serving them.
    void FailNext(std::vector<int> statuses) {
        std::lock_guard lock(mutex_);
        // New statuses queue behind unused ones, and each is spent on one request, whatever its
        // route.
        for (int s : statuses) forced_.push_back(s);
    }
    /// Hold every request without answering (until released or the server stops).
    void SetSilent(bool silent) {
        std::lock_guard lock(mutex_);
        silent_ = silent;
        changed_.notify_all();
    }
    /// Wait this long before answering each events request.
    void SetEventsDelay(std::chrono::milliseconds delay) {
        std::lock_guard lock(mutex_);
        eventsDelay_ = delay;
    }
    /// Hold every events request unanswered until released (or the server stops).
    void HoldEvents(bool hold) {
        std::lock_guard lock(mutex_);
        holdEvents_ = hold;
        changed_.notify_all();
    }
    // Reports for an old session then get 404, so a client has to open a new one. Devices and
    // report ids stay, so events for existing reports are still accepted, and lastId_ runs on, so
    // new ids do not repeat old ones.
    void ForgetSessions() {
        std::lock_guard lock(mutex_);
        sessions_.clear();
    }
    // Makes a device known without a PUT request. Serve compares ids as they stand in the URL, so
    // an id with reserved characters must be given here in its encoded form.
    void AddDevice(const std::string& id) {
        std::lock_guard lock(mutex_);
        devices_[id] = nlohmann::json::object();
    }

    // Routes are set and the port is bound before the thread starts, so port_ is fixed from then
    // on and can be read without the lock. The loop then waits about a second at most, 500 times 2
    // ms, for the server to run. A failed start does not throw; Running() reports it.
    TestLogServer() {
        auto handler = [this](const httplib::Request& req, httplib::Response& res) { Handle(req, res); };
        server_.Get(".*", handler);
        server_.Put(".*", handler);
        server_.Post(".*", handler);
        port_ = server_.bind_to_any_port("127.0.0.1");
        thread_ = std::thread([this] { server_.listen_after_bind(); });
        for (int i = 0; i < 500 && !server_.is_running(); ++i)
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    // Held handlers must be woken before the join, because the listening thread ends only after
    // its workers have finished. The inner block releases the mutex first; keeping it during the
    // join would block the very handlers being waited for.
    ~TestLogServer() {
        {
            std::lock_guard lock(mutex_);
            stopping_ = true;
            changed_.notify_all();
        }
        server_.stop();
        thread_.join();
    }

    int Port() const { return port_; }
    bool Running() const { return port_ > 0 && server_.is_running(); }
    // The default path is the prefix that the patterns in Serve expect.
    std::string Address(const std::string& path = "/log") const {
        return "http://127.0.0.1:" + std::to_string(port_) + path;
    }

    // Returns a copy made under the lock, so a test can walk through it while handlers add more.
    // Events, Devices and Reports do the same.
    std::vector<RecordedRequest> Requests() const {
        std::lock_guard lock(mutex_);
        return requests_;
    }
    std::size_t RequestCount() const {
        std::lock_guard lock(mutex_);
        return requests_.size();
    }
    std::vector<ReceivedEvent> Events() const {
        std::lock_guard lock(mutex_);
        return events_;
    }
    std::map<std::string, nlohmann::json> Devices() const {
        std::lock_guard lock(mutex_);
        return devices_;
    }
    std::vector<nlohmann::json> Reports() const {
        std::lock_guard lock(mutex_);
        return reports_;
    }

    /// Waits (bounded) until `done` holds for the server's data.
    bool WaitFor(const std::function<bool()>& done, std::chrono::milliseconds timeout = std::chrono::seconds(10)) {
        // The mutex is not taken here, so done can call the getters, which lock it themselves. The
        // last check after the loop catches a change that came during the final sleep.
        const auto until = std::chrono::steady_clock::now() + timeout;
        while (std::chrono::steady_clock::now() < until) {
            if (done()) return true;
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
        }
        return done();
    }

private:
    // Recording comes first, so held and failed requests count too. Silence is checked before the
    // forced statuses, so a silent request does not use one up.
    void Handle(const httplib::Request& req, httplib::Response& res) {
        std::unique_lock lock(mutex_);
        requests_.push_back({req.method, req.target, req.path, req.body, req.get_header_value("Content-Type")});
        if (silent_) {
            // Waiting gives up the mutex, so other requests are still recorded. Release, shutdown
            // and the five second limit all end in 503; a held request is not served afterwards.
            changed_.wait_for(lock, std::chrono::seconds(5), [this] { return !silent_ || stopping_; });
            res.status = 503;
            return;
        }
        if (!forced_.empty()) {
            res.status = forced_.front();
            forced_.pop_front();
            res.set_content("{}", "application/json");
            return;
        }
        Serve(req, res, lock);
    }

    // Runs with the mutex held. Patterns are matched against the target as sent, not the decoded
    // path, so an encoded slash stays inside its segment: /log/db/devices/a%2Fb names the device
    // a%2Fb.
    void Serve(const httplib::Request& req, httplib::Response& res, std::unique_lock<std::mutex>& lock) {
        static const std::regex device(R"(^/log/([^/]+)/devices/([^/]+)$)");
        static const std::regex sessions(R"(^/log/([^/]+)/devices/([^/]+)/sessions$)");
        static const std::regex reports(R"(^/log/([^/]+)/sessions/([^/]+)/reports$)");
        static const std::regex events(R"(^/log/([^/]+)/reports/([^/]+)/events$)");
        std::smatch m;
        // The match results point into this string, so it has to live as long as m, which is still
        // read after the waits below.
        const std::string target = req.target;
        auto reply = [&res](int status, nlohmann::json body) {
            res.status = status;
            res.set_content(body.dump(), "application/json");
        };
        if (req.method == "PUT" && std::regex_match(target, m, device)) {
            // With exceptions turned off, a body that is not JSON is stored as a discarded value,
            // and the device counts as known all the same.
            devices_[m[2]] = nlohmann::json::parse(req.body, nullptr, false);
            reply(200, nlohmann::json::object());
        } else if (req.method == "POST" && std::regex_match(target, m, sessions)) {
            if (!devices_.contains(m[2])) return reply(404, {{"error", "unknown device"}});
            // Sessions and reports share one counter, so a first session s1 is followed by a
            // report r2.
            const auto id = "s" + std::to_string(++lastId_);
            sessions_.insert(id);
            reply(201, {{"SessionId", id}});
        } else if (req.method == "POST" && std::regex_match(target, m, reports)) {
            if (!sessions_.contains(m[2])) return reply(404, {{"error", "unknown session"}});
            const auto id = "r" + std::to_string(++lastId_);
            reportIds_.insert(id);
            reports_.push_back(nlohmann::json::parse(req.body, nullptr, false));
            reply(201, {{"ReportId", id}});
        } else if (req.method == "POST" && std::regex_match(target, m, events)) {
            if (!reportIds_.contains(m[2])) return reply(404, {{"error", "unknown report"}});
            // The hold comes after the report check, so an unknown report gets its 404 at once
            // even while events are held.
            changed_.wait(lock, [this] { return !holdEvents_ || stopping_; });
            if (eventsDelay_.count() > 0) {
                // The delay is copied and the mutex released for the sleep, so other requests and
                // the getters go on. The lock is taken again before events_ is touched.
                const auto delay = eventsDelay_;
                lock.unlock();
                std::this_thread::sleep_for(delay);
                lock.lock();
            }
            const auto body = nlohmann::json::parse(req.body, nullptr, false);
            if (!body.is_array()) return reply(400, {{"error", "not an array"}});
            // Events are added after any hold or delay, so Events() does not show them while their
            // request is still waiting. They keep the order of the array.
            for (const auto& e : body) events_.push_back({m[2], e});
            reply(200, nlohmann::json::object());
        } else {
            reply(400, {{"error", "unknown request"}});
        }
    }

    httplib::Server server_;
    std::thread thread_;
    int port_ = -1;

    // Mutable, so that the const getters can lock it.
    mutable std::mutex mutex_;
    std::condition_variable changed_;
    bool silent_ = false;
    bool holdEvents_ = false;
    bool stopping_ = false;
    std::deque<int> forced_;
    std::chrono::milliseconds eventsDelay_{0};
    std::vector<RecordedRequest> requests_;
    std::map<std::string, nlohmann::json> devices_;
    std::set<std::string> sessions_, reportIds_;
    std::vector<nlohmann::json> reports_;
    std::vector<ReceivedEvent> events_;
    int lastId_ = 0;
};

}  // namespace diagnostics_test
