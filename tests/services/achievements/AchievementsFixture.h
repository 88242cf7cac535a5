#pragma once
// An achievement manager on a small designer list and a settings manager that loads the records after it, as the
// menu's persistent list starts them. Every unlock event is recorded as "<service id>".
#include <memory>
#include <string>
#include <vector>

#include "foundation/common/AchievementsData.h"
#include "foundation/settings/MainSettingsManager.h"
#include "services/achievements/AchievementsManager.h"
#include "tests/services/ServicesFixture.h"

namespace services_test {

class AchievementsFixture : public ServicesFixture {
public:
    using AchievementTypes = Settings::Game::Models::AchievementTypes;

    void SetUp() override {
        ServicesFixture::SetUp();
        Settings::CurrentRecords::SetProgress(nullptr);
    }

    /// Flat: SafeLand "safe", Swimmer "swim", Kamikaze "kami", CropperHater "crop"; floor: HellBent 100/200/300
    /// ("hell_<level>"), BetterSafeThanSorry 25/50/100 ("armor_<level>").
    static std::shared_ptr<Data::AchievementsData> Designer() {
        auto data = std::make_shared<Data::AchievementsData>();
        data->flatAchievements = {{AchievementTypes::SafeLand, "safe"},
                                  {AchievementTypes::Swimmer, "swim"},
                                  {AchievementTypes::Kamikaze, "kami"},
                                  {AchievementTypes::CropperHater, "crop"}};
        for (int level = 1; level <= 3; ++level)
            data->floorAchievements.push_back(
                {AchievementTypes::HellBent, level, 100 * level, "hell_" + std::to_string(level)});
        const int armorBounds[] = {25, 50, 100};
        for (int level = 1; level <= 3; ++level)
            data->floorAchievements.push_back({AchievementTypes::BetterSafeThanSorry, level, armorBounds[level - 1],
                                               "armor_" + std::to_string(level)});
        return data;
    }

    /// The achievement manager (registered, not started) and the settings manager with its records loaded.
    void MakeManagers(std::shared_ptr<Data::AchievementsData> designer = Designer()) {
        achievements = Make("AchievementsManager")->AddComponent<Services::Achievements::AchievementsManager>();
        achievements->achievementsData =
            engine::AssetRef<Data::AchievementsData>("AchievementsData", std::move(designer));
        settings = Make("MainSettingsManager")->AddComponent<Settings::MainSettingsManager>();
        settings->Initialize();
        settings->DequeueRequests();
    }

    /// Both managers started, unlock events recorded.
    void StartManagers() {
        MakeManagers();
        achievements->Initialize();
        RecordUnlocks();
    }

    void RecordUnlocks() {
        achievements->onAchievementUnlocked.Connect(
            [this](Settings::Game::Models::BaseAchievement& entry) { unlocks.push_back(entry.GpgsKey()); });
    }

    bool ProgressSaveQueued() const { return settings->IsQueued(typeid(Settings::Game::GameSettings)); }

    Services::Achievements::AchievementsManager* achievements = nullptr;
    Settings::MainSettingsManager* settings = nullptr;
    std::vector<std::string> unlocks;
};

}  // namespace services_test
