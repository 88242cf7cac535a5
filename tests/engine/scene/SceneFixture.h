#pragma once
// A runtime whose assets folder is the scene tests' data, or a scratch folder of files written by the test.
#include <filesystem>
#include <fstream>
#include <string>

#include <unistd.h>

#include "engine/scene/AssetFolder.h"
#include "tests/engine/scene/SceneTestTypes.h"
#include "tests/support/EngineFixture.h"

namespace scene_test {

class SceneFixture : public testing_support::EngineFixture {
public:
    void SetUp() override {
        EngineFixture::SetUp();
        Events().clear();
        engine::AssetFolder::SetRoot(DataRoot());
    }
    void TearDown() override {
        EngineFixture::TearDown();
        if (!scratch_.empty()) std::filesystem::remove_all(scratch_);
    }

    static std::string DataRoot() {
        // Reserved first: gcc 12 wrongly warns that concatenating two literals overruns the short-string buffer.
        std::string root;
        root.reserve(256);
        root.append(WINGLINE_SOURCE_DIR).append("/tests/engine/scene/data");
        return root;
    }

    /// Switches the assets folder to a fresh scratch folder (once) and writes `text` at `relative` in it.
    void WriteAsset(const std::string& relative, const std::string& text) {
        if (scratch_.empty()) {
            const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
            std::string name = std::string(info->test_suite_name()) + "-" + info->name();
            for (char& c : name)
                if (c == '/') c = '_';
            scratch_ = std::filesystem::temp_directory_path() /
                       ("wingline-scenes-" + name + "-" + std::to_string(::getpid()));
            std::filesystem::remove_all(scratch_);
            engine::AssetFolder::SetRoot(scratch_.string());
        }
        const auto path = scratch_ / relative;
        std::filesystem::create_directories(path.parent_path());
        std::ofstream(path) << text;
    }

private:
    std::filesystem::path scratch_;
};

}  // namespace scene_test
