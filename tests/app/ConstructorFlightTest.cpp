// A constructor flight started from the menu's wing editor: the editor opened as a return from a flight opens it,
// its sliders moved and its start pressed, the loading screen read through, and the game scene's airplane built
// with the surfaces where the editor put them.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include <glm/geometric.hpp>
#include <nlohmann/json.hpp>

#include "aircraft/flight/AdvancedWingsController.h"
#include "aircraft/flight/StatickWingsController.h"
#include "engine/core/Engine.h"
#include "engine/driver/UiDriver.h"
#include "engine/physics/Physics2D.h"
#include "engine/physics/Physics2DSettings.h"
#include "engine/platform/Application.h"
#include "engine/platform/PreferencesStore.h"
#include "engine/scene/AssetFolder.h"
#include "engine/scene/SceneManager.h"
#include "foundation/launch/GameLoadParams.h"
#include "foundation/launch/MenuLoadParams.h"
#include "menu/loading/LoadWindowController.h"
#include "tests/app/AppTestSupport.h"
#include "tests/support/EngineFixture.h"

namespace {

using Game::Airplane::Flight::AdvancedWingsController;
using Game::Airplane::Flight::StatickWingsController;
using Menu::Settings::MenuLoadParams;

constexpr const char* kEditor = "/Canvas/ConstructorRoot/Constructor/";

/// What the game scene built: the player's main wing and rudder in the airplane's frame (the rudder's angle is the
/// stick's from the first frame on, so only its place is compared).
struct Surfaces {
    glm::vec3 wingPosition{};
    float wingAngle = 0.0f;
    glm::vec3 rudderPosition{};
    /// The airplane's pose at the end of the flight.
    glm::vec3 airplanePosition{};
    float airplaneAngle = 0.0f;
};

class ConstructorFlightTest : public testing_support::EngineFixture {
public:
    void SetUp() override {
        EngineFixture::SetUp();
        // The game scene as shipped: the flight is what this test is about.
        const std::filesystem::path assets = std::filesystem::path(WINGLINE_SOURCE_DIR) / "assets";
        engine::AssetFolder::SetRoot(assets.string());
        engine::Application::SetDataPath(data.path());
        engine::PlayerPrefs::Use(std::make_shared<engine::PreferencesStore>());
        engine::Physics2D::Setup(engine::Physics2DSettings::Load(assets / "settings" / "Physics2D.json"));
    }
    void TearDown() override {
        EngineFixture::TearDown();
        engine::PlayerPrefs::Use(nullptr);
    }

    /// Opens the menu on the editor, sets its sliders (path under the editor -> value), presses start, pages
    /// through the loading screen and flies `seconds` of the constructor flight.
    Surfaces FlyFromEditor(const nlohmann::json& sliders, bool clear, float seconds) {
        MenuLoadParams::SetLoadPoint(MenuLoadParams::MenuLoadPoint::Constructor);
        std::string error;
        EXPECT_TRUE(engine::SceneManager::LoadSceneNow("Menu", &error)) << error;
        Step(3);
        EXPECT_TRUE(engine::GameObject::Find("/Canvas/ConstructorRoot/Constructor")) << "the editor is open";
        if (clear) {
            EXPECT_TRUE(engine::ClickUiObject(std::string(kEditor) + "ClearButton"));
        }
        for (auto it = sliders.begin(); it != sliders.end(); ++it)
            EXPECT_TRUE(engine::SetUiValue(std::string(kEditor) + it.key(), it.value())) << it.key();
        EXPECT_TRUE(engine::ClickUiObject(std::string(kEditor) + "StartButton"));
        Step();
        EXPECT_EQ(Menu::Settings::GameLoadParams::Settings().GetGameMode(), Game::Params::GameMode::Constructor);

        for (int page = 0; page < 10 && runtime->ActiveScene().name() == "Menu"; ++page) {
            auto* screen = runtime->FindObjectOfType<Menu::Loading::LoadWindowController>();
            if (screen && screen->btnNext.Get()) screen->btnNext->Click();
            Step(5);
        }
        for (int frame = 0; frame < 500 && !PlayerWing(); ++frame) Step();
        Step();
        EXPECT_EQ(runtime->ActiveScene().name(), "Game");

        Surfaces built;
        auto* wing = PlayerWing();
        auto* rudder = PlayerRudder();
        EXPECT_TRUE(wing && rudder) << "the constructor's airplane was built";
        if (!wing || !rudder) return built;
        built.wingPosition = wing->transform().localPosition();
        built.wingAngle = wing->transform().localEulerAngles().z;
        built.rudderPosition = rudder->transform().localPosition();
        const engine::Ref<engine::GameObject> airplane(Airplane(*wing));
        Advance(seconds);
        EXPECT_TRUE(airplane.Get()) << "the airplane is still there after " << seconds << " s";
        if (airplane.Get()) {
            built.airplanePosition = airplane->transform().position();
            built.airplaneAngle = airplane->transform().eulerAngles().z;
        }
        return built;
    }
    static engine::GameObject* Airplane(const engine::Component& part) {
        for (auto* t = &part.transform(); t; t = t->parent())
            if (t->gameObject().CompareTag("airplane")) return &t->gameObject();
        return nullptr;
    }
    template <typename T>
    T* PlayerSurface() const {
        for (auto* surface : runtime->FindObjectsOfType<T>())
            if (Airplane(*surface)) return surface;
        return nullptr;
    }
    StatickWingsController* PlayerWing() const { return PlayerSurface<StatickWingsController>(); }
    AdvancedWingsController* PlayerRudder() const { return PlayerSurface<AdvancedWingsController>(); }

    app_test::ScratchDir data;
};

float Wrapped(float degrees) { return degrees > 180.0f ? degrees - 360.0f : degrees; }

TEST_F(ConstructorFlightTest, TheFlightCarriesTheEditorsSetUpsAndTheClearedOneTheBase) {
    const Surfaces base = FlyFromEditor(nlohmann::json::object(), true, 2.0f);
    EXPECT_NEAR(Wrapped(base.wingAngle), 8.71f, 1e-3f);
    EXPECT_TRUE(app_test::UnexpectedErrors(*log).empty());
    // the start area is no checkpoint of the company: nothing reports it as the tutorial's -4
    EXPECT_FALSE(log->Contains(engine::LogType::Info, "checkpoint_progress"));

    // WingX -60..60, WingY -30..30, RudderY -20..20: offsets of a quarter and a half of a range.
    const Surfaces moved = FlyFromEditor(
        {{"WingX", 30.0}, {"WingY", -15.0}, {"WingAngle", 20.0}, {"RudderY", 20.0}, {"RudderAngle", -12.0}}, false,
        2.0f);
    EXPECT_NEAR(Wrapped(moved.wingAngle), 20.0f, 1e-3f);
    EXPECT_NEAR(moved.wingPosition.x - base.wingPosition.x, 0.25f, 1e-3f);
    EXPECT_NEAR(moved.wingPosition.y - base.wingPosition.y, -0.25f, 1e-3f);
    EXPECT_NEAR(moved.rudderPosition.x - base.rudderPosition.x, 0.0f, 1e-3f);
    EXPECT_NEAR(moved.rudderPosition.y - base.rudderPosition.y, 0.5f, 1e-3f);
    // The same seconds on the runway end elsewhere: the moved wing carries the airplane differently.
    EXPECT_GT(glm::length(moved.airplanePosition - base.airplanePosition), 0.01f);
    EXPECT_NE(moved.airplaneAngle, base.airplaneAngle);
    EXPECT_TRUE(app_test::UnexpectedErrors(*log).empty());
}

}  // namespace
