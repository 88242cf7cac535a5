// The flight display's content: the display template, each airplane's damage model and texture sets, and the
// scene's pop-up texts, as the game loads them.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <nlohmann/json.hpp>
#include <set>
#include <string>
#include <vector>

#include "aircraft/armor/FriendArmorController.h"
#include "aircraft/controllers/MainAirplaneControlHelper.h"
#include "aircraft/weapons/BombTypes.h"
#include "aircraft/weapons/GunMachineComponent.h"
#include "engine/animation/Animator.h"
#include "engine/scene/AssetFolder.h"
#include "engine/scene/Instantiate.h"
#include "engine/scene/Resources.h"
#include "engine/ui/Text.h"
#include "foundation/settings/GameEnums.h"
#include "gameplay/display/BaseTextureController.h"
#include "gameplay/display/GameModelArmorVisual.h"
#include "gameplay/display/TextManager.h"
#include "gameplay/display/UIController.h"
#include "tests/support/EngineFixture.h"

namespace {

namespace fs = std::filesystem;
using Game::Airplane::Params::AirplaneTagName;
using Game::Airplane::Params::AirplaneType;

// The project's own asset tree, so a mistake in the data fails these tests just as one in the code
// does.
const fs::path kAssets = fs::path(WINGLINE_SOURCE_DIR) / "assets";

// Runs each test against the real assets and restores the engine's asset root afterwards. The
// loading helper makes live instances, so the tests read components as the engine built them from
// the data.
class DisplayContentTest : public testing_support::EngineFixture {
public:
    void SetUp() override {
        EngineFixture::SetUp();
        engine::AssetFolder::SetRoot(kAssets.string());
    }
    void TearDown() override {
        // Applies to every test here: an error logged while loading or stepping fails it, even if
        // its own checks pass. It has to be read before the runtime and the fixture are taken
        // down.
        EXPECT_EQ(log->Count(engine::LogType::Error), 0u);
        // The order matters: the live instances go first, then the cached assets they were made
        // from, then the root those were loaded under.
        runtime.reset();
        engine::Resources::ClearCache();
        engine::AssetFolder::ResetRoot();
        EngineFixture::TearDown();
    }
    // A missing asset records a failure and gives null instead of stopping the test, so callers
    // must check the result before they use it.
    engine::GameObject* Load(const std::string& path) {
        auto loaded = engine::Resources::Load(path);
        EXPECT_TRUE(loaded) << path;
        return loaded ? engine::Instantiate(loaded) : nullptr;
    }
    static std::vector<AirplaneType> Types() {
        std::vector<AirplaneType> types;
        // Relies on the airplane types being numbered from 0 to 7 without gaps. A type added after
        // them is not tested until this bound is raised.
        for (int i = 0; i <= 7; ++i) types.push_back(static_cast<AirplaneType>(i));
        return types;
    }
};

TEST_F(DisplayContentTest, EachDamageModelHasOneIconPerArmoredPartAndAsManyAsItsHubWaitsFor) {
    for (AirplaneType type : Types()) {
        const std::string name = Settings::EnumName(type);
        engine::GameObject* airplane = Load("Airplanes/" + name);
        engine::GameObject* model = Load("UI/DamageModels/" + name);
        ASSERT_TRUE(airplane && model) << name;
        // Multisets keep duplicates, so two plates with one tag and a single icon for it do not
        // compare equal.
        std::multiset<AirplaneTagName> parts, icons;
        for (auto* armor : airplane->GetComponentsInChildren<Game::Fight::Armor::FriendArmorController>(true))
            if (armor->TagName() != AirplaneTagName::Null) parts.insert(armor->TagName());
        for (auto* icon : model->GetComponentsInChildren<Game::Display::GameModelArmorVisual>(true))
            icons.insert(icon->IconTag());
        EXPECT_EQ(icons, parts) << name;
        // Equal multisets may still share a duplicate: two WingLeft plates with two WingLeft icons
        // pass the line above. Here they fail, as the set has one entry and the multiset two.
        EXPECT_EQ(std::set<AirplaneTagName>(icons.begin(), icons.end()).size(), icons.size()) << name;
        const auto* hub = airplane->GetComponent<Game::Airplane::Controls::Controllers::MainAirplaneControlHelper>();
        ASSERT_NE(hub, nullptr) << name;
        // The hub holds its own number of icons to wait for, kept in the airplane's data apart
        // from the damage model. Adding or removing an icon therefore means changing both. A
        // negative number turns into a huge one in the cast and fails.
        EXPECT_EQ(static_cast<std::size_t>(hub->ArmorSettings().visual), icons.size()) << name;
    }
}

TEST_F(DisplayContentTest, EachAirplaneSwitchesTextureSetsFromCleanToTheWreckByFallingCutoffs) {
    for (AirplaneType type : Types()) {
        const std::string name = Settings::EnumName(type);
        engine::GameObject* airplane = Load("PlayerAirplanes/" + name);
        ASSERT_NE(airplane, nullptr) << name;
        auto* textures = airplane->GetComponentInChildren<Game::Display::BaseTextureController>();
        ASSERT_NE(textures, nullptr) << name;
        // Two sets are the least that can tell a clean airplane from a wreck. This stops the test,
        // because the checks below read the last cutoff.
        ASSERT_GE(textures->textures.size(), 2u) << name;
        EXPECT_EQ(textures->cutoffs.size(), textures->textures.size()) << name;
        // Sorted when read from the back means falling from the front: cutoffs of 0.7, 0.4 and 0
        // read backwards as 0, 0.4, 0.7 and pass. Equal neighbours pass too.
        EXPECT_TRUE(std::is_sorted(textures->cutoffs.rbegin(), textures->cutoffs.rend())) << name;
        EXPECT_LE(textures->cutoffs.back(), 0.0f) << name << ": no hit points left shows the wreck";
        // An undamaged airplane shows the first set, so the clean textures have to stand at index
        // 0.
        EXPECT_EQ(textures->ShownTexture(), 0) << name;
        for (const auto& set : textures->textures) EXPECT_NE(set.Get(), nullptr) << name;
    }
}

TEST_F(DisplayContentTest, TheDisplayHasAReadOutForEveryGunGroupAnIconPerBombTypeAndSoundHeightBands) {
    engine::GameObject* object = Load("UI/FlightDisplay");
    ASSERT_NE(object, nullptr);
    auto* display = object->GetComponent<Game::Display::UIController>();
    ASSERT_NE(display, nullptr);
    for (AirplaneType type : Types()) {
        const std::string name = Settings::EnumName(type);
        engine::GameObject* airplane = Load("Airplanes/" + name);
        ASSERT_NE(airplane, nullptr);
        const std::size_t guns =
            airplane->GetComponentsInChildren<Game::Airplane::Weapons::GunMachineComponent>(true).size();
        // An odd number of guns needs a read-out for each gun, an even number one for each pair: 3
        // guns make 3 groups, 4 guns make 2.
        const std::size_t groups = guns % 2 == 1 ? guns : guns / 2;
        // Spare read-outs are fine, since one display serves all airplanes and must fit the one
        // with the most groups.
        EXPECT_LE(groups, display->fireInfos.size()) << name;
    }
    for (const auto& info : display->fireInfos) {
        EXPECT_NE(info.parent.Get(), nullptr);
        EXPECT_NE(info.type.Get(), nullptr);
    }
    // One icon for each enum value from 0 up to Nuclear, which has to stay the last value for this
    // sum to hold.
    EXPECT_EQ(display->bombsTypes.size(), static_cast<std::size_t>(Game::Airplane::Weapons::BombTypes::Nuclear) + 1);
    // Without this, an empty list would skip the loop below and pass.
    ASSERT_FALSE(display->heightIndicatorInfoes.empty());
    for (std::size_t i = 0; i < display->heightIndicatorInfoes.size(); ++i) {
        const auto& band = display->heightIndicatorInfoes[i];
        // Strictly less, so a band whose cursor has no room to move fails.
        EXPECT_LT(band.cursorZposition.x, band.cursorZposition.y) << i;
        if (i > 0) {
            // The ledges must rise from band to band. Two equal ledges would leave one band with
            // no heights of its own.
            EXPECT_LT(display->heightIndicatorInfoes[i - 1].ledge, band.ledge) << i;
        }
        EXPECT_NE(band._cursor.Get(), nullptr) << i;
        EXPECT_NE(band._var.Get(), nullptr) << i;
    }
    EXPECT_NE(display->enemySignalObject.Get(), nullptr);
}

TEST_F(DisplayContentTest, TheKillPopUpRestartsItsAnimationOnEveryNewScore) {
    engine::GameObject* object = Load("UI/FlightDisplay");
    ASSERT_NE(object, nullptr);
    auto* display = object->GetComponent<Game::Display::UIController>();
    engine::GameObject* kill = display->killScore.Get();
    ASSERT_NE(kill, nullptr);
    auto* animator = kill->GetComponent<engine::Animator>();
    ASSERT_NE(animator, nullptr);
    // Lets the display and its animator start before the first score arrives.
    Step();
    display->Kill_ShowScore(25);
    EXPECT_EQ(kill->GetComponentInChildren<engine::Text>()->text, "+25");
    Step(10);
    EXPECT_TRUE(animator->GetCurrentAnimatorStateInfo(0).IsName("Pop"));
    // The time grows while the clip plays on, so a lower value after the second score can come
    // only from a restart. The ten frames before give it room to fall.
    const float before = animator->GetCurrentAnimatorStateInfo(0).normalizedTime;
    display->Kill_ShowScore(50);
    Step();
    EXPECT_LT(animator->GetCurrentAnimatorStateInfo(0).normalizedTime, before);
    // TearDown counts errors only, so warnings from the animation calls are checked here.
    EXPECT_EQ(log->Count(engine::LogType::Warning), 0u);
}

TEST_F(DisplayContentTest, EveryTextTheAirplanesShowHasAPopUpInItsManager) {
    const nlohmann::json scene = nlohmann::json::parse(std::ifstream(kAssets / "scenes" / "Game.json"));
    std::map<std::string, std::set<std::string>> keys;  // manager type -> keys
    std::map<std::string, int> counts;
    // A std::function rather than auto, because the lambda calls itself for the children. It reads
    // the raw scene file, so the managers are found at any depth without building the scene.
    std::function<void(const nlohmann::json&)> walk = [&](const nlohmann::json& object) {
        for (const auto& component : object.value("components", nlohmann::json::array())) {
            const std::string type = component["type"];
            // Matches part of the type name, so both managers are collected, each under its full
            // type name.
            if (type.find("TextManager") == std::string::npos) continue;
            for (const auto& entry : component["dictionary"]) {
                keys[type].insert(entry["m_ID"].get<std::string>());
                EXPECT_TRUE(engine::Resources::Load(entry["text_object"].get<std::string>())) << entry.dump();
            }
            // A manager without the field counts as 0 positions, which fails the numbers expected
            // below.
            counts[type] = component.value("posCount", 0);
        }
        for (const auto& child : object.value("children", nlohmann::json::array())) walk(child);
    };
    for (const auto& object : scene["objects"]) walk(object);
    const std::string buttons = "Game::Display::BtnPressTextManager", damage = "Game::Display::DamageTextManager";
    // Indexing a map creates a missing entry, so a scene that lacks this manager gives 0 and a
    // plain failure.
    EXPECT_EQ(counts[buttons], 5);
    EXPECT_EQ(counts[damage], 9);

    for (const char* key : {"FlapsUnavailable", "FlapsOn", "FlapsOff", "GearUnavailable", "GearOn", "GearOff",
                            "BreaksUnavailable", "BreaksOn", "BreaksOff", "FuelEmpty"})
        EXPECT_EQ(keys[buttons].count(key), 1u) << key;
    // Every damage text the airplanes' parts name.
    std::set<std::string> damageKeys;
    // Searches objects and arrays at every depth, because parts sit at different levels of an
    // airplane's file.
    std::function<void(const nlohmann::json&)> collect = [&](const nlohmann::json& value) {
        if (value.is_object()) {
            if (auto it = value.find("damageTextID"); it != value.end() && it->is_string() && !it->empty())
                damageKeys.insert(it->get<std::string>());
            for (const auto& item : value) collect(item);
        } else if (value.is_array()) {
            for (const auto& item : value) collect(item);
        }
    };
    for (const auto& file : fs::recursive_directory_iterator(kAssets / "resources" / "Airplanes"))
        if (file.path().extension() == ".json") collect(nlohmann::json::parse(std::ifstream(file.path())));
    // Guards the loop below, which would pass unnoticed if the search had found no keys at all.
    ASSERT_FALSE(damageKeys.empty());
    for (const auto& key : damageKeys) EXPECT_EQ(keys[damage].count(key), 1u) << key;
}

}  // namespace
