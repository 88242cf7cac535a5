/*
 * Checks that the counter text takes the saved flight count both on a direct Initialize and
 * whenever its object is turned on.
 */
#include "menu/hangar/FlightCountUpdater.h"

#include <gtest/gtest.h>

#include "tests/menu/modes/ModesFixture.h"

namespace {
using Menu::UI::Hangar::FlightCountUpdater;

class FlightCountUpdaterTest : public menu_testing::ModesFixture {};

TEST_F(FlightCountUpdaterTest, WritesTheFlightCountOnStartAndEachTimeItShows) {
    Use({});
    record->statistics.SetFlightsCount(12);
    auto* object = Make("Counter");
    object->SetActive(false);
    auto* text = object->AddComponent<engine::Text>();
    auto* updater = object->AddComponent<FlightCountUpdater>();
    updater->counter = text;
    // The object is still off, so this call alone must write 12; turning it on later picks up 13.
    updater->Initialize();
    EXPECT_EQ(text->text, "12");
    record->statistics.SetFlightsCount(13);
    object->SetActive(true);
    EXPECT_EQ(text->text, "13");
}

}  // namespace
