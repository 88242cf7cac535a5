/*
 * Tests the end panels that put a mode's result beside its record. Source functions supply the
 * values as pairs, the current result first and the record second, and showing a panel formats
 * them into its texts. A mode without a source is covered too: the panel has to open all the same.
 */
#include <gtest/gtest.h>

#include "gameplay/display/EndPanelSources.h"
#include "gameplay/display/ResultEndPanels.h"
#include "tests/gameplay/display/PanelsFixture.h"

namespace {

using namespace panels_test;
using Game::Display::AirDefenceEndPanel;
using Game::Display::AirFightEndPanel;
using Game::Display::EndPanelSources;
using Game::Display::FreeModeEndPanel;

class ResultEndPanelsTest : public PanelsFixture {
public:
    // Builds the panel on an inactive object, so a test can assign its texts before ShowPanel
    // opens it.
    template <typename Panel>
    Panel* MakePanel() {
        return MakeHidden("Panel")->AddComponent<Panel>();
    }
    engine::Ref<engine::Text> Text(const char* name) { return engine::Ref<engine::Text>(MakeText(name)); }
};

TEST_F(ResultEndPanelsTest, SurvivalTimesReadAsMinutesAndSecondsWrappingAfterAnHour) {
    struct Case {
        float seconds;
        const char* text;
    };
    // Part seconds are cut off, so 59.9 stays at 00:59. Hours are dropped: 3725.5 s is 62 minutes
    // and 5 seconds, and 62 wraps to 02.
    for (const Case c : {Case{0.0f, "00:00"}, Case{59.9f, "00:59"}, Case{61.0f, "01:01"}, Case{3599.0f, "59:59"},
                         Case{3600.0f, "00:00"}, Case{3725.5f, "02:05"}}) {
        SCOPED_TRACE(c.seconds);
        EXPECT_EQ(AirDefenceEndPanel::TimeText(c.seconds), c.text);
    }
}

TEST_F(ResultEndPanelsTest, EachPanelShowsItsModesResultBesideTheRecord) {
    EndPanelSources::SetAirFightKills([] { return std::pair{7, 12}; });
    EndPanelSources::SetAirDefenceTimes([] { return std::pair{95.0f, 130.0f}; });
    EndPanelSources::SetFreeDistances([] { return std::pair{12.345f, 0.05f}; });

    auto* fight = MakePanel<AirFightEndPanel>();
    fight->currentKilled = Text("Killed");
    fight->recordKilled = Text("RecordKilled");
    fight->ShowPanel({false, SceneOrder::Menu});
    EXPECT_EQ(fight->currentKilled.Get()->text, "7");
    EXPECT_EQ(fight->recordKilled.Get()->text, "12");

    auto* defence = MakePanel<AirDefenceEndPanel>();
    defence->currentAlive = Text("Alive");
    defence->recordAlive = Text("RecordAlive");
    defence->ShowPanel({false, SceneOrder::Menu});
    EXPECT_EQ(defence->currentAlive.Get()->text, "01:35");
    EXPECT_EQ(defence->recordAlive.Get()->text, "02:10");

    auto* free = MakePanel<FreeModeEndPanel>();
    free->currentDistance = Text("Distance");
    free->recordDistance = Text("RecordDistance");
    free->ShowPanel({false, SceneOrder::Menu});
    EXPECT_EQ(free->currentDistance.Get()->text, "12.35 km");
    // A record as short as 0.05 reads as dashes instead of a distance.
    EXPECT_EQ(free->recordDistance.Get()->text, "--");
}

TEST_F(ResultEndPanelsTest, AMissingModeControllerIsLoggedAndThePanelStillOpens) {
    auto* fight = MakePanel<AirFightEndPanel>();
    fight->currentKilled = Text("Killed");
    // No kills source is set here, so the count falls back to 0. The record text is also
    // unassigned, and the panel must cope with that empty reference.
    fight->ShowPanel({false, SceneOrder::Menu});
    EXPECT_TRUE(fight->gameObject().activeSelf());
    EXPECT_EQ(fight->currentKilled.Get()->text, "0");
    EXPECT_TRUE(log->Contains(engine::LogType::Error, "no source of the air fight's kills"));
}

}  // namespace
