/*
 * Checks when the Corvessa panel opens, what its buttons do, and that its video runs only while it
 * is open. TryShowPanel opens it the first time and saves the flight count of that moment; later
 * calls compare the current count with the saved one, using the configured differences. The
 * fixture assembles the whole panel on an inactive object and switches it on last, so that the
 * buttons are wired with every reference set.
 */
#include "menu/hangar/CorvessaPanel.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "engine/audio/VideoPlayer.h"
#include "engine/platform/Application.h"
#include "engine/ui/Button.h"
#include "tests/menu/modes/ModesFixture.h"

namespace {
using Menu::UI::Hangar::CorvessaPanel;

class CorvessaPanelTest : public menu_testing::ModesFixture {
public:
    void SetUp() override {
        ModesFixture::SetUp();
        Use({});
        record->firstRunInfo = Settings::Game::Models::FirstRunInfo::New();
        auto* object = Make("Corvessa");
        object->SetActive(false);
        panelObject = Make("Panel", object);
        panelObject->SetActive(false);
        auto* rect = panelObject->AddComponent<engine::RectTransform>();
        video = panelObject->AddComponent<engine::VideoPlayer>();
        // With automatic play off, a playing video proves that the panel started it.
        video->playOnAwake = false;
        close = Make("Close", panelObject)->AddComponent<engine::Button>();
        store = Make("Store", panelObject)->AddComponent<engine::Button>();
        panel = object->AddComponent<CorvessaPanel>();
        panel->panelOrigin = rect;
        panel->videoPlayer = video;
        panel->closeButton = close;
        panel->gotoStore = store;
        auto config = std::make_shared<Data::Corvessa::PanelShowFlightsConfig>();
        // These are distances from the flight count at the first showing, not flight counts
        // themselves.
        config->flightsToShowPanel = {5, 20};
        panel->panelShowFlightsConfig = engine::AssetRef<Data::Corvessa::PanelShowFlightsConfig>("Config", config);
        object->SetActive(true);
    }
    bool Shown() const { return panelObject->activeSelf(); }

    engine::GameObject* panelObject = nullptr;
    engine::VideoPlayer* video = nullptr;
    engine::Button* close = nullptr;
    engine::Button* store = nullptr;
    CorvessaPanel* panel = nullptr;
};

TEST_F(CorvessaPanelTest, FirstShownThenAgainAtTheConfiguredFlightDifferences) {
    record->statistics.SetFlightsCount(10);
    EXPECT_TRUE(panel->TryShowPanel());
    EXPECT_TRUE(Shown());
    EXPECT_TRUE(video->isPlaying());
    EXPECT_TRUE(record->firstRunInfo.IsCorvessaPanelShown());
    EXPECT_EQ(record->firstRunInfo.FlightsOnPanelFirstShown(), 10);
    close->Click();
    EXPECT_FALSE(Shown());
    EXPECT_FALSE(video->isPlaying());

    struct Case {
        int flights;
        bool shows;
    };
    // The first showing was at 10 flights, so 15 and 30 match the differences 5 and 20. At 16 and
    // 31 the differences are 6 and 21: the match must be exact, and a passed value does not count.
    const Case cases[] = {{10, false}, {15, true}, {16, false}, {30, true}, {31, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.flights);
        record->statistics.SetFlightsCount(c.flights);
        EXPECT_EQ(panel->TryShowPanel(), c.shows);
        EXPECT_EQ(Shown(), c.shows);
        // Closing after each case makes the next Shown check start from a hidden panel.
        panel->ClosePanel();
    }
}

// With the first showing saved at 0 flights, a count of 5 matches the difference 5. Showing the
// panel does not use the match up, so a second call at the same count succeeds too.
TEST_F(CorvessaPanelTest, ShowsTwiceAtOneFlightCountFromTheStartScreenAndTheHangar) {
    record->firstRunInfo.SetIsCorvessaPanelShown(true);
    record->firstRunInfo.SetFlightsOnPanelFirstShown(0);
    record->statistics.SetFlightsCount(5);
    EXPECT_TRUE(panel->TryShowPanel());
    panel->ClosePanel();
    EXPECT_TRUE(panel->TryShowPanel());
}

TEST_F(CorvessaPanelTest, TheStoreButtonOpensTheStorePageAndClosesThePanel) {
    // A reference to the live list, which may already hold entries, so the test compares sizes
    // instead of expecting one entry.
    const auto& opened = engine::Application::OpenedUrls();
    const auto before = opened.size();
    panel->ShowPanel();
    store->Click();
    ASSERT_EQ(opened.size(), before + 1);
    EXPECT_EQ(opened.back(), panel->storeUrl);
    EXPECT_FALSE(Shown());

    // Disabled: both buttons are unwired and the video stops.
    panel->ShowPanel();
    panel->gameObject().SetActive(false);
    EXPECT_FALSE(video->isPlaying());
    store->Click();
    EXPECT_EQ(opened.size(), before + 1);
}

}  // namespace
