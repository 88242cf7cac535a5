// What the level content in assets/ must hold for the loaders, the control points and the streaming to work
// together, and a start of each level set on its real templates:
// - control points and their flags live in the level objects, never in the streamed chunks (the level loader
//   collects them once, and the start point must exist before the airplane arrives);
// - only the company's levels carry company checkpoints; level i holds checkpoints 3i-2 to 3i+1, so 1 to 21 are
//   starts and 22 ends the company; the tutorial maps hold -4 to 1 (A from -1, B from -4); the other modes' level
//   starts at the start area -4; the pilot school has its target;
// - each chunk's band is wider than the longest jump a repair's relaunch makes, and every start point lies in the
//   load band of a chunk that begins there;
// - an airplane placed at a start stands in that start's control point (its layer-19 detector is seen).
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <map>
#include <nlohmann/json.hpp>
#include <set>
#include <string>
#include <vector>

#include "aircraft/controllers/MainAirplaneControlHelper.h"
#include "engine/physics/Physics2D.h"
#include "engine/physics/Physics2DSettings.h"
#include "engine/scene/AssetFolder.h"
#include "engine/scene/Instantiate.h"
#include "engine/scene/Resources.h"
#include "engine/ui/RectTransform.h"
#include "foundation/launch/GameLoadParams.h"
#include "foundation/settings/CurrentRecords.h"
#include "foundation/settings/FirebaseEventsInfo.h"
#include "foundation/settings/GameSettings.h"
#include "gameplay/control_points/ControlPointAggregator.h"
#include "gameplay/control_points/NullPointControl.h"
#include "gameplay/levels/AirplaneLoadController.h"
#include "gameplay/levels/LevelLoadController.h"
#include "gameplay/levels/RuntimeLoadController.h"
#include "tests/foundation/FoundationFixture.h"

namespace levels_test {
namespace {

namespace fs = std::filesystem;
using Json = nlohmann::json;

fs::path Resources() { return fs::path(WINGLINE_SOURCE_DIR) / "assets" / "resources"; }
Json Read(const std::string& path) { return Json::parse(std::ifstream(Resources() / (path + ".json"))); }

bool IsPoint(const std::string& type) {
    return type.find("Game::ControlPoints::") == 0 && type.find("Point") != std::string::npos;
}

/// Visits every object of a template file's tree.
template <typename F>
void Walk(const Json& object, F&& visit) {
    visit(object);
    if (object.contains("children"))
        for (const auto& child : object["children"]) Walk(child, visit);
}

/// Numbers of the points of `type` under `level`.
std::vector<int> Numbers(const Json& level, const std::string& type, const std::string& field) {
    std::vector<int> out;
    Walk(level, [&](const Json& object) {
        if (!object.contains("components")) return;
        for (const auto& c : object["components"])
            if (c["type"] == type) out.push_back(field.empty() ? 0 : c[field].get<int>());
    });
    std::sort(out.begin(), out.end());
    return out;
}

const Json& Child(const Json& object, const std::string& name) {
    for (const auto& child : object["children"])
        if (child["name"] == name) return child;
    throw std::runtime_error("no child " + name);
}

TEST(LevelContent, ChunksCarryNoControlPoints) {
    std::size_t chunks = 0;
    for (const auto& entry : fs::directory_iterator(Resources() / "Levels")) {
        if (entry.path().extension() != ".json") continue;
        ++chunks;
        Walk(Json::parse(std::ifstream(entry.path())), [&](const Json& object) {
            if (!object.contains("components")) return;
            for (const auto& c : object["components"])
                EXPECT_FALSE(IsPoint(c["type"].get<std::string>())) << entry.path() << ": " << c["type"];
        });
    }
    EXPECT_GT(chunks, 0u);
}

TEST(LevelContent, TheCompanyHoldsItsCheckpointsLevelByLevelAndOnlyItCarriesThem) {
    const Json company = Read("Levels/Sets/Company");
    const auto& loader = company["components"][1];
    ASSERT_EQ(loader["type"], "Game::Levels::LevelLoadController");
    ASSERT_EQ(loader["levelsMap"].size(), 7u);
    for (int i = 1; i <= 7; ++i) {
        EXPECT_EQ(loader["levelsMap"][i - 1]["levelEndNum"], 3 * i + 1);
        const Json& level = Child(company, "Level" + std::to_string(i));
        EXPECT_EQ(Numbers(level, "Game::ControlPoints::CheckPointControl", "m_pointNum"),
                  (std::vector<int>{3 * i - 2, 3 * i - 1, 3 * i, 3 * i + 1}))
            << "level " << i;
        EXPECT_EQ(Numbers(level, "Game::ControlPoints::RepairPointControl", "m_pointNum").size(), 1u);
    }
    EXPECT_EQ(loader["tutorialMap"]["lastTutorialCheckpoint"], 1);
    EXPECT_EQ(Numbers(Child(company, "TutorialA"), "Game::ControlPoints::CheckPointControl", "m_pointNum"),
              (std::vector<int>{-1, 1}));
    EXPECT_EQ(Numbers(Child(company, "TutorialA"), "Game::ControlPoints::RepairPointControl", "m_pointNum"),
              (std::vector<int>{0}));
    EXPECT_EQ(Numbers(Child(company, "TutorialB"), "Game::ControlPoints::CheckPointControl", "m_pointNum"),
              (std::vector<int>{-4}));
    EXPECT_EQ(Numbers(Child(company, "TutorialB"), "Game::ControlPoints::TutorialBAirControlPoint", "pointNum"),
              (std::vector<int>{-3, -2, -1, 0, 1}));

    for (const std::string set : {"Open", "PilotSchool"}) {
        const Json other = Read("Levels/Sets/" + set);
        EXPECT_TRUE(Numbers(other, "Game::ControlPoints::CheckPointControl", "m_pointNum").empty()) << set;
        EXPECT_EQ(Numbers(other, "Game::ControlPoints::NullPointControl", "").size(), 1u) << set;
    }
    EXPECT_EQ(Numbers(Read("Levels/Sets/PilotSchool"), "Game::ControlPoints::PilotSchoolCheckPointControl", "").size(),
              1u);
}

/// Per level of every set: the start points, the longest relaunch jump, and the streamed chunks.
struct LevelStreams {
    std::string name;
    std::vector<float> starts;
    float longestJump = 0.0f;
    std::vector<Json> chunks;
};

std::vector<LevelStreams> AllLevels() {
    std::vector<LevelStreams> out;
    for (const std::string set : {"Company", "Open", "PilotSchool"}) {
        const Json levels = Read("Levels/Sets/" + set);
        for (const auto& level : levels["children"]) {
            LevelStreams streams{set + "/" + level["name"].get<std::string>(), {}, 0.0f, {}};
            for (const auto& child : level["children"]) {
                const float x = child.contains("transform") ? child["transform"]["position"][0].get<float>() : 0.0f;
                if (child["name"] == "Streaming")
                    for (const auto& chunk : child["components"][0]["levelsToLoad"]) streams.chunks.push_back(chunk);
                if (!child.contains("children")) continue;
                for (const auto& part : child["children"]) {
                    if (part["name"] != "Point") continue;
                    float halfWidth = 0.0f, offset = 0.0f;
                    for (const auto& c : part["components"]) {
                        if (c["type"] == "engine::BoxCollider2D") {
                            halfWidth = c["size"][0].get<float>() / 2;
                            offset = c["offset"][0].get<float>();
                        }
                        if (c["type"] == "Game::ControlPoints::CheckPointControl" ||
                            c["type"] == "Game::ControlPoints::NullPointControl") {
                            const auto& completion = c.contains("m_completion") ? c["m_completion"] : c["Completion"];
                            streams.starts.push_back(completion["startPoint"][0].get<float>());
                        }
                        if (c["type"] == "Game::ControlPoints::RepairPointControl") {
                            const auto& completion = c["m_completion"];
                            const float start = x + completion["shiftingPosition"][0].get<float>();
                            streams.longestJump = std::max(streams.longestJump, x + offset + halfWidth - start);
                        }
                    }
                }
            }
            out.push_back(streams);
        }
    }
    return out;
}

// A checkpoint's analytics handler registers its point's number in the started-checkpoint map, which holds the
// company's checkpoints only: a handler on a repair point numbered outside them throws at its landing.
TEST(LevelContent, CheckpointAnalyticsSitOnlyOnPointsTheAnalyticsMapHolds) {
    using Info = Settings::Game::Models::CheckPointStartedInfo;
    for (const char* set : {"Levels/Sets/Company", "Levels/Sets/Open", "Levels/Sets/PilotSchool"}) {
        SCOPED_TRACE(set);
        Walk(Read(set), [&](const Json& object) {
            if (!object.contains("components")) return;
            bool handler = false;
            std::vector<int> numbers;
            for (const auto& c : object["components"]) {
                if (c["type"] == "Game::ControlPoints::EnterCheckPointHandler") handler = true;
                for (const char* field : {"m_pointNum", "pointNum"})
                    if (c.contains(field)) numbers.push_back(c[field].get<int>());
            }
            if (!handler) return;
            ASSERT_EQ(numbers.size(), 1u) << object.value("name", "");
            EXPECT_GE(numbers[0], Info::FIRST_INDEX) << object.value("name", "");
            EXPECT_LE(numbers[0], Info::LAST_INDEX) << object.value("name", "");
        });
    }
}

TEST(LevelContent, BandsAreWiderThanARelaunchJumpAndEveryStartIsInALoadBand) {
    const auto levels = AllLevels();
    EXPECT_EQ(levels.size(), 11u);
    for (const auto& level : levels) {
        SCOPED_TRACE(level.name);
        ASSERT_FALSE(level.chunks.empty());
        for (const auto& chunk : level.chunks) {
            EXPECT_GT(chunk["x_delta"].get<float>(), level.longestJump) << chunk["obj_name"];
            EXPECT_LT(chunk["x_load"].get<float>(), chunk["x_remove"].get<float>()) << chunk["obj_name"];
            EXPECT_TRUE(fs::exists(Resources() / (chunk["level"].get<std::string>() + ".json")));
        }
        for (float start : level.starts) {
            const bool loaded = std::any_of(level.chunks.begin(), level.chunks.end(), [start](const Json& chunk) {
                const float load = chunk["x_load"].get<float>();
                return load >= start && load - start <= chunk["x_delta"].get<float>();
            });
            EXPECT_TRUE(loaded) << "start at " << start;
        }
    }
}

// The school teaches a landing: its route streams only what a citizen owns (no gun, no military target), and
// nothing streamed stands on a runway, where the airplane rolls at its take-off and its landing.
TEST(LevelContent, ThePilotSchoolStreamsOnlyCiviliansAndNoneOfThemOnARunway) {
    const Json school = Read("Levels/Sets/PilotSchool");
    const Json& area = Child(school, "StartArea");
    std::vector<std::pair<float, float>> runways;
    for (const std::string airdrome : {"StartAirdrome", "TargetAirdrome"}) {
        const Json& object = Child(area, airdrome);
        const Json& runway = Child(object, "Runway");
        const float centre =
            object["transform"]["position"][0].get<float>() + runway["transform"]["position"][0].get<float>();
        const float half = runway["components"][0]["size"][0].get<float>() / 2;
        runways.emplace_back(centre - half, centre + half);
    }
    const auto& chunks = Child(area, "Streaming")["components"][0]["levelsToLoad"];
    ASSERT_FALSE(chunks.empty());
    for (const auto& chunk : chunks) {
        const Json level = Read(chunk["level"].get<std::string>());
        const float origin = chunk["loadposition"][0].get<float>();
        for (const auto& object : level["children"]) {
            const std::string name = object["template"].get<std::string>();
            SCOPED_TRACE(chunk["obj_name"].get<std::string>() + " " + name);
            float half = 0.0f;
            std::string tag;
            const Json target = Read(name);
            for (const auto& c : target["components"]) {
                if (c["type"] == "engine::BoxCollider2D") half = c["size"][0].get<float>() / 2;
                if (c["type"] == "Game::Fight::Armor::EnemyArmorController") tag = c["enemy_tag_name"];
            }
            EXPECT_EQ(tag, "Citizen");
            const float x = origin + object["transform"]["position"][0].get<float>();
            for (const auto& [from, to] : runways) EXPECT_TRUE(x + half < from || x - half > to) << "at x " << x;
        }
    }
}

class LevelStart : public foundation_test::FoundationFixture {
public:
    void SetUp() override {
        FoundationFixture::SetUp();
        engine::AssetFolder::SetRoot((fs::path(WINGLINE_SOURCE_DIR) / "assets").string());
        engine::Physics2D::Setup(
            engine::Physics2DSettings::Load(fs::path(WINGLINE_SOURCE_DIR) / "assets" / "settings" / "Physics2D.json"));
        MakeLoadedManager();
        launch = Make("GameLoadParams")->AddComponent<Menu::Settings::GameLoadParams>();
        camera = Make("CameraRig");
        auto* canvas = Make("Canvas");
        canvas->UseTransform<engine::RectTransform>();
        Make("FlightDisplay", canvas)->UseTransform<engine::RectTransform>();
    }
    void TearDown() override {
        engine::Resources::ClearCache();
        engine::AssetFolder::ResetRoot();
        FoundationFixture::TearDown();
    }
    /// Starts the level set as its container's list would, then flies frames until the airplane is loaded.
    void Start(const std::string& set, ::Game::Params::GameMode mode, ::Game::Params::CompanyMode company, int num) {
        launch->settings.gameMode = mode;
        launch->settings.storyMode = Menu::Settings::StoryMode(company, num);
        launch->settings.airplane = ::Game::Airplane::Params::AirplaneType::BF109;
        auto loaded = engine::Resources::Load("Levels/Sets/" + set);
        ASSERT_TRUE(loaded);
        engine::Instantiate(loaded);
        Game::Levels::LevelLoadController::Instance()->Initialize();
        Game::Levels::AirplaneLoadController::Instance()->Initialize();
        for (int i = 0; i < 20 && !Game::Airplane::Controls::Controllers::MainAirplaneControlHelper::IsLoaded(); ++i)
            Step();
        ASSERT_TRUE(Game::Airplane::Controls::Controllers::MainAirplaneControlHelper::IsLoaded());
        airplane = Game::Levels::AirplaneLoadController::Instance()->LoadedAirplane();
        camera->transform().set_position(airplane->transform().position());
        Step(50);
    }
    /// The scene services (the shared flak shell among them) are not part of this scene.
    void ExpectOnlyMissingShells() const {
        for (const auto& text : log->Texts(engine::LogType::Error))
            EXPECT_NE(text.find("has no shell \"FlakShell\""), std::string::npos) << text;
    }

    Menu::Settings::GameLoadParams* launch = nullptr;
    engine::GameObject* camera = nullptr;
    engine::GameObject* airplane = nullptr;
};

TEST_F(LevelStart, AnAirplanePlacedAtACompanyCheckpointStandsInItAndTheChunksAroundArrive) {
    // Checkpoint 5 is the second airdrome of level 2.
    Settings::CurrentRecords::Progress()->gameModeInfos.companyModeInfo.SetCheckpointNumber(5);
    Start("Company", ::Game::Params::GameMode::Company, ::Game::Params::CompanyMode::Base, 5);
    auto* loader = Game::Levels::LevelLoadController::Instance();
    EXPECT_EQ(loader->LvlNumber(), 2);
    auto* start = loader->InitialCheckPoint();
    ASSERT_NE(start, nullptr);
    EXPECT_EQ(start->PointNum(), 5);
    EXPECT_TRUE(start->AlreadyEntered()) << "the airplane's detector is seen by its start point";
    EXPECT_EQ(start->RequireDefaultLoseCheck(), std::optional<bool>(true));
    EXPECT_NEAR(airplane->transform().position().y, 1.2f, 1.0f) << "standing on the runway";
    EXPECT_EQ(airplane->name(), "Airplane");

    auto* streaming = loader->LevelObject()->FindChild("Streaming")->GetComponent<Game::Load::RuntimeLoadController>();
    const auto& chunks = streaming->levelsToLoad;
    // The chunk that begins at the start's airdrome (its load line there).
    const auto here = std::find_if(chunks.begin(), chunks.end(),
                                   [](const Game::Load::LoadData& chunk) { return chunk.loadposition.x == 6000.0f; });
    ASSERT_NE(here, chunks.end());
    EXPECT_NE(here->CurrentInstance(), nullptr) << "the chunk of the start is streamed in";
    ExpectOnlyMissingShells();
}

TEST_F(LevelStart, TheOtherModesStartAtTheStartArea) {
    Start("Open", ::Game::Params::GameMode::Free, ::Game::Params::CompanyMode::Null, -4);
    auto* start = Game::Levels::LevelLoadController::Instance()->InitialCheckPoint();
    ASSERT_NE(start, nullptr);
    EXPECT_NE(dynamic_cast<Game::ControlPoints::NullPointControl*>(start), nullptr);
    EXPECT_TRUE(start->AlreadyEntered());
    ExpectOnlyMissingShells();
}

}  // namespace
}  // namespace levels_test
