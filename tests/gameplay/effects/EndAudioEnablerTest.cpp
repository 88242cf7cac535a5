/*
 * Places a trigger position 5 units ahead of the airplane and watches whether a silent sound
 * object is switched on. The airplane is then moved past that position, and the sound may follow
 * only at the component's next periodic check.
 */
#include "gameplay/effects/EndAudioEnabler.h"

#include <gtest/gtest.h>

#include "aircraft/controllers/MainAirplaneControlHelper.h"
#include "tests/gameplay/flight/FlightFixture.h"

namespace {

using namespace flight_test;

class EndAudioEnablerTest : public FlightFixture {};

TEST_F(EndAudioEnablerTest, SwitchesTheSoundOnOnceTheAirplaneIsPastItsPlaceCheckingEveryTwoSeconds) {
    LoadRange(AirplaneType::BF109);
    ASSERT_FALSE(HasFatalFailure());
    auto* sound = Make("EndSound");
    sound->SetActive(false);
    auto* enabler = Make("End")->AddComponent<Game::Effects::EndAudioEnabler>();
    enabler->Audio = engine::Ref<engine::GameObject>(sound);
    enabler->Position = pilot->Position().x + 5.0f;
    pilot->Frame();
    pilot->Frame();
    EXPECT_FALSE(sound->activeSelf());

    auto* hub = Game::Airplane::Controls::Controllers::MainAirplaneControlHelper::Instance();
    hub->SetIsPaused(true);
    // Moves the airplane 10 units on, beyond the mark set at 5.
    hub->SetUpTransform(pilot->Position() + glm::vec2(10.0f, 0.0f), 0.0f);
    pilot->Frame();
    EXPECT_FALSE(sound->activeSelf()) << "the next check is up to 2 s away";
    // These frames have to span the full two-second interval, wherever in it the move fell.
    for (int i = 0; i < 100; ++i) pilot->Frame();
    EXPECT_TRUE(sound->activeSelf());
}

}  // namespace
