/*
 * Moves trigger colliders in and out of a control point and checks when it regards the airplane as
 * inside. The fixture gives the point a trigger area and the project's own physics settings, and
 * Body builds small floating bodies whose detector sits on a chosen layer. Contacts are noticed
 * during physics steps, so each placement is followed by a few steps before AlreadyEntered is
 * read.
 */
#include <filesystem>

#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/Physics2D.h"
#include "engine/physics/Physics2DSettings.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/ui/Button.h"
#include "gameplay/control_points/CheckPointControl.h"
#include "gameplay/control_points/ControlPoint.h"
#include "tests/gameplay/levels/LevelsFixture.h"

namespace levels_test {
namespace {

class ControlPointTest : public LevelsFixture {
public:
    void SetUp() override {
        LevelsFixture::SetUp();
        engine::Physics2D::Setup(engine::Physics2DSettings::Load(std::filesystem::path(WINGLINE_SOURCE_DIR) / "assets" /
                                                                 "settings" / "Physics2D.json"));
        point = MakePoint<CP::CheckPointControl>(nullptr, 3);
        auto* area = point->gameObject().AddComponent<engine::BoxCollider2D>();
        // Reaches 10 units to each side, so a body moved by 50 is well clear of it.
        area->set_size({20.0f, 10.0f});
        area->set_isTrigger(true);
    }
    /// A floating body at `x` with a trigger child on `layer`.
    engine::Rigidbody2D* Body(float x, int layer) {
        auto* object = Make("Body");
        object->transform().set_position({x, 0.0f, 0.0f});
        auto* body = object->AddComponent<engine::Rigidbody2D>();
        // Without gravity the body stays where the test puts it during the steps.
        body->set_gravityScale(0.0f);
        auto* detector = Make("Detector", object);
        // The layer is set on the child that carries the collider, not on the body's own object.
        detector->set_layer(layer);
        auto* box = detector->AddComponent<engine::BoxCollider2D>();
        box->set_size({1.0f, 1.0f});
        box->set_isTrigger(true);
        return body;
    }
    CP::CheckPointControl* point = nullptr;
};

TEST_F(ControlPointTest, OnlyTheLayer19DetectorEntersAndLeavesThePoint) {
    auto* other = Body(0.0f, 10);
    Step(3);
    EXPECT_FALSE(point->AlreadyEntered()) << "a collider on another layer is ignored";
    // Removed at once, so the next body is the sole possible cause of an entry.
    runtime->DestroyImmediate(&other->gameObject());

    auto* detector = Body(0.0f, 19);
    Step(3);
    EXPECT_TRUE(point->AlreadyEntered());
    detector->set_position({50.0f, 0.0f});
    Step(3);
    EXPECT_FALSE(point->AlreadyEntered());
    detector->set_position({0.0f, 0.0f});
    Step(3);
    EXPECT_TRUE(point->AlreadyEntered());
    // Exit clears the state by itself, though the detector still overlaps the area.
    point->Exit();
    EXPECT_FALSE(point->AlreadyEntered());
}

TEST_F(ControlPointTest, SceneDataCanBindExitToAnEvent) {
    Body(0.0f, 19);
    Step(3);
    ASSERT_TRUE(point->AlreadyEntered());
    auto* button = Make("Leave")->AddComponent<engine::Button>();
    // The call is bound by method name, as scene data stores it, so a name that is not found would
    // show at run time and not when compiling. The check for zero warnings below covers that.
    button->onClick.persistentCalls.push_back({engine::Ref<engine::Component>(point), "Exit"});
    button->Click();
    EXPECT_FALSE(point->AlreadyEntered());
    EXPECT_EQ(log->Count(engine::LogType::Warning), 0u) << testing::PrintToString(log->Texts(engine::LogType::Warning));
}

}  // namespace
}  // namespace levels_test
