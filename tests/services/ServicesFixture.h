/*
 * Replaces the outward-facing services with recorders. SetUp installs them through the static
 * setters, so the code under test reaches them as usual, and a test reads back their public
 * vectors. The save handler and both services are in place before the progress record is set.
 */
#pragma once
// A runtime with a new progress record in use, a recording analytics service and an online game service whose
// sign-in state and unlocks the tests read.
#include <memory>
#include <string>
#include <vector>

#include "engine/platform/PreferencesStore.h"
#include "foundation/settings/CurrentRecords.h"
#include "foundation/settings/GameSettings.h"
#include "foundation/settings/SaveRequests.h"
#include "services/analytics/IAnalyticsService.h"
#include "services/game_service/IOnlineGameService.h"
#include "tests/support/EngineFixture.h"

namespace services_test {

/// Each event as "name" or "name(param=value)".
class RecordingAnalytics final : public Services::Analytics::IAnalyticsService {
public:
    void LogEvent(const std::string& name) override { events.push_back(name); }
    void LogEvent(const std::string& name, const std::string& paramName, const std::string& value) override {
        // For example, name "x", parameter "income_type" and value "rewardedmoney" are kept as
        // "x(income_type=rewardedmoney)".
        events.push_back(name + "(" + paramName + "=" + value + ")");
    }
    std::vector<std::string> events;
};

class FakeGameService final : public Services::GameService::IOnlineGameService {
public:
    bool IsLoggedIn() const override { return loggedIn; }
    void UnlockAchievement(const std::string& serviceId) override { unlocked.push_back(serviceId); }
    // Signed in by default; a test sets it to false to play a signed-out player.
    bool loggedIn = true;
    std::vector<std::string> unlocked;
};

class ServicesFixture : public testing_support::EngineFixture {
public:
    void SetUp() override {
        EngineFixture::SetUp();
        // A new store per test keeps preferences written by one test out of the next.
        engine::PlayerPrefs::Use(std::make_shared<engine::PreferencesStore>());
        // Counts the requests in place of writing a record.
        Settings::SaveRequests::Set<Settings::Game::GameSettings>([this] { ++progressSaves; });
        Services::Analytics::AnalyticsService::Set(analytics);
        Services::GameService::OnlineGameService::Set(gameService);
        Settings::CurrentRecords::SetProgress(
            std::make_shared<Settings::Game::GameSettings>(Settings::Game::GameSettings::New()));
        // Drops saves requested during the setup, so a test counts from 0.
        progressSaves = 0;
    }
    void TearDown() override {
        EngineFixture::TearDown();
        // Done after the base teardown, so preferences written while the runtime ends are left
        // behind too.
        engine::PlayerPrefs::Use(std::make_shared<engine::PreferencesStore>());
    }

    // Dereferences the record in use, so one must be set: a derived fixture that sets it to null
    // has to load a record before calling this.
    Settings::Game::GameSettings& Progress() { return *Settings::CurrentRecords::Progress(); }

    std::shared_ptr<RecordingAnalytics> analytics = std::make_shared<RecordingAnalytics>();
    std::shared_ptr<FakeGameService> gameService = std::make_shared<FakeGameService>();
    int progressSaves = 0;
};

}  // namespace services_test
