/*
 * Checks a controller that loads a level chunk and removes it again as a tracked object moves
 * along x, with the object's facing deciding which line loads and which removes. `Build` places
 * the tracked object and enables the controller with one chunk entry; `MoveTo` then shifts the
 * object and steps the runtime, and `Chunk` and `Chunks` show the outcome. A line acts only while
 * the object is within the band beside it, so the positions in the tests are chosen by their
 * distance to the lines at 100 and 300.
 */
#include <glm/gtc/quaternion.hpp>

#include "gameplay/levels/RuntimeLoadController.h"
#include "tests/gameplay/levels/LevelsFixture.h"

namespace levels_test {
namespace {

namespace Load = ::Game::Load;

class RuntimeLoadControllerTest : public LevelsFixture {
public:
    /// A tracked object at `x` and a controller streaming one chunk "Levels/Hills" (load line 100, removal line
    /// 300, band 150) placed at (200, -5).
    void Build(float x, bool adoptChild = false) {
        WriteTemplate("Levels/Hills", R"({"name": "Hills", "children": [{"name": "Hill"}]})");
        tracked = Make("CameraRig");
        tracked->transform().set_position({x, 0.0f, 0.0f});
        auto* object = Make("Streaming");
        object->SetActive(false);
        // Carries the name given in `obj_name` below and exists before the controller is enabled,
        // which is how the controller can recognise it as its chunk.
        if (adoptChild) Make("Chunk1", object);
        controller = object->AddComponent<Load::RuntimeLoadController>();
        controller->airplane = engine::Ref<engine::Transform>(&tracked->transform());
        Load::LoadData data;
        data.loadposition = {200.0f, -5.0f, 0.0f};
        data.x_load = 100.0f;
        data.x_remove = 300.0f;
        data.x_delta = 150.0f;
        data.level = engine::TemplateRef("Levels/Hills");
        data.obj_name = "Chunk1";
        controller->levelsToLoad = {data};
        object->SetActive(true);
    }
    void MoveTo(float x) {
        tracked->transform().set_position({x, 0.0f, 0.0f});
        Step(3);
    }
    // Half a turn about z points the object's own x axis towards negative x, which the controller
    // takes as flying backwards.
    void FaceLeft() { tracked->transform().set_eulerAngles({0.0f, 0.0f, 180.0f}); }
    engine::GameObject* Chunk() const { return controller->levelsToLoad[0].CurrentInstance(); }
    // Counts the controller's children, so a second copy shows up even though `CurrentInstance`
    // returns just one.
    std::size_t Chunks() const { return controller->gameObject().childCount(); }

    engine::GameObject* tracked = nullptr;
    Load::RuntimeLoadController* controller = nullptr;
};

TEST_F(RuntimeLoadControllerTest, FlyingForwardLoadsInTheBandBeforeTheLoadLineAndRemovesPastTheRemovalLine) {
    // At 0 the object is 100 before the load line, inside the band of 150.
    Build(0.0f);
    Step(3);
    auto* chunk = Chunk();
    ASSERT_NE(chunk, nullptr);
    EXPECT_EQ(chunk->name(), "Chunk1");
    EXPECT_EQ(chunk->tag(), "numLevel");
    EXPECT_EQ(chunk->parent(), &controller->gameObject());
    EXPECT_FLOAT_EQ(chunk->transform().position().x, 200.0f);
    EXPECT_FLOAT_EQ(chunk->transform().position().y, -5.0f);
    MoveTo(250.0f);
    EXPECT_EQ(Chunk(), chunk);
    // 50 past the removal line, still within its band, so the chunk goes.
    MoveTo(350.0f);
    EXPECT_EQ(Chunk(), nullptr);
    EXPECT_EQ(Chunks(), 0u);
    MoveTo(500.0f);
    EXPECT_EQ(Chunks(), 0u);
}

TEST_F(RuntimeLoadControllerTest, AJumpPastAWholeBandNeitherLoadsNorRemoves) {
    Build(-200.0f);  // 300 before the load line: outside the band
    Step(3);
    EXPECT_EQ(Chunk(), nullptr);
    MoveTo(120.0f);  // past the load line
    EXPECT_EQ(Chunk(), nullptr);
    // 50 before the load line: back inside the band, so the chunk that was missed at 120 is loaded
    // now.
    MoveTo(50.0f);
    ASSERT_NE(Chunk(), nullptr);
    MoveTo(460.0f);  // 160 past the removal line
    EXPECT_NE(Chunk(), nullptr);
}

TEST_F(RuntimeLoadControllerTest, FlyingBackwardsSwapsTheLines) {
    // Facing left, the removal line at 300 becomes the one that loads. At 400 the object has 100
    // to go to it, within the band.
    Build(400.0f);
    FaceLeft();
    Step(3);
    ASSERT_NE(Chunk(), nullptr) << "loaded within the band behind the removal line";
    MoveTo(150.0f);
    EXPECT_NE(Chunk(), nullptr);
    // Now 50 beyond the line at 100, which removes in this direction.
    MoveTo(50.0f);
    EXPECT_EQ(Chunk(), nullptr) << "removed past the load line";
}

TEST_F(RuntimeLoadControllerTest, AChunkAlreadyInTheSceneIsAdoptedAndNotLoadedAgain) {
    Build(0.0f, true);
    // At 0 the object is in the loading band, so without the adoption a second chunk would appear
    // and the count would be 2.
    Step(5);
    ASSERT_NE(Chunk(), nullptr);
    EXPECT_EQ(Chunk()->tag(), "numLevel");
    EXPECT_EQ(Chunks(), 1u);
}

TEST_F(RuntimeLoadControllerTest, ALoadCompletingAfterTheControllerDiedDoesNothing) {
    Build(0.0f);
    runtime->Destroy(&controller->gameObject());
    Step(3);
    std::size_t chunks = 0;
    // Searches the whole runtime by name, because the controller, whose children `Chunks` counts,
    // is destroyed.
    runtime->ForEachObject([&chunks](engine::GameObject& object) { chunks += object.name() == "Chunk1"; });
    EXPECT_EQ(chunks, 0u);
}

TEST_F(RuntimeLoadControllerTest, AMissingTrackedObjectIsAnErrorAtStart) {
    auto* object = Make("Streaming");
    object->AddComponent<Load::RuntimeLoadController>();
    // `airplane` was left unset; the error is raised in the first step, not when the component is
    // added.
    EXPECT_THROW(Step(), std::invalid_argument);
}

}  // namespace
}  // namespace levels_test
