/*
 * Makes the side effects of the settings records visible to tests. SetUp puts counting callbacks
 * and recorder objects into the static registries that the records call, so a save request ends up
 * as a counter step and a hook call as a line of text. The fixture and the registries share the
 * recorders, so a test reads the same objects that the records write to. A test normally installs
 * a record with UseNewProgress, acts on the returned reference and compares the lists, calling
 * ClearCounts between steps.
 */
#pragma once
// Shared set-up of the saved-record tests: a fresh in-memory preferences store, counted save requests, and
// recording hooks for the achievement manager, the analytics wrapper and the launch parameters.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/base/StaticState.h"
#include "engine/platform/PreferencesStore.h"
#include "foundation/settings/AudioSettings.h"
#include "foundation/settings/CurrentRecords.h"
#include "foundation/settings/GameSettings.h"
#include "foundation/settings/RecordHooks.h"
#include "foundation/settings/SaveRequests.h"

namespace records_test {

namespace Models = Settings::Game::Models;
using Settings::Game::GameSettings;
using AirplaneType = ::Game::Airplane::Params::AirplaneType;
using AirplaneTagName = ::Game::Airplane::Params::AirplaneTagName;
using AdditionalComponents = ::Game::Airplane::Params::AdditionalComponents;
using BoosterTypes = ::Game::Boosters::Utils::BoosterTypes;
using EnemyTags = ::Game::Params::EnemyTags;

/// Every analytics call as "Name:argument".
class RecordingAnalytics : public Settings::IAnalyticsHook {
public:
    // All the calls go into one list, so a test can check their order across different kinds of
    // event.
    std::vector<std::string> calls;
    void LogEvent(const std::string& name) override { calls.push_back("LogEvent:" + name); }
    void CheckpointProgress(int n) override { calls.push_back("CheckpointProgress:" + std::to_string(n)); }
    void BoosterSplitRetention(int n) override { calls.push_back("BoosterSplitRetention:" + std::to_string(n)); }
    void EnemyPlanesSplit(int n) override { calls.push_back("EnemyPlanesSplit:" + std::to_string(n)); }
    void TutorialTestProgress(int n) override { calls.push_back("TutorialTestProgress:" + std::to_string(n)); }
    void InGameTime(int minutes) override { calls.push_back("InGameTime:" + std::to_string(minutes)); }
};

/// Records unlock requests; configures one flat (`SafeLand`) and one floor (`HellBent` level 1, bound 100) entry.
class RecordingAchievements : public Settings::IAchievementsHook {
public:
    // Holds requests made by type, whereas the list below holds entries that have actually been
    // unlocked.
    std::vector<std::string> calls;
    // These pointers do not own the entries and are valid only while the record that holds them
    // exists.
    std::vector<const Models::BaseAchievement*> unlocked;
    void Unlock(Models::AchievementTypes type) override { calls.push_back("Unlock:" + Settings::EnumName(type)); }
    // The value and the number of the compare operation are added to the text, as in
    // "Unlock:HellBent:100:0".
    void Unlock(Models::AchievementTypes type, int value, Common::CompareOperation operation) override {
        calls.push_back("Unlock:" + Settings::EnumName(type) + ":" + std::to_string(value) + ":" +
                        std::to_string(static_cast<int>(operation)));
    }
    void AchievementUnlocked(Models::BaseAchievement& entry) override { unlocked.push_back(&entry); }
    // Creates new entries on every call, so unlocking one in a record does not carry over to the
    // next record.
    std::vector<std::shared_ptr<Models::BaseAchievement>> SetUpAchievements() override {
        return {std::make_shared<Models::FlatAchievement>(Models::AchievementTypes::SafeLand, false, "gpgs_safe"),
                std::make_shared<Models::FloorAchievement>(Models::AchievementTypes::HellBent, 1, 100, false, "gpgs_hell")};
    }
};

// Writes the switches as words, for example "NuclearBombs:true", so the expected lists stay
// readable.
class RecordingLaunchModifiers : public Settings::ILaunchModifiersHook {
public:
    std::vector<std::string> calls;
    void SetNuclearBombs(bool value) override { calls.push_back(std::string("NuclearBombs:") + (value ? "true" : "false")); }
    void SetJetFighter(bool value) override { calls.push_back(std::string("JetFighter:") + (value ? "true" : "false")); }
};

/// IL_2's Engine0 at 1, PE2's Canon1 at 2 and BombType at 3, the jet's GunMachine0 at 1; everything else 0.
class FixtureLevels : public Settings::IDefaultAirplaneLevels {
public:
    // Pairs that are not named here fall through to 0, so a test that relies on another default
    // has to add it.
    int PartLevel(AirplaneType airplane, AirplaneTagName tag) const override {
        if (airplane == AirplaneType::IL_2 && tag == AirplaneTagName::Engine0) return 1;
        if (airplane == AirplaneType::PE2 && tag == AirplaneTagName::Canon1) return 2;
        if (airplane == AirplaneType::JetFight && tag == AirplaneTagName::GunMachine0) return 1;
        return 0;
    }
    int AdditionalLevel(AirplaneType airplane, AdditionalComponents component) const override {
        return airplane == AirplaneType::PE2 && component == AdditionalComponents::BombType ? 3 : 0;
    }
};

class RecordsTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Has to come before the registrations below, because a reset after them could discard
        // them.
        engine::StaticState::ResetAll();
        engine::PlayerPrefs::Use(std::make_shared<engine::PreferencesStore>());
        // The callbacks hold a pointer to this fixture, so they must not be called after it is
        // destroyed. They are registered anew for each test.
        Settings::SaveRequests::Set<GameSettings>([this] { ++progressSaves; });
        Settings::SaveRequests::Set<Settings::AudioSettings>([this] { ++volumeSaves; });
        Settings::RecordHooks::SetAnalytics(analytics);
        Settings::RecordHooks::SetAchievements(achievements);
        Settings::RecordHooks::SetLaunchModifiers(launch);
        Settings::RecordHooks::SetDefaultAirplaneLevels(std::make_shared<FixtureLevels>());
    }
    void TearDown() override {
        // Runs while the fixture still exists, so the static state and the store are renewed
        // before the next test begins.
        engine::StaticState::ResetAll();
        engine::PlayerPrefs::Use(std::make_shared<engine::PreferencesStore>());
    }

    /// Installs a new progress record as the one in use; save requests and hook calls made so far are cleared.
    GameSettings& UseNewProgress() {
        // CurrentRecords takes over the record. The reference returned below is good only while
        // this record stays in use, so a second call makes earlier references stale.
        Settings::CurrentRecords::SetProgress(std::make_shared<GameSettings>(GameSettings::New()));
        // Clearing comes last, so that saves or hook calls made while the record is created and
        // installed are not counted.
        ClearCounts();
        return *Settings::CurrentRecords::Progress();
    }
    // Empties the lists in place and keeps the recorder objects, so the registered hooks stay
    // connected. The record itself is not touched.
    void ClearCounts() {
        progressSaves = 0;
        volumeSaves = 0;
        analytics->calls.clear();
        achievements->calls.clear();
        achievements->unlocked.clear();
        launch->calls.clear();
    }

    int progressSaves = 0;
    int volumeSaves = 0;
    // Created together with the fixture, so the recorders already exist when SetUp registers them.
    std::shared_ptr<RecordingAnalytics> analytics = std::make_shared<RecordingAnalytics>();
    std::shared_ptr<RecordingAchievements> achievements = std::make_shared<RecordingAchievements>();
    std::shared_ptr<RecordingLaunchModifiers> launch = std::make_shared<RecordingLaunchModifiers>();
};

}  // namespace records_test
