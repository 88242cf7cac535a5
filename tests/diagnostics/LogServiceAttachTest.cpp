#include <gtest/gtest.h>

#include <atomic>
#include <thread>

#include "diagnostics/log_file/LogServiceAttach.h"
#include "diagnostics/log_file/LogServiceClientComponent.h"
#include "diagnostics/log_file/MainThreadRecordSource.h"
#include "diagnostics/log_file/UserSettingsProvider.h"
#include "engine/platform/Application.h"
#include "engine/platform/PreferencesStore.h"
#include "tests/diagnostics/TestLogServer.h"
#include "tests/support/EngineFixture.h"

namespace {
using namespace Diagnostics;
using namespace std::chrono_literals;
using diagnostics_test::TestLogServer;

TEST(LogServiceSettingsTest, ReadsKnownMembersAndNamesWrongOnes) {
    const auto s = LogServiceSettingsFromJson(nlohmann::json::parse(R"({
        "DbId": "wingline", "DeviceId": "dev", "Device": {"Model": "M", "ProcessorType": "arm64"},
        "CaptureStackTrace": false, "CaptureLogTypes": 31, "StartSendLogTypes": 1, "MaxRequestAttempts": 2,
        "RequestRetryDelayMs": 50, "DebugMode": true, "ConnectTimeoutMs": 100, "ReadTimeoutMs": 200,
        "WriteTimeoutMs": 300, "SettingsSnapshotWaitMs": 400})"));
    EXPECT_EQ(s.DbId, "wingline");
    EXPECT_EQ(s.DeviceOptions.Model, "M");
    EXPECT_EQ(s.DeviceOptions.ProcessorType, "arm64");
    EXPECT_FALSE(s.CaptureStackTrace);
    EXPECT_EQ(s.CaptureLogTypes, LogTypeFlags::All);
    EXPECT_EQ(s.StartSendLogTypes, LogTypeFlags::Error);
    EXPECT_EQ(s.MaxRequestAttempts, 2);
    EXPECT_EQ(s.Http.ReadTimeoutMs, 200);
    EXPECT_EQ(s.SettingsSnapshotWaitMs, 400);
    EXPECT_EQ(static_cast<int>(LogServiceSettings{}.CaptureLogTypes), 27);

    const struct {
        const char* json;
        const char* fragment;
    } bad[] = {
        {R"({"Dbid": "x"})", "unknown member \"Dbid\""},       {R"({"DbId": 3})", "\"DbId\" is not a text"},
        {R"({"MaxRequestAttempts": 1.5})", "not an integer"},
        {R"({"ReadTimeoutMs": -5})", "not an integer from 0"},  {R"({"CaptureLogTypes": 64})", "0 to 31"},
        {R"({"Device": {"Colour": "red"}})", "Device.Colour"}, {R"([1])", "not a JSON object"},
    };
    for (const auto& c : bad) {
        try {
            LogServiceSettingsFromJson(nlohmann::json::parse(c.json));
            ADD_FAILURE() << "accepted " << c.json;
        } catch (const std::invalid_argument& e) {
            EXPECT_NE(std::string(e.what()).find(c.fragment), std::string::npos) << e.what();
        }
    }
}

TEST(MainThreadRecordSourceTest, HandsOverTimesOutAndCloses) {
    int reads = 0;
    MainThreadRecordSource source(2000ms, [&]() -> std::optional<std::string> {
        ++reads;
        return std::string("{}");
    });
    source.Serve();  // nobody asked: nothing is read
    EXPECT_EQ(reads, 0);
    std::optional<std::string> got;
    std::atomic<bool> done{false};
    std::thread worker([&] {
        got = source.Read();
        done = true;
    });
    for (int i = 0; i < 2000 && !done; ++i) {
        source.Serve();
        std::this_thread::sleep_for(1ms);
    }
    worker.join();
    EXPECT_EQ(got, "{}");

    MainThreadRecordSource unanswered(20ms, [] { return std::optional<std::string>(); });
    EXPECT_THROW(unanswered.Read(), std::runtime_error);

    MainThreadRecordSource closing(10000ms, [] { return std::optional<std::string>(); });
    const auto started = std::chrono::steady_clock::now();
    std::thread waiting([&] { EXPECT_THROW(closing.Read(), std::runtime_error); });
    std::this_thread::sleep_for(20ms);
    closing.Close();
    waiting.join();
    EXPECT_LT(std::chrono::steady_clock::now() - started, 1s);
}

class LogServiceAttachTest : public testing_support::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        engine::PlayerPrefs::Use(std::make_shared<engine::PreferencesStore>());
        settings.DbId = "wingline";
        settings.DeviceId = "rig";
        settings.RequestRetryDelayMs = 10;
        settings.Http.ReadTimeoutMs = 2000;
    }
    void TearDown() override {
        attachment.reset();
        engine::PlayerPrefs::Use(nullptr);
        EngineFixture::TearDown();
    }
    /// Runs frames until `done` (bounded): the main thread hands the stored record over at the end of a frame.
    bool StepUntil(const std::function<bool()>& done) {
        for (int i = 0; i < 2000; ++i) {
            if (done()) return true;
            Step();
            std::this_thread::sleep_for(1ms);
        }
        return done();
    }

    TestLogServer server;
    LogServiceSettings settings;
    std::unique_ptr<LogServiceAttachment> attachment;
};

TEST_F(LogServiceAttachTest, ReportCarriesTheStoredProgressWithoutTypeTags) {
    engine::PlayerPrefs::SetString("GameSettings",
                                   R"({"$type":"Settings.Game.Models.GameSettings","Money":12,"Name":"Ace"})");
    server.AddDevice("rig");
    attachment = AttachLogService(server.Address("/log"), settings);
    engine::Log::Error("boom");
    ASSERT_TRUE(StepUntil([&] { return server.Events().size() == 1; }));
    const auto reports = server.Reports();
    ASSERT_EQ(reports.size(), 1u);
    EXPECT_EQ(reports[0]["UserSettings"], R"({"Money":12,"Name":"Ace"})");
}

TEST_F(LogServiceAttachTest, DeviceIsDescribedFromThisMachineAndQuitDisposes) {
    settings.DeviceId.clear();
    attachment = AttachLogService(server.Address("/log"), settings);
    engine::Log::Error("boom");
    ASSERT_TRUE(StepUntil([&] { return server.Events().size() == 1; }));
    const auto devices = server.Devices();
    ASSERT_EQ(devices.size(), 1u);
    const auto& device = devices.begin()->second;
    EXPECT_FALSE(device["Name"].get<std::string>().empty());
    EXPECT_FALSE(device["OperatingSystemFamily"].get<std::string>().empty());

    engine::Application::Quit();
    EXPECT_TRUE(attachment->IsDisposed());
    engine::Log::Error("after quit");
    Step(3);
    EXPECT_EQ(server.Events().size(), 1u);
}

TEST_F(LogServiceAttachTest, NoStoredProgressIsSaidInTheReport) {
    server.AddDevice("rig");
    attachment = AttachLogService(server.Address("/log"), settings);
    engine::Log::Error("boom");
    ASSERT_TRUE(StepUntil([&] { return server.Reports().size() == 1; }));
    EXPECT_EQ(server.Reports()[0]["UserSettings"], "No settings recorded in PPrefs");
}

TEST_F(LogServiceAttachTest, HolderPersistsUsesItsCaptureChoicesAndDisposesOnQuit) {
    server.AddDevice("rig");
    auto* holder = Make("LogService")->AddComponent<LogServiceClientComponent>();
    EXPECT_EQ(holder->gameObject().scene(), &runtime->PersistentScene());
    EXPECT_FALSE(holder->HasClient());
    holder->captureLogTypes = LogTypeFlags::Error;  // warnings are not buffered
    holder->CreateClient(server.Address("/log"), settings);
    ASSERT_TRUE(holder->HasClient());
    engine::Log::Warning("not captured");
    engine::Log::Error("captured");
    ASSERT_TRUE(StepUntil([&] { return server.Events().size() == 1; }));
    EXPECT_EQ(server.Events()[0].event["Message"], "captured");
    engine::Application::Quit();
    EXPECT_FALSE(holder->HasClient());
}

TEST_F(LogServiceAttachTest, UnusableAddressIsRefused) {
    EXPECT_THROW(AttachLogService("localhost:80", settings), std::invalid_argument);
    settings.DbId.clear();
    EXPECT_THROW(AttachLogService(server.Address("/log"), settings), std::invalid_argument);
}

}  // namespace
