#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "diagnostics/log_file/MainDebugController.h"
#include "engine/platform/Application.h"
#include "engine/platform/Clock.h"
#include "tests/support/EngineFixture.h"

namespace {
using namespace Diagnostics;
namespace fs = std::filesystem;

class MainDebugControllerTest : public testing_support::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        dir = fs::temp_directory_path() / ("wingline-debuglog-" + std::to_string(::getpid()) + "-" +
                                           ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(dir);
        fs::create_directories(dir);
        engine::Application::SetDataPath(dir);
        // 2024-03-05 14:07:09 local time.
        engine::Clock::SetSource(
            [] { return std::chrono::system_clock::time_point(std::chrono::seconds(1709647629 - 3600)); });
        engine::Clock::SetLocalOffset(std::chrono::minutes(60));
    }
    void TearDown() override {
        EngineFixture::TearDown();
        fs::remove_all(dir);
    }
    std::string FileText() const {
        std::ifstream in(dir / "MainDebugger.txt", std::ios::binary);
        std::stringstream text;
        text << in.rdbuf();
        return text.str();
    }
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
    engine::Application::SetDataPath(dir / "elsewhere");
    Controller();
    Step(1);
    EXPECT_EQ(MainDebugController::Instance(), first);
    EXPECT_EQ(MainDebugController::LoggerName(), (dir / "MainDebugger.txt").string());
    EXPECT_FALSE(log->Contains(engine::LogType::Info, "New Session started"));
}

TEST_F(MainDebugControllerTest, EnabledTypesAreAppendedInTheExactFormat) {
    auto* controller = Controller();
    controller->enabledTypes = {LogType::Error, LogType::Log};
    controller->HandleLog("first line\nsecond 'line' é", "at A", LogType::Error);
    controller->HandleEngineLog("info text", "", engine::LogType::Info);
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
    const auto before = FileText();
    controller->HandleLog("ignored", "", LogType::Warning);
    EXPECT_EQ(FileText(), before);
}

TEST_F(MainDebugControllerTest, FileErrorsReachTheCaller) {
    EXPECT_THROW(MainDebugController::SaveMsg("no path yet"), std::runtime_error);
    auto* controller = Controller();
    controller->enabledTypes = {LogType::Error};
    fs::create_directories(dir / "MainDebugger.txt");  // a folder where the file should be
    EXPECT_THROW(controller->HandleLog("x", "", LogType::Error), std::runtime_error);
}

TEST(DebugDataTest, GeneralDateTimeForm) {
    using namespace std::chrono;
    const auto at = sys_days{year{2031} / 12 / 9} + hours{7} + minutes{5} + seconds{3};
    EXPECT_EQ(FormatGeneralDateTime(at), "12/09/2031 07:05:03");
}

}  // namespace
