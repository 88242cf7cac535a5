/*
 * Checks that the arrow pointing to the instructor gets its target from the running tutorial B.
 * The tutorial is given the instructor's controller before Initialize; ShowPointer then receives
 * just the pointer and the instructor object, and the arrow ends up with the instructor's
 * transform as its target.
 */
#include "gameplay/tutorials/TutorPointerController.h"

#include <gtest/gtest.h>

#include "aircraft/controllers/TutorAirplaneController.h"
#include "aircraft/controllers/TutorSources.h"
#include "engine/core/Transform.h"
#include "engine/scene/Instantiate.h"
#include "engine/scene/Resources.h"
#include "gameplay/tutorials/TutorialBController.h"
#include "tests/gameplay/tutorials/TutorialFixture.h"

namespace {

using namespace tutorial_test;
using Game::Airplane::Controls::Controllers::TutorAirplaneController;

class TutorPointerTest : public TutorialFixture {};

TEST_F(TutorPointerTest, TheInstructorsArrowFindsTheInstructorOfTheRunningTutorial) {
    StartTutorial(CompanyTutorialType::TutorialB, -4);
    ASSERT_FALSE(HasFatalFailure());
    auto* tutorObject = engine::Instantiate(engine::Resources::Load("Bots/Tutor"));
    auto* tutorial = Make("TutorialB")->AddComponent<Game::Tutorials::TutorialBController>();
    tutorial->tutorialType = CompanyTutorialType::TutorialB;
    // Set before Initialize, so that the instructor is known when the tutorial starts.
    tutorial->tutorController = engine::Ref<TutorAirplaneController>(tutorObject->GetComponent<TutorAirplaneController>());
    tutorial->Initialize();

    auto* pointer = engine::Instantiate(engine::Resources::Load("Pointers/TutorArrow"), &Hub().gameObject());
    ASSERT_NE(pointer, nullptr);
    auto* arrow = pointer->GetComponent<Game::Tutorials::TutorPointerController>();
    // The arrow comes out of its template without a target, so the one found below was set by
    // ShowPointer.
    EXPECT_EQ(arrow->Target(), nullptr);
    Game::Airplane::Controls::Controllers::TutorSources::ShowPointer(*pointer, *tutorObject);
    EXPECT_EQ(arrow->Target(), &tutorObject->transform());
    // The arrow is checked after a frame with its target set, both by its own flag and by its
    // child object.
    pilot->Frame();
    EXPECT_TRUE(arrow->IsPointerActive()) << "shown at any distance";
    EXPECT_TRUE(pointer->transform().Find("Arrow")->gameObject().activeSelf());
}

}  // namespace
