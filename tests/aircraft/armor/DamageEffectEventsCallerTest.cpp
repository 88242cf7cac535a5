// The events of a crash template are raised once: when it is created, or at Process, whichever is first.
#include "aircraft/armor/DamageEffectEventsCaller.h"

#include <gtest/gtest.h>

#include "aircraft/armor/CrashSources.h"
#include "tests/aircraft/AirplaneFixture.h"

namespace {
using namespace aircraft_test;
using Game::Fight::Armor::CrashSources;

class DamageEffectEventsCallerTest : public AirplaneFixture {};

TEST_F(DamageEffectEventsCallerTest, ACreatedTemplateRaisesItsEventsOnce) {
    int crashes = 0;
    CrashSources::SetCrashAirplane([&crashes] { ++crashes; });
    WriteTemplate("FX/Crash", R"({"name": "Crash", "components": [
        {"type": "Game::Fight::Armor::DamageEffectEventsCaller", "events": {"events": ["AirplaneCrashed"]}}]})");
    engine::GameObject* crash = Spawn("FX/Crash");
    EXPECT_EQ(crashes, 1);
    auto* caller = crash->GetComponent<Game::Fight::Armor::DamageEffectEventsCaller>();
    EXPECT_TRUE(caller->Ready());
    caller->Process();
    EXPECT_TRUE(caller->SendMessage("Process"));
    Step();
    EXPECT_EQ(crashes, 1);
}

}  // namespace
