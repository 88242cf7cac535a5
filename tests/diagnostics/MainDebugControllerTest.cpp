/*
 * Drives the file logger with a fixed clock and a temporary data folder, then compares the whole
 * text of the log file. The data path is set before a controller exists, because the controller
 * takes its log path from it on creation. One test goes through scene files instead, covering the
 * loading of fields from JSON and the survival of objects across a scene change. The date format
 * has a plain test of its own, without the engine fixture.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "diagnostics/log_file/LogServiceClientComponent.h"
#include "diagnostics/log_file/MainDebugController.h"
#include "engine/platform/Application.h"
#include "engine/platform/Clock.h"
#include "engine/scene/AssetFolder.h"
#include "engine/scene/SceneManager.h"
#include "tests/support/EngineFixture.h"

namespace {
using namespace Diagnostics;
namespace fs = std::filesystem;

class MainDebugControllerTest : public testing_support::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        // The process id and the test name keep parallel runs and neighbouring tests apart.
        // Removing the folder first clears leftovers of an earlier run that had the same id.
        dir = fs::temp_directory_path() / ("wingline-debuglog-" + std::to_string(::getpid()) + "-" +
                                           ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(dir);
        fs::create_directories(dir);
        engine::Application::SetDataPath(dir);
        // 2024-03-05 14:07:09 local time.
        engine::Clock::SetSource(
            [] { return std::chrono::system_clock::time_point(std::chrono::seconds(1709647629 - 3600)); });
        // The source is 13:07:09 UTC, since 1709647629 is 14:07:09 UTC and 3600 seconds are taken
        // off. The offset of 60 minutes brings local time back to 14:07:09, so a logger that
        // ignored the offset would fail the text comparisons.
        engine::Clock::SetLocalOffset(std::chrono::minutes(60));
    }
    void TearDown() override {
        // The base class goes first, while the folder still exists, so whatever runs during its
        // teardown can still reach the log file.
        EngineFixture::TearDown();
        fs::remove_all(dir);
    }
    // Binary mode keeps line breaks as written, so the comparison is exact. A missing file gives
    // an empty string, not an error.
    std::string FileText() const {
        std::ifstream in(dir / "MainDebugger.txt", std::ios::binary);
        std::stringstream text;
        text << in.rdbuf();
        return text.str();
    }
    // Each call makes another object. When a controller already exists the new one removes itself,
    // so a pointer from a second call must not be kept.
    MainDebugController* Controller() { return Make("Debug")->AddComponent<MainDebugController>(); }
    fs::path dir;
};

TEST_F(MainDebugControllerTest, CreationSetsThePathAndEnablingLogsTheSession) {
    auto* controller = Controller();
    (void)controller;
    EXPECT_EQ(MainDebugController::LoggerName(), (dir / "MainDebugger.txt").string());
    EXPECT_TRUE(log->Contains(engine::LogType::Info, "New Session started"));
    EXPECT_FALSE(fs::exists(dir / "MainDebugger.txt"));  // nothing is written until a message is handled
}

TEST_F(MainDebugControllerTest, ASecondControllerRemovesItselfAndKeepsThePath) {
    auto* first = Controller();
    log->Clear();
    // With the data path changed, a second controller that overwrote the path would show up in
    // LoggerName below.
    engine::Application::SetDataPath(dir / "elsewhere");
    Controller();
    Step(1);
    EXPECT_EQ(MainDebugController::Instance(), first);
    EXPECT_EQ(MainDebugController::LoggerName(), (dir / "MainDebugger.txt").string());
    // The log was cleared after the first controller had started, so a session line found here
    // could only come from the second.
    EXPECT_FALSE(log->Contains(engine::LogType::Info, "New Session started"));
}

TEST_F(MainDebugControllerTest, EnabledTypesAreAppendedInTheExactFormat) {
    auto* controller = Controller();
    controller->enabledTypes = {LogType::Error, LogType::Log};
    controller->HandleLog("first line\nsecond 'line' é", "at A", LogType::Error);
    controller->HandleEngineLog("info text", "", engine::LogType::Info);
    // The second message follows the first, which shows that writing appends. The engine level
    // Info is written as Log, and the trace "at A" is left out because handleStackTree was not
    // set.
    EXPECT_EQ(FileText(),
              "[03/05/2024 14:07:09:]\n[Message (Type=Error):]\nfirst line\nsecond 'line' é\n"
              "[03/05/2024 14:07:09:]\n[Message (Type=Log):]\ninfo text\n");
}

TEST_F(MainDebugControllerTest, StackTraceIsWrittenWhenAsked) {
    auto* controller = Controller();
    controller->enabledTypes = {LogType::Exception};
    controller->handleStackTree = true;
    controller->HandleLog("boom", "at A\nat B", LogType::Exception);
    EXPECT_EQ(FileText(), "[03/05/2024 14:07:09:]\n[Message (Type=Exception):]\nboom\n[StackTrace:]\nat A\nat B\n");
}

TEST_F(MainDebugControllerTest, TypeNotEnabledLeavesTheFileUnchanged) {
    auto* controller = Controller();
    controller->enabledTypes = {LogType::Error};
    controller->HandleLog("kept", "", LogType::Error);
    // Taking the text after one accepted message shows that the Warning was dropped while writing
    // itself works.
    const auto before = FileText();
    controller->HandleLog("ignored", "", LogType::Warning);
    EXPECT_EQ(FileText(), before);
}

TEST_F(MainDebugControllerTest, FileErrorsReachTheCaller) {
    // This call must stay ahead of Controller(), which sets the path; without a path SaveMsg
    // throws.
    EXPECT_THROW(MainDebugController::SaveMsg("no path yet"), std::runtime_error);
    auto* controller = Controller();
    controller->enabledTypes = {LogType::Error};
    // A directory cannot be opened as a file for writing, which forces the failure without
    // changing permissions.
    fs::create_directories(dir / "MainDebugger.txt");  // a folder where the file should be
    EXPECT_THROW(controller->HandleLog("x", "", LogType::Error), std::runtime_error);
}

TEST_F(MainDebugControllerTest, ASceneFileHoldsTheControllerAndTheLogServiceHolder) {
    const auto assets = dir / "assets";
    // Parent folders are created first because ofstream does not create them. The temporary stream
    // closes at the end of the statement, so the file is complete before a scene is loaded from
    // it.
    auto write = [&](const std::string& relative, const std::string& text) {
        fs::create_directories((assets / relative).parent_path());
        std::ofstream(assets / relative) << text;
    };
    write("SceneList.json", R"({"scenes": ["Debug", "Again"]})");
    // The numbers in enabledTypes are enum values, 0 for Error and 4 for Exception, while the two
    // fields of the log service holder are bit sets: 1 is Error, and 17 is 16 + 1, Exception with
    // Error.
    write("scenes/Debug.json", R"({"objects": [
        {"name": "Debug", "components": [{"type": "Diagnostics::MainDebugController", "_dontDestroy": true,
                                          "handleStackTree": true, "enabledTypes": [0, 4]}]},
        {"name": "LogService", "components": [{"type": "Diagnostics::LogServiceClientComponent",
                                               "captureStackTrace": false, "captureLogTypes": 1,
                                               "startSendLogTypes": 17}]}]})");
    // A second copy of the controller in the next scene removes itself: no second session line, fields kept.
    write("scenes/Again.json", R"({"objects": [
        {"name": "Debug", "components": [{"type": "Diagnostics::MainDebugController", "enabledTypes": [3]}]}]})");
    engine::AssetFolder::SetRoot(assets.string());

    std::string error;
    ASSERT_TRUE(engine::SceneManager::LoadSceneNow("Debug", &error)) << error;
    Step();
    auto* controller = MainDebugController::Instance();
    ASSERT_NE(controller, nullptr);
    EXPECT_TRUE(controller->handleStackTree);
    EXPECT_EQ(controller->enabledTypes, (std::vector<LogType>{LogType::Error, LogType::Exception}));
    EXPECT_EQ(MainDebugController::LoggerName(), (dir / "MainDebugger.txt").string());
    auto* holder = runtime->FindObjectOfType<LogServiceClientComponent>();
    ASSERT_NE(holder, nullptr);
    EXPECT_FALSE(holder->captureStackTrace);
    EXPECT_EQ(holder->captureLogTypes, LogTypeFlags::Error);
    EXPECT_EQ(holder->startSendLogTypes, LogTypeFlags::Error | LogTypeFlags::Exception);
    EXPECT_FALSE(holder->HasClient());

    ASSERT_TRUE(engine::SceneManager::LoadSceneNow("Again", &error)) << error;
    Step();
    EXPECT_EQ(MainDebugController::Instance(), controller);
    // Had the copy in the scene Again won, the list would hold the single type 3 from its file.
    EXPECT_EQ(controller->enabledTypes, (std::vector<LogType>{LogType::Error, LogType::Exception}));
    EXPECT_EQ(runtime->FindObjectOfType<LogServiceClientComponent>(), holder);  // kept across the load
    // Comparing the whole list, instead of searching it, proves that the session line was logged
    // once over both loads.
    EXPECT_EQ(log->Texts(engine::LogType::Info), std::vector<std::string>{"New Session started"});

    // handleStackTree came from the first scene and still applies after the second load, so the
    // trace block is written.
    controller->HandleLog("boom", "at A", LogType::Exception);
    EXPECT_EQ(FileText(), "[03/05/2024 14:07:09:]\n[Message (Type=Exception):]\nboom\n[StackTrace:]\nat A\n");
}

TEST(DebugDataTest, GeneralDateTimeForm) {
    using namespace std::chrono;
    // Day, hour, minute and second have one digit each to check the zero padding, and 12/09 shows
    // that the month comes before the day.
    const auto at = sys_days{year{2031} / 12 / 9} + hours{7} + minutes{5} + seconds{3};
    EXPECT_EQ(FormatGeneralDateTime(at), "12/09/2031 07:05:03");
}

}  // namespace
