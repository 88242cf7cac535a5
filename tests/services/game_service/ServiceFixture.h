#pragma once
// A loaded settings manager and a local game service in a fresh folder of its own, installed as the client.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <optional>
#include <random>
#include <string>

#include "services/game_service/LocalGameService.h"
#include "tests/foundation/FoundationFixture.h"

namespace services_test {

class ServiceFixture : public foundation_test::FoundationFixture {
public:
    void SetUp() override {
        FoundationFixture::SetUp();
        folder = std::filesystem::temp_directory_path() /
                 ("wingline-service-" + std::to_string(std::random_device{}()) + "-" +
                  ::testing::UnitTest::GetInstance()->current_test_info()->name());
        std::filesystem::remove_all(folder);
        service = std::make_shared<Services::GameService::LocalGameService>(folder);
        Services::GameService::SetCurrentClient(service);
    }
    void TearDown() override {
        FoundationFixture::TearDown();
        std::error_code ignored;
        std::filesystem::remove_all(folder, ignored);
    }

    /// The saved game's stored text, or nullopt when there is none.
    std::optional<std::string> CloudText() const {
        std::ifstream in(service->SavedGamePath("cloudSettings"), std::ios::binary);
        if (!in) return std::nullopt;
        return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    }
    void PutCloudText(const std::string& text) const {
        std::filesystem::create_directories(service->SavedGamePath("cloudSettings").parent_path());
        std::ofstream(service->SavedGamePath("cloudSettings"), std::ios::binary) << text;
    }

    std::filesystem::path folder;
    std::shared_ptr<Services::GameService::LocalGameService> service;
};

}  // namespace services_test
