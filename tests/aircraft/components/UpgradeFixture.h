/*
 * Sets up the settings, then the launch, that upgrade look-ups read, starting each test as a
 * company launch at story level 1. A test changes the launch through the helpers, raises a slot
 * with Fit and gives a component its entries with Table. The launch pointer stays null until SetUp
 * has run, so Launch and its helpers must not be called earlier.
 */
#pragma once
// Shared set-up of the upgrade tests: a loaded progress record (every slot at level 0), a launch holder and
// helpers that fit a level and build a table of a given size.
#include <gtest/gtest.h>

#include <cstdint>
#include <optional>
#include <vector>

#include "aircraft/components/UpgradeTable.h"
#include "foundation/launch/GameLoadParams.h"
#include "foundation/settings/ComponentsInfo.h"
#include "tests/foundation/FoundationFixture.h"

namespace aircraft_test {

namespace Params = ::Game::Airplane::Params;
namespace Components = ::Settings::Game::Models::Airplane::Components;
using Params::AdditionalComponents;
using Params::AirplaneTagName;
using Params::AirplaneType;

class UpgradeFixture : public foundation_test::FoundationFixture {
public:
    void SetUp() override {
        FoundationFixture::SetUp();
        auto* manager = Make("Settings")->AddComponent<Settings::MainSettingsManager>();
        auto asset = std::make_shared<Data::Settings::AirplaneComponentsSettings>();
        for (int type = 0; type <= 7; ++type) asset->datas.push_back({static_cast<AirplaneType>(type), {}, {}});
        manager->defaultAirplanesSettings =
            engine::AssetRef<Data::Settings::AirplaneComponentsSettings>("AirplaneComponentsSettings", asset);
        manager->Initialize();
        launch = Make("Launch")->AddComponent<Menu::Settings::GameLoadParams>();
        Launch().gameMode = ::Game::Params::GameMode::Company;
        Launch().storyMode = Menu::Settings::StoryMode(::Game::Params::CompanyMode::Base, 1);
    }

    Menu::Settings::GameSettings& Launch() { return launch->settings; }
    void LaunchTutorial() {
        Launch().gameMode = ::Game::Params::GameMode::Company;
        Launch().storyMode = Menu::Settings::StoryMode(::Game::Params::CompanyMode::Tutorial, 1);
    }
    // Writes both fields, so a tutorial story mode set by an earlier case does not stay behind in
    // the new mode.
    void LaunchMode(::Game::Params::GameMode mode) {
        Launch().gameMode = mode;
        Launch().storyMode = Menu::Settings::StoryMode(::Game::Params::CompanyMode::Null, -4);
    }

    /// Buys every level up to `level` and fits it.
    static void Fit(AirplaneType airplane, AirplaneTagName component, AdditionalComponents additional,
                    std::int32_t level) {
        const Components::AirplaneComponentFullInfo slot{airplane, component, additional};
        // Starts one above the level already bought: from 0 to level 2 it buys 1 and then 2. When
        // the wanted level is already bought the loop does nothing and only the fitted level
        // changes.
        for (std::int32_t next = Components::Extensions::GetValue(slot, Components::PurchasedStatus::Enabled) + 1;
             next <= level; ++next)
            Components::Extensions::SetNewValue(slot, Components::PurchasedStatus::Enabled, next);
        Components::Extensions::SetNewValue(slot, Components::PurchasedStatus::AlreadySet, level);
        // A failed ASSERT leaves Fit only; the calling test goes on.
        ASSERT_EQ(Game::Airplane::Upgrades::FittedLevel(airplane, component, additional), level);
    }

    /// A table of `size` entries made by `entry(level)`, or a missing one.
    template <typename T, typename Make>
    static Game::Airplane::Upgrades::UpgradeTable<T> Table(std::optional<int> size, Make entry) {
        // A missing table differs from one of size 0, which exists but has no entries.
        if (!size) return std::nullopt;
        std::vector<T> entries;
        for (int level = 0; level < *size; ++level) entries.push_back(entry(level));
        return entries;
    }

    Menu::Settings::GameLoadParams* launch = nullptr;
};

}  // namespace aircraft_test
