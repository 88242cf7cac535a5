// The upgrade tables the menu loads: every airplane and every slot of its record has a price and a summary change
// for each level the store sells, and linked slots on the upgrade screens start at the same default level (a
// purchase moves them together, so different defaults would never come into step).
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <string>
#include <utility>

#include <nlohmann/json.hpp>

#include "engine/scene/AssetFolder.h"
#include "engine/scene/Instantiate.h"
#include "engine/scene/Resources.h"
#include "menu/store/UpgradeSadwController.h"
#include "menu/store/UpgradesCostController.h"
#include "tests/support/EngineFixture.h"

namespace {

namespace fs = std::filesystem;
namespace Upgrades = ::Menu::Settings::Upgrades;
using Json = nlohmann::json;

// The path is built from the source folder given at build time, so the tests do not depend on the
// directory they are run from.
fs::path Assets() { return fs::path(WINGLINE_SOURCE_DIR) / "assets"; }
// A file that cannot be opened or is not valid JSON makes the parser throw, which fails the test
// instead of giving an empty document.
Json Parse(const fs::path& file) {
    std::ifstream in(file);
    return Json::parse(in);
}

// Turns a name from a data file into its enum value by searching the enum's name table; the typed
// null pointer selects which table. An unknown name is recorded as a failure and the zero value is
// returned, so the test goes on and can report further bad names.
template <typename E>
E FromName(const std::string& name) {
    for (const auto& entry : WlEnumNames(static_cast<E*>(nullptr)))
        if (name == entry.name) return static_cast<E>(entry.value);
    ADD_FAILURE() << "no member " << name;
    return E{};
}

/// Default level per (airplane, slot name) from the designer asset.
std::map<std::pair<std::string, std::string>, int> DefaultLevels() {
    // Both slot lists of an airplane go into one map, so a slot is found by name without knowing
    // which list held it. If a name occurred twice for one airplane, the later level would replace
    // the earlier one.
    std::map<std::pair<std::string, std::string>, int> levels;
    const Json designer = Parse(Assets() / "data" / "AirplaneComponentsSettings.json");
    for (const auto& airplane : designer["datas"]) {
        for (const char* list : {"components", "additionalComponents"})
            for (const auto& slot : airplane[list])
                levels[{airplane["airplane"].get<std::string>(), slot["key"].get<std::string>()}] = slot["value"];
    }
    return levels;
}

// Needs just the engine and the asset folder: prices and summary changes are looked up by level,
// so no progress record is set up.
class UpgradeTablesContentTest : public testing_support::EngineFixture {
public:
    void SetUp() override {
        EngineFixture::SetUp();
        engine::AssetFolder::SetRoot(Assets().string());
    }
};

TEST_F(UpgradeTablesContentTest, EveryAirplaneAndSlotHasAPriceAndAChangeForLevelsOneToFour) {
    ASSERT_NE(engine::Instantiate(engine::Resources::LoadOrThrow("UI/UpgradeTables")), nullptr);
    Step();
    const auto defaults = DefaultLevels();
    // Without this guard an empty map would skip the loop below and the test would pass without
    // checking a single slot.
    ASSERT_FALSE(defaults.empty());
    for (const auto& [key, level] : defaults) {
        const auto& [airplaneName, slotName] = key;
        ::Settings::Game::Models::Airplane::Components::AirplaneComponentFullInfo info;
        info.Airplane = FromName<::Game::Airplane::Params::AirplaneType>(airplaneName);
        // These three names belong to the AdditionalComponents enum, while other names are looked
        // up among the airplane tags. A new additional slot in the designer asset must be added to
        // this condition, or it will be searched for in the wrong enum. Just one of the two fields
        // is filled; the other keeps its default.
        if (slotName == "LightWeightMaterials" || slotName == "BombType" || slotName == "FuelTankVolume")
            info.AdditionalComponent = FromName<::Game::Airplane::Params::AdditionalComponents>(slotName);
        else
            info.Component = FromName<::Game::Airplane::Params::AirplaneTagName>(slotName);
        for (int n = 1; n <= 4; ++n) {
            // A price must be above zero, which also catches the -1 that GetCost returns for a
            // level without a price.
            EXPECT_GT(Upgrades::UpgradesCostController::GetCost(info, n), 0) << info.ToString() << " level " << n;
            // A level the player pays for shows on the bars.
            Upgrades::Sadw change;
            EXPECT_NO_THROW(change = Upgrades::UpgradeSadwController::GetSadw(info, n)) << info.ToString() << " " << n;
            EXPECT_NE(change, Upgrades::Sadw::Empty()) << info.ToString() << " level " << n;
        }
        // Level 5 must not be for sale. GetCost answers a missing level with -1, whereas the
        // summary lookup throws, hence the different style of check.
        EXPECT_EQ(Upgrades::UpgradesCostController::GetCost(info, 5), -1) << info.ToString();
        // Compares the first and last level only, so equal or falling prices between neighbouring
        // levels are accepted.
        EXPECT_LT(Upgrades::UpgradesCostController::GetCost(info, 1), Upgrades::UpgradesCostController::GetCost(info, 4))
            << info.ToString();
    }
}

/// Every upgrade slot with linked slots in `value`, with the airplane of the screen it is on.
void CollectLinked(const Json& value, const std::string& airplane,
                   std::vector<std::pair<std::string, std::vector<std::string>>>& found, std::string& screenAirplane) {
    // An array has no airplane of its own, so its elements get the one handed down from above.
    if (value.is_array()) {
        for (const auto& element : value) CollectLinked(element, airplane, found, screenAirplane);
        return;
    }
    if (!value.is_object()) return;
    // The airplane is kept in a local copy, so that a screen changes it for itself and its
    // children but not for its siblings. It is searched for in a separate pass before the slots
    // are collected, because a slot control may stand ahead of the screen control in the same
    // list. A screen control without an airplane entry counts as SPAD_S7.
    std::string here = airplane;
    if (value.contains("components"))
        for (const auto& component : value["components"])
            if (component.value("type", "") == "Menu::UI::Upgrades::UpgradeAirplaneControl")
                here = component.value("airplane", "SPAD_S7");
    if (value.contains("components")) {
        for (const auto& component : value["components"]) {
            if (component.value("type", "") != "Menu::UI::Upgrades::UpgradeComponentControl") continue;
            // The slot's own name goes first and the linked ones follow, an order the test below
            // relies on. A name comes from the component field unless that is missing or "Null",
            // and then from the additional one. A left wing linked to the right one gives
            // {"WingLeft", "WingRight"}.
            std::vector<std::string> slots{component.value("componentValue", "Null") != "Null"
                                               ? component.value("componentValue", "Null")
                                               : component.value("addComponentValue", "Null")};
            // A slot without links reads as an empty array and is still collected, with its own
            // name alone.
            for (const auto& linked : component.value("externalComponents", Json::array()))
                slots.push_back(linked.value("Component", "Null") != "Null" ? linked.value("Component", "Null")
                                                                          : linked.value("AdditionalComponent", "Null"));
            found.emplace_back(here, slots);
        }
    }
    // The component list was handled above, so the descent goes into the other members, carrying
    // the airplane found here.
    for (const auto& [key, child] : value.items())
        if (key != "components") CollectLinked(child, here, found, screenAirplane);
}

TEST_F(UpgradeTablesContentTest, LinkedSlotsShareTheirDefaultLevels) {
    const auto defaults = DefaultLevels();
    std::vector<std::pair<std::string, std::vector<std::string>>> linkedSlots;
    // Walks all JSON files below the asset folder, not just the upgrade screens. A file without
    // upgrade slots adds nothing, and a slot placed in an unexpected file is still found.
    for (const auto& entry : fs::recursive_directory_iterator(Assets())) {
        if (entry.path().extension() != ".json") continue;
        std::string unused;
        CollectLinked(Parse(entry.path()), "", linkedSlots, unused);
    }
    for (const auto& [airplane, slots] : linkedSlots) {
        // The search starts with an empty airplane name, so one that is still empty means that no
        // object from the slot upwards holds a screen control.
        ASSERT_FALSE(airplane.empty()) << slots.front() << " is on no upgrade screen";
        // Uses find so that a slot missing from the designer asset is reported by name and is not
        // taken for level 0.
        const auto own = defaults.find({airplane, slots.front()});
        ASSERT_NE(own, defaults.end()) << airplane << " has no slot " << slots.front();
        // Starts at 1 because index 0 is the slot itself; a slot without links therefore passes
        // once its own default is found.
        for (std::size_t i = 1; i < slots.size(); ++i) {
            const auto linked = defaults.find({airplane, slots[i]});
            ASSERT_NE(linked, defaults.end()) << airplane << " has no slot " << slots[i];
            EXPECT_EQ(linked->second, own->second) << airplane << ": " << slots[i] << " linked to " << slots.front();
        }
    }
}

}  // namespace
