/*
 * Checks which airplane a launch gets, where it and its damage model are placed, and what happens
 * when no entry fits or the loader is destroyed before its load completes. The setup writes tiny
 * templates and starts a level whose first checkpoint holds the start position and velocity. A
 * test then names the launch's airplane, builds a loader with two entries and initializes it, in
 * that order, because the choice is made during initialization. The objects themselves appear only
 * after further frames.
 */
#include <cmath>
#include <glm/gtc/quaternion.hpp>
#include <stdexcept>

#include "engine/physics/Rigidbody2D.h"
#include "engine/ui/RectTransform.h"
#include "gameplay/control_points/CheckPointControl.h"
#include "gameplay/levels/AirplaneLoadController.h"
#include "tests/gameplay/levels/LevelsFixture.h"

namespace levels_test {
namespace {

using AirplaneType = ::Game::Airplane::Params::AirplaneType;
using Loader = Levels::AirplaneLoadController;

class AirplaneLoadControllerTest : public LevelsFixture {
public:
    void SetUp() override {
        LevelsFixture::SetUp();
        // Without gravity the airplane stays near where it was put, so its position can still be
        // compared some frames later.
        WriteTemplate("Airplanes/Tiny", R"({"name": "Tiny", "components": [
            {"type": "engine::Rigidbody2D", "gravityScale": 0},
            {"type": "engine::BoxCollider2D", "size": [4, 1], "density": 1},
            {"type": "Game::Airplane::Controls::Controllers::MainAirplaneControlHelper"},
            {"type": "Game::Airplane::Controls::Controllers::MainAirplaneController"},
            {"type": "Game::Airplane::Controls::Controllers::ResetStateController"}]})");
        WriteTemplate("UI/DamageModels/Tiny", R"({"name": "TinyModel", "rect": {}})");
        canvas = Make("Canvas");
        canvas->UseTransform<engine::RectTransform>();

        auto* level = MakeLevel("Level", {1});
        auto* loader = MakeLoader();
        loader->levelsMap = {{100, engine::Ref<engine::GameObject>(level)}};
        LaunchCompany(CompanyMode::LevelSelection, 1);
        // The level has to be initialized first: its initial checkpoint, filled in below, is where
        // the airplane's start comes from.
        loader->Initialize();
        auto& completion = loader->InitialCheckPoint()->Completion();
        completion.startPoint = {30.0f, 4.0f};
        completion.autoLocate = true;  // not applied at the start
        // Far from the start point on purpose: if this shift were applied, the position checks
        // would miss by hundreds of units.
        completion.shiftingPosition = {1000.0f, 1000.0f};
        completion.hasVelocity = true;
        completion.startVelocity = {3.0f, 0.0f};
    }

    // Both types share one airplane and one model template, so tests tell the entries apart by the
    // type in the chosen settings, not by the loaded object.
    Loader::AirplanePrefubs Entry(AirplaneType type) {
        Loader::AirplanePrefubs entry;
        entry.planeType = type;
        entry.airplane.fullName = "Airplanes/Tiny";
        const glm::quat rotation = glm::angleAxis(glm::radians(10.0f), glm::vec3(0, 0, 1));
        // Copied field by field, because glm's own quaternion constructor takes w first.
        entry.airplane.TransformInfo.queaternion.quaternion = {rotation.x, rotation.y, rotation.z, rotation.w};
        entry.damagemodel.fullName = "UI/DamageModels/Tiny";
        entry.damagemodel.TransformInfo.transform = engine::Ref<engine::Transform>(&canvas->transform());
        entry.damagemodel.TransformInfo.position = {-200.0f, 150.0f, 0.0f};
        return entry;
    }
    // Also builds derived loaders with the same entries. Their order matters to the loader that
    // picks by position: BF109 is 0 and JetFight is 1. Initialization is left to the test, which
    // may set more fields first.
    template <typename T = Loader>
    T* MakeAirplaneLoader() {
        auto* loader = Make("AirplaneLoader")->AddComponent<T>();
        loader->settings = {Entry(AirplaneType::BF109), Entry(AirplaneType::JetFight)};
        return loader;
    }

    engine::GameObject* canvas = nullptr;
};

TEST_F(AirplaneLoadControllerTest, TheJetFighterModifierLoadsTheJetWhateverTheLaunchNames) {
    Launch().airplane = AirplaneType::BF109;
    // Shows the launch's own choice first, so the change below can only come from the modifier.
    EXPECT_EQ(Loader::Airplane(), AirplaneType::BF109);
    Launch().Modifiers().SetItem(::Game::Params::GameModifierTypes::JetFighter, true);
    EXPECT_EQ(Loader::Airplane(), AirplaneType::JetFight);
    auto* loader = MakeAirplaneLoader();
    loader->Initialize();
    // The entry is already chosen here, before any frame has run.
    EXPECT_EQ(loader->CurrentSettings().planeType, AirplaneType::JetFight);
}

TEST_F(AirplaneLoadControllerTest, TheAirplaneIsNamedAndPlacedAtTheStoredStartAndTheModelUnderItsParent) {
    Launch().airplane = AirplaneType::BF109;
    auto* loader = MakeAirplaneLoader();
    loader->Initialize();
    EXPECT_EQ(loader->LoadedAirplane(), nullptr) << "loads complete on a later frame";
    Step(3);
    auto* airplane = loader->LoadedAirplane();
    ASSERT_NE(airplane, nullptr);
    EXPECT_EQ(airplane->name(), "Airplane");
    // The tolerance leaves room for the drift from the start velocity of 3 units/s during the
    // steps.
    EXPECT_NEAR(airplane->transform().position().x, 30.0f, 0.2f);
    EXPECT_NEAR(airplane->transform().position().y, 4.0f, 0.2f);
    EXPECT_NEAR(airplane->transform().eulerAngles().z, 10.0f, 0.01f);
    EXPECT_NEAR(airplane->GetComponent<engine::Rigidbody2D>()->velocity().x, 3.0f, 0.01f);
    EXPECT_TRUE(Game::Airplane::Controls::Controllers::MainAirplaneControlHelper::IsLoaded());

    auto* model = loader->LoadedDamageModel();
    ASSERT_NE(model, nullptr);
    EXPECT_EQ(model->parent(), canvas);
    // The anchored position belongs to the rect transform, so the model's transform must be of
    // that kind for the check below.
    auto* rect = dynamic_cast<engine::RectTransform*>(&model->transform());
    ASSERT_NE(rect, nullptr);
    EXPECT_EQ(rect->anchoredPosition(), glm::vec2(-200.0f, 150.0f));
}

TEST_F(AirplaneLoadControllerTest, ATypeWithoutAnEntryIsAnError) {
    Launch().airplane = AirplaneType::PE2;
    auto* loader = MakeAirplaneLoader();
    try {
        loader->Initialize();
        // Reached only if nothing was thrown; an exception of another type passes the handler and
        // fails the test as well.
        FAIL() << "no error";
    } catch (const std::runtime_error& error) {
        EXPECT_STREQ(error.what(), "The armor settings for airplane [PE2] not found");
    }
}

TEST_F(AirplaneLoadControllerTest, ALoadCompletingAfterTheLoaderWasDestroyedCreatesNothing) {
    Launch().airplane = AirplaneType::BF109;
    auto* loader = MakeAirplaneLoader();
    loader->Initialize();
    // The load is still pending here, so the frames that follow would complete it for a loader
    // that is gone.
    runtime->Destroy(&loader->gameObject());
    Step(3);
    EXPECT_TRUE(runtime->FindObjectsOfType<Game::Airplane::Controls::Controllers::MainAirplaneController>().empty());
    // The damage model is loaded separately from the airplane, so its parent must have stayed
    // empty too.
    EXPECT_EQ(canvas->childCount(), 0u);
}

TEST_F(AirplaneLoadControllerTest, TheSpecificLoaderTakesTheEntryAtThePositionAndDoesNotPlaceIt) {
    Launch().airplane = AirplaneType::BF109;
    auto* loader = MakeAirplaneLoader<Levels::SpecificAirplaneLoader>();
    loader->loadSpecific = true;
    loader->specificType = AirplaneType::IL_2;  // position 1: the JetFight entry
    loader->Initialize();
    // The launch's BF109 sits at position 0, so getting the JetFight shows that the position
    // decided and the launch did not.
    EXPECT_EQ(loader->CurrentSettings().planeType, AirplaneType::JetFight);
    Step(3);
    ASSERT_NE(loader->LoadedAirplane(), nullptr);
    EXPECT_EQ(loader->LoadedAirplane()->name(), "Airplane");
    // The stored start is at x 30, so staying at 0 proves that the checkpoint was not applied.
    EXPECT_NEAR(loader->LoadedAirplane()->transform().position().x, 0.0f, 0.01f);
    EXPECT_FALSE(Game::Airplane::Controls::Controllers::MainAirplaneControlHelper::IsLoaded());
}

}  // namespace
}  // namespace levels_test
