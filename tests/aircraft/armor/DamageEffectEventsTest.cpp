// The damage events of crash templates: each reaches its receiver in order, and an unknown value is an error.
#include "aircraft/armor/DamageEffectEvents.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "aircraft/armor/CrashSources.h"
#include "aircraft/components/GearComponent.h"
#include "tests/support/EngineFixture.h"

namespace {

using Game::Airplane::Components::GearComponent;
using Game::Fight::Armor::CrashSources;
using Game::Fight::Armor::DamageEffectEvents;
using Event = DamageEffectEvents::EventType;
using Gear = GearComponent::GearAliveStatus;

class DamageEffectEventsTest : public testing_support::EngineFixture {
public:
    // The base SetUp runs first, then both receivers are installed through static setters. They
    // capture this fixture, so every test installs its own pair, and the strings they push record
    // which receiver ran and in what order.
    void SetUp() override {
        EngineFixture::SetUp();
        CrashSources::SetDamageAirplane([this] { reports.push_back("damaged"); });
        CrashSources::SetCrashAirplane([this] { reports.push_back("crashed"); });
    }
    std::vector<std::string> reports;
};

// The gear events have no callback here: they show only in the static gear status, which is why
// each case compares a status as well as the list of reports.
TEST_F(DamageEffectEventsTest, EachEventReachesItsReceiverInOrder) {
    struct Case {
        std::vector<Event> events;
        Gear gearBefore;
        std::vector<std::string> reports;
        Gear gearAfter;
    };
    const Case cases[] = {
        {{Event::AirplaneDamage, Event::AirplaneCrashed}, Gear::Normal, {"damaged", "crashed"}, Gear::Normal},
        {{Event::GearDamaged}, Gear::Normal, {}, Gear::Damaged},
        {{Event::GearDamaged}, Gear::Killed, {}, Gear::Killed},  // a broken gear stays broken
        {{Event::GearKilled, Event::AirplaneDamage}, Gear::Damaged, {"damaged"}, Gear::Killed},
    };
    for (const Case& c : cases) {
        reports.clear();
        // The status is static and survives from one case to the next. The second case ends at
        // Damaged, for example, while the third has to begin at Killed.
        GearComponent::SetAliveStatus(c.gearBefore);
        DamageEffectEvents{c.events}.SetEvents();
        EXPECT_EQ(reports, c.reports);
        EXPECT_EQ(GearComponent::AliveStatus(), c.gearAfter);
    }
}

TEST_F(DamageEffectEventsTest, AnUnknownEventIsAnOutOfRangeErrorAfterTheOnesBeforeIt) {
    DamageEffectEvents events{{Event::AirplaneDamage, static_cast<Event>(9)}};
    EXPECT_THROW(events.SetEvents(), std::out_of_range);
    // The report made before the throw remains, so events are raised one by one, with no check of
    // the whole list first and no rollback.
    EXPECT_EQ(reports, std::vector<std::string>{"damaged"});
}

}  // namespace
