#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <functional>
#include <numeric>
#include <set>
#include <string>
#include <thread>

#include "diagnostics/log_client/IUserSettingsProvider.h"
#include "diagnostics/log_client/LogServiceClientCore.h"
#include "diagnostics/log_client/LogServiceWebRequester.h"
#include "engine/base/StaticState.h"
#include "engine/platform/Clock.h"
#include "tests/diagnostics/TestLogServer.h"
#include "tests/support/LogCapture.h"

namespace {
using namespace Diagnostics;
using namespace std::chrono_literals;
using diagnostics_test::TestLogServer;

constexpr std::int64_t kNow = 1700000000;

std::string BurstText(int thread, int i) { return "burst " + std::to_string(thread) + "-" + std::to_string(i); }

/// For each of `threads` threads, the numbers of its burst messages in the order they were delivered.
std::vector<std::vector<int>> DeliveredPerThread(const std::vector<diagnostics_test::ReceivedEvent>& events,
                                                 int threads) {
    std::vector<std::vector<int>> delivered(static_cast<std::size_t>(threads));
    for (const auto& e : events) {
        int t = 0, i = 0;
        if (std::sscanf(e.event["Message"].get<std::string>().c_str(), "burst %d-%d", &t, &i) == 2 && t >= 0 &&
            t < threads)
            delivered[static_cast<std::size_t>(t)].push_back(i);
    }
    return delivered;
}

class FixedSettings final : public IUserSettingsProvider {
public:
    std::string Get() override { return R"({"Money":5,"Name":"Ace"})"; }
};

class LogServiceClientTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::StaticState::ResetAll();
        log = std::make_unique<testing_support::LogCapture>();
        engine::Clock::SetSource([] { return std::chrono::system_clock::time_point(std::chrono::seconds(kNow)); });
        ASSERT_TRUE(server.Running());
        options.ServiceAddress = server.Address("/log");
        options.DbId = "wingline-test";
        options.DeviceId = "rig 1/α";
        options.DeviceOptions = {"Model-X", "Test Rig", "Linux 6.1", "Linux", "x86_64"};
        options.RequestRetryDelayMs = 10;
        options.UserSettingsProvider = std::make_shared<FixedSettings>();
        http.ConnectTimeoutMs = 1000;
        http.ReadTimeoutMs = 2000;
        http.WriteTimeoutMs = 1000;
    }
    void TearDown() override {
        client.reset();
        log.reset();
        engine::StaticState::ResetAll();
    }
    void Start() {
        if (!options.WebRequester) options.WebRequester = std::make_shared<HttpLogServiceWebRequester>(http);
        client = std::make_unique<LogServiceClientCore>(options);
    }
    /// Waits (bounded) until `passes` passes have finished and none runs.
    bool WaitPasses(std::uint64_t passes, std::chrono::milliseconds timeout = 10s) {
        return server.WaitFor([&] { return client->FinishedPasses() >= passes && !client->IsRunning(); }, timeout);
    }
    /// The events of each events request, in the order they were sent.
    std::vector<std::vector<nlohmann::json>> EventBatches() const {
        std::vector<std::vector<nlohmann::json>> batches;
        for (const auto& r : server.Requests())
            if (r.target.ends_with("/events")) {
                const auto body = nlohmann::json::parse(r.body);
                batches.emplace_back(body.begin(), body.end());
            }
        return batches;
    }
    std::vector<std::string> Calls() const {
        std::vector<std::string> calls;
        for (const auto& r : server.Requests()) calls.push_back(r.method + " " + r.target);
        return calls;
    }

    TestLogServer server;
    std::unique_ptr<testing_support::LogCapture> log;
    LogServiceClientOptions options;
    HttpLogServiceWebRequesterSettings http;
    std::unique_ptr<LogServiceClientCore> client;
    const std::string device = "/log/wingline-test/devices/rig%201%2F%CE%B1";
};

TEST_F(LogServiceClientTest, HappyPathSendsExactBodiesAndTheNextPassReusesTheSession) {
    server.AddDevice("rig%201%2F%CE%B1");
    Start();
    engine::Log::Info("plain");
    engine::Log::Warning("careful");
    EXPECT_EQ(server.RequestCount(), 0u);  // nothing is sent before an error
    engine::Log::Write(engine::LogType::Error, "It's \"quoted\" \\ back\tÜnïcødé ✈ 🛩", "at A\nat B");
    ASSERT_TRUE(WaitPasses(1));

    const auto requests = server.Requests();
    ASSERT_EQ(requests.size(), 3u);
    EXPECT_EQ(requests[0].method, "POST");
    EXPECT_EQ(requests[0].target, device + "/sessions");
    EXPECT_EQ(requests[0].body, "");
    EXPECT_EQ(requests[1].target, "/log/wingline-test/sessions/s1/reports");
    EXPECT_EQ(requests[1].body, R"({"UserSettings":"{\"Money\":5,\"Name\":\"Ace\"}"})");
    EXPECT_EQ(requests[1].contentType, "application/json");
    EXPECT_EQ(requests[2].target, "/log/wingline-test/reports/r2/events");
    EXPECT_EQ(requests[2].body,
              R"([{"Index":0,"Time":1700000000,"Type":3,"Message":"plain","StackTrace":""},)"
              R"({"Index":1,"Time":1700000000,"Type":2,"Message":"careful","StackTrace":""},)"
              R"({"Index":2,"Time":1700000000,"Type":0,"Message":"It''s \"quoted\" \\ back\tÜnïcødé ✈ 🛩",)"
              R"("StackTrace":"at A\nat B"}])");

    // The server stored the texts as the client formatted them: apostrophes doubled, nothing else changed.
    const auto events = server.Events();
    ASSERT_EQ(events.size(), 3u);
    EXPECT_EQ(events[2].event["Message"], "It''s \"quoted\" \\ back\tÜnïcødé ✈ 🛩");
    EXPECT_EQ(client->SendBufferCount(), 0);

    engine::Log::Exception("second", "at C");
    ASSERT_TRUE(WaitPasses(2));
    const auto calls = Calls();
    ASSERT_EQ(calls.size(), 5u);
    EXPECT_EQ(calls[3], "POST /log/wingline-test/sessions/s1/reports");
    EXPECT_EQ(calls[4], "POST /log/wingline-test/reports/r3/events");
    EXPECT_EQ(server.Requests()[4].body,
              R"([{"Index":0,"Time":1700000000,"Type":4,"Message":"second","StackTrace":"at C"}])");
}

TEST_F(LogServiceClientTest, UnknownDeviceIsDescribedFirst) {
    Start();
    engine::Log::Error("boom");
    ASSERT_TRUE(WaitPasses(1));
    EXPECT_EQ(Calls(),
              (std::vector<std::string>{"POST " + device + "/sessions", "PUT " + device, "POST " + device + "/sessions",
                                        "POST /log/wingline-test/sessions/s1/reports",
                                        "POST /log/wingline-test/reports/r2/events"}));
    EXPECT_EQ(server.Requests()[1].body,
              R"({"Model":"Model-X","Name":"Test Rig","OperatingSystem":"Linux 6.1","OperatingSystemFamily":"Linux",)"
              R"("ProcessorType":"x86_64"})");
    ASSERT_EQ(server.Events().size(), 1u);
}

TEST_F(LogServiceClientTest, ForgottenSessionIsReplaced) {
    server.AddDevice("rig%201%2F%CE%B1");
    Start();
    engine::Log::Error("first");
    ASSERT_TRUE(WaitPasses(1));
    server.ForgetSessions();
    engine::Log::Error("second");
    ASSERT_TRUE(WaitPasses(2));
    const auto calls = Calls();
    ASSERT_EQ(calls.size(), 7u);
    EXPECT_EQ(calls[3], "POST /log/wingline-test/sessions/s1/reports");  // 404
    EXPECT_EQ(calls[4], "POST " + device + "/sessions");
    EXPECT_EQ(calls[5], "POST /log/wingline-test/sessions/s3/reports");
    EXPECT_EQ(calls[6], "POST /log/wingline-test/reports/r4/events");
    const auto events = server.Events();
    ASSERT_EQ(events.size(), 2u);
    EXPECT_EQ(events[1].event["Message"], "second");
}

TEST_F(LogServiceClientTest, ServerErrorsAreRetriedThenSucceed) {
    server.AddDevice("rig%201%2F%CE%B1");
    server.FailNext({500, 503, 502});
    Start();
    engine::Log::Error("boom");
    ASSERT_TRUE(WaitPasses(1));
    EXPECT_EQ(server.RequestCount(), 6u);  // 4 session attempts, report, events
    ASSERT_EQ(server.Events().size(), 1u);
}

TEST_F(LogServiceClientTest, ExhaustedRetriesAndClientErrorsEndThePassAndDropTheBuffer) {
    server.AddDevice("rig%201%2F%CE%B1");
    options.MaxRequestAttempts = 3;
    options.DebugMode = true;
    server.FailNext({503, 503, 503, 400});
    Start();
    engine::Log::Error("lost 1");
    ASSERT_TRUE(WaitPasses(1));
    EXPECT_EQ(server.RequestCount(), 3u);
    EXPECT_EQ(client->SendBufferCount(), 0);
    EXPECT_TRUE(log->Contains(engine::LogType::Info, "failed after 3 attempts: answered 503"));

    engine::Log::Error("lost 2");
    ASSERT_TRUE(WaitPasses(2));
    EXPECT_EQ(server.RequestCount(), 4u);  // a 400 is not retried
    EXPECT_TRUE(log->Contains(engine::LogType::Info, "answered 400"));

    engine::Log::Error("delivered");
    ASSERT_TRUE(WaitPasses(3));
    const auto events = server.Events();
    ASSERT_EQ(events.size(), 1u);
    EXPECT_EQ(events[0].event["Message"], "delivered");
    // The client's own progress lines were logged but never captured.
    EXPECT_TRUE(log->Contains(engine::LogType::Info, "[LogRequestMachine] Started"));
}

TEST_F(LogServiceClientTest, SilentServerTimesOutRetriesAndEndsThePass) {
    server.SetSilent(true);
    http.ReadTimeoutMs = 150;
    options.MaxRequestAttempts = 3;
    Start();
    const auto started = std::chrono::steady_clock::now();
    engine::Log::Error("nobody listens");
    ASSERT_TRUE(WaitPasses(1, 5s));
    EXPECT_LT(std::chrono::steady_clock::now() - started, 3s);
    EXPECT_EQ(server.RequestCount(), 3u);
    EXPECT_EQ(client->SendBufferCount(), 0);
    server.SetSilent(false);
}

TEST_F(LogServiceClientTest, BurstFromSeveralThreadsLosesNothingWithinCapacity) {
    server.AddDevice("rig%201%2F%CE%B1");
    server.HoldEvents(true);  // the first pass stays open while the whole burst arrives
    options.ReceiveBufferCapacity = 2000;
    options.SendBufferCapacity = 2000;
    http.ReadTimeoutMs = 30000;
    Start();
    constexpr int kThreads = 4, kEach = 250;
    std::vector<std::thread> threads;
    for (int t = 0; t < kThreads; ++t)
        threads.emplace_back([t] {
            for (int i = 0; i < kEach; ++i) engine::Log::Error(BurstText(t, i));
        });
    for (auto& thread : threads) thread.join();
    server.HoldEvents(false);
    ASSERT_TRUE(server.WaitFor([&] { return server.Events().size() >= kThreads * kEach; }, 20s));
    ASSERT_TRUE(server.WaitFor([&] { return !client->IsRunning(); }));
    const auto events = server.Events();
    ASSERT_EQ(events.size(), static_cast<std::size_t>(kThreads * kEach));
    const auto delivered = DeliveredPerThread(events, kThreads);
    for (int t = 0; t < kThreads; ++t) {
        std::vector<int> all(kEach);
        std::iota(all.begin(), all.end(), 0);
        EXPECT_EQ(delivered[t], all) << "thread " << t;  // every message once, in the order it was logged
    }
    for (const auto& e : events) EXPECT_EQ(e.report, events.front().report);  // one pass carried the burst

    // Numbering: one more per message. It starts again at 0 only where the worker had emptied the send buffer,
    // which can happen only before the held request was answered: from the second request on, the buffer held
    // the rest of the burst.
    const auto batches = EventBatches();
    ASSERT_GE(batches.size(), 2u);
    std::int64_t previous = -1;
    for (std::size_t b = 0; b < batches.size(); ++b)
        for (std::size_t i = 0; i < batches[b].size(); ++i) {
            const auto index = batches[b][i]["Index"].get<std::int64_t>();
            if (b >= 1 && !(b == 1 && i == 0))
                EXPECT_EQ(index, previous + 1) << "request " << b << ", event " << i;
            else
                EXPECT_TRUE(index == previous + 1 || index == 0) << "request " << b << ", event " << i;
            previous = index;
        }
    EXPECT_EQ(client->SendBufferCount(), 0);
}

TEST_F(LogServiceClientTest, BurstBeyondCapacityDropsOnlyOldEntriesAndKeepsWorking) {
    server.AddDevice("rig%201%2F%CE%B1");
    server.SetEventsDelay(2ms);  // passes end and start while the burst arrives
    Start();
    constexpr int kThreads = 4, kEach = 250, kTail = 100;
    std::vector<std::thread> threads;
    for (int t = 0; t < kThreads; ++t)
        threads.emplace_back([t] {
            for (int i = 0; i < kEach; ++i) engine::Log::Error(BurstText(t, i));
        });
    for (auto& thread : threads) thread.join();
    // The newest messages are never the ones dropped: a tail shorter than the send buffer arrives whole.
    for (int i = 0; i < kTail; ++i) engine::Log::Error(BurstText(kThreads, i));
    engine::Log::Error("last");
    ASSERT_TRUE(server.WaitFor(
        [&] {
            const auto events = server.Events();
            return !events.empty() && events.back().event["Message"] == "last" && !client->IsRunning();
        },
        20s));
    const auto events = server.Events();
    std::set<std::string> unique;
    for (const auto& e : events) unique.insert(e.event["Message"].get<std::string>());
    EXPECT_EQ(unique.size(), events.size());  // nothing twice
    EXPECT_LE(events.size(), static_cast<std::size_t>(kThreads * kEach + kTail + 1));

    const auto delivered = DeliveredPerThread(events, kThreads + 1);
    for (int t = 0; t < kThreads; ++t)
        EXPECT_TRUE(std::is_sorted(delivered[t].begin(), delivered[t].end())) << "thread " << t;
    std::vector<int> tail(kTail);
    std::iota(tail.begin(), tail.end(), 0);
    EXPECT_EQ(delivered[kThreads], tail);

    // Within a report the numbers only grow (drops leave gaps), unless the buffer ran empty and numbering
    // started again at 0; reports follow each other.
    for (std::size_t i = 1; i < events.size(); ++i) {
        const auto& before = events[i - 1];
        const auto& now = events[i];
        if (now.report != before.report) {
            EXPECT_GT(std::stoi(now.report.substr(1)), std::stoi(before.report.substr(1))) << "event " << i;
            continue;
        }
        const auto index = now.event["Index"].get<std::int64_t>();
        EXPECT_TRUE(index > before.event["Index"].get<std::int64_t>() || index == 0) << "event " << i;
    }

    engine::Log::Error("after the burst");
    ASSERT_TRUE(server.WaitFor([&] { return server.Events().back().event["Message"] == "after the burst"; }));
}

TEST_F(LogServiceClientTest, DisposeDuringTheRetryDelayReturnsAtOnce) {
    server.FailNext(std::vector<int>(5, 503));
    options.RequestRetryDelayMs = 30000;
    Start();
    engine::Log::Error("boom");
    ASSERT_TRUE(server.WaitFor([&] { return server.RequestCount() >= 1; }));
    std::this_thread::sleep_for(20ms);  // the worker is in its delay now
    const auto started = std::chrono::steady_clock::now();
    client->Dispose();
    EXPECT_LT(std::chrono::steady_clock::now() - started, 1s);
    EXPECT_FALSE(client->IsRunning());
    EXPECT_EQ(server.RequestCount(), 1u);
    engine::Log::Error("after dispose");
    client->TryRun();
    EXPECT_EQ(client->ReceiveBufferCount(), 0);
    client->Dispose();  // twice is fine
}

TEST_F(LogServiceClientTest, DisposeDuringAnOpenRequestReturnsAtOnce) {
    server.SetSilent(true);
    http.ReadTimeoutMs = 30000;
    Start();
    engine::Log::Error("boom");
    ASSERT_TRUE(server.WaitFor([&] { return server.RequestCount() >= 1; }));
    const auto started = std::chrono::steady_clock::now();
    client->Dispose();
    EXPECT_LT(std::chrono::steady_clock::now() - started, 1s);
    EXPECT_FALSE(client->IsRunning());
    server.SetSilent(false);
}

TEST_F(LogServiceClientTest, DestroyedFromItsOwnWorkerEndsThePassSafely) {
    // A settings snapshot that drops the last owner of the client: the pass that asked for it is still on the
    // worker's stack and must find every part of the client alive until it has unwound.
    struct DroppingSettings final : IUserSettingsProvider {
        std::function<void()> during;
        std::atomic<bool>* released = nullptr;
        std::string Get() override {
            during();
            return "{}";
        }
        ~DroppingSettings() override { released->store(true); }
    };
    server.AddDevice("rig%201%2F%CE%B1");
    std::atomic<bool> dropped{false}, released{false};
    auto settings = std::make_shared<DroppingSettings>();
    settings->released = &released;
    settings->during = [this, &dropped] {
        client.reset();
        dropped.store(true);
    };
    options.UserSettingsProvider = std::move(settings);
    Start();
    options.UserSettingsProvider.reset();  // the client holds the only reference now
    engine::Log::Error("boom");
    // The provider goes with the client's last part, once the worker has left the pass.
    ASSERT_TRUE(server.WaitFor([&] { return released.load(); }));
    EXPECT_TRUE(dropped.load());
    EXPECT_TRUE(server.Events().empty());  // disposed before its events were sent
    engine::Log::Error("after the client is gone");  // nothing listens any more
}

TEST_F(LogServiceClientTest, DisposedOnItsWorkerWhileAnotherThreadDisposesItDoesNotDeadlock) {
    // The other thread's dispose waits for the worker; the worker's own dispose must not wait for that one.
    struct DisposingSettings final : IUserSettingsProvider {
        std::function<void()> during;
        std::string Get() override {
            during();
            return "{}";
        }
    };
    server.AddDevice("rig%201%2F%CE%B1");
    std::atomic<bool> inside{false}, mainDisposing{false}, workerReturned{false}, mainReturned{false};
    auto settings = std::make_shared<DisposingSettings>();
    LogServiceClientCore* self = nullptr;
    settings->during = [&] {
        inside.store(true);
        while (!mainDisposing.load()) std::this_thread::sleep_for(1ms);
        std::this_thread::sleep_for(50ms);  // the main thread is waiting for this worker now
        self->Dispose();
        workerReturned.store(true);
    };
    options.UserSettingsProvider = settings;
    Start();
    self = client.get();
    engine::Log::Error("boom");
    ASSERT_TRUE(server.WaitFor([&] { return inside.load(); }));
    std::thread disposer([&] {
        mainDisposing.store(true);
        client->Dispose();
        mainReturned.store(true);
    });
    const bool finished = server.WaitFor([&] { return mainReturned.load() && workerReturned.load(); }, 5s);
    if (!finished) {
        disposer.detach();
        (void)client.release();  // deadlocked: leave both threads and the client alone
        FAIL() << "the two disposes wait for each other";
    }
    disposer.join();
    EXPECT_TRUE(client->IsDisposed());
    EXPECT_TRUE(server.WaitFor([&] { return !client->IsRunning(); }));
}

TEST_F(LogServiceClientTest, OwnProgressLinesNeverStartAPass) {
    server.AddDevice("rig%201%2F%CE%B1");
    options.DebugMode = true;
    options.StartSendLogTypes = LogTypeFlags::All;  // every captured line would start sending
    Start();
    engine::Log::Error("boom");
    ASSERT_TRUE(WaitPasses(1));
    std::this_thread::sleep_for(50ms);
    EXPECT_EQ(client->FinishedPasses(), 1u);
    EXPECT_EQ(client->ReceiveBufferCount(), 0);
    for (const auto& e : server.Events())
        EXPECT_EQ(e.event["Message"].get<std::string>().find("[LogRequestMachine]"), std::string::npos);
}

TEST_F(LogServiceClientTest, UnusableConfigurationIsRefusedAtConstruction) {
    const struct {
        std::function<void(LogServiceClientOptions&)> change;
        const char* fragment;
    } cases[] = {
        {[](auto& o) { o.ServiceAddress = "ftp://example"; }, "not an http"},
        {[](auto& o) { o.ServiceAddress = ""; }, "not an http"},
        {[](auto& o) { o.DbId = ""; }, "DbId is empty"},
        {[](auto& o) { o.DeviceId = std::string(129, 'd'); }, "DeviceId is longer than 128"},
        {[](auto& o) { o.ValidationOptions.DeviceIdMaxLength = 4; }, "DeviceId is longer than 4"},
    };
    for (const auto& c : cases) {
        auto o = options;
        c.change(o);
        try {
            LogServiceClientCore bad(o);
            ADD_FAILURE() << "accepted: " << c.fragment;
        } catch (const std::invalid_argument& e) {
            EXPECT_NE(std::string(e.what()).find(c.fragment), std::string::npos) << e.what();
        }
    }
}

TEST_F(LogServiceClientTest, ACredentialWrittenIntoTheAddressNeverShowsInItsError) {
    auto o = options;
    o.ServiceAddress = "ftp://ops:hunter2@example/log";
    try {
        LogServiceClientCore bad(o);
        ADD_FAILURE() << "accepted";
    } catch (const std::invalid_argument& e) {
        const std::string what = e.what();
        EXPECT_EQ(what.find("hunter2"), std::string::npos) << what;
        EXPECT_NE(what.find("ftp://***@example/log"), std::string::npos) << what;
    }
    const struct {
        const char* url;
        const char* shown;
    } cases[] = {
        {"https://ops:hunter2@logs.example:8443/api?key=1", "https://***@logs.example:8443/api?key=1"},
        {"https://logs.example/a@b", "https://logs.example/a@b"},
        {"https://logs.example", "https://logs.example"},
        {"no-scheme:pw@host", "***@host"},
    };
    for (const auto& c : cases) EXPECT_EQ(UrlForDisplay(c.url), c.shown) << c.url;
}

TEST_F(LogServiceClientTest, DeviceTextsAreCutToTheirLengths) {
    options.DeviceOptions.Model = std::string(49, 'm') + "✈✈";
    options.DeviceOptions.ProcessorType = std::string(40, 'p');
    options.UrlDelimiter = "/";
    options.ServiceAddress = server.Address("/log/");  // a trailing delimiter is not doubled
    Start();
    engine::Log::Error("boom");
    ASSERT_TRUE(WaitPasses(1));
    const auto devices = server.Devices();
    ASSERT_EQ(devices.count("rig%201%2F%CE%B1"), 1u);
    const auto& stored = devices.at("rig%201%2F%CE%B1");
    EXPECT_EQ(stored["Model"], std::string(49, 'm') + "✈");
    EXPECT_EQ(stored["ProcessorType"], std::string(30, 'p'));
}

}  // namespace
