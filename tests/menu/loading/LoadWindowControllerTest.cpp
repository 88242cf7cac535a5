/*
 * Checks which pages the loading screen shows before a flight and how it records them. Launch sets
 * the mode and checkpoint, Walk opens the screen and clicks Next until a scene load is requested,
 * and the list of pages seen is compared with the expected one. The progress record is real but
 * fresh for each SetUp, while saves and scene loads go to recording functions, so no scene is
 * loaded. Story pages depend on that record, so tests fill it before Walk and read it afterwards.
 */
#include "menu/loading/LoadWindowController.h"

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/ui/Button.h"
#include "foundation/launch/GameLoadParams.h"
#include "foundation/launch/SceneLoader.h"
#include "foundation/settings/CurrentRecords.h"
#include "foundation/settings/GameSettings.h"
#include "foundation/settings/SaveRequests.h"
#include "tests/support/EngineFixture.h"

namespace {

using ::Game::Params::CompanyMode;
using ::Game::Params::GameMode;
using Pages = std::vector<std::string>;
using Info = Settings::Game::Models::LoadingWindowInfo;

class LoadWindowControllerTest : public testing_support::EngineFixture {
public:
    void SetUp() override {
        EngineFixture::SetUp();
        // Cleared by hand because the story queue test runs TearDown and SetUp again on the same
        // fixture object, once per case.
        pages.clear();
        loads.clear();
        saves = 0;
        Settings::SaveRequests::Set<Settings::Game::GameSettings>([this] { ++saves; });
        Settings::CurrentRecords::SetProgress(
            std::make_shared<Settings::Game::GameSettings>(Settings::Game::GameSettings::New()));
        // Launch writes through this component's settings, so it has to exist before a test calls
        // Launch.
        Make("GameLoadParams")->AddComponent<Menu::Settings::GameLoadParams>();
        Core::SceneLoader::SetLoadFunction([this](int index) { loads.push_back(index); });

        screenObject = Make("LoadWindow");
        screenObject->SetActive(false);
        screen = screenObject->AddComponent<Menu::Loading::LoadWindowController>();
        auto* next = Make("Next", screenObject);
        screen->btnNext = engine::MakeRef(next->AddComponent<engine::Button>());
        icon = Make("LoadIcon", screenObject);
        icon->SetActive(false);
        screen->loadIcon = engine::MakeRef(icon);
        auto* tutorial = Make("TutorialWindow");
        AddPage("tutorial", tutorial);
        screen->tutorialWindow = engine::MakeRef(pages["tutorial"]);
        auto* randoms = Make("Randoms");
        AddPage("r0", randoms);
        AddPage("r1", randoms);
        // The container's children are the random pages, here r0 and r1.
        screen->randomContainers = {engine::MakeRef(&randoms->transform())};
        Step();
    }
    void TearDown() override {
        // The function captures this fixture, so it is removed before the fixture goes away.
        Core::SceneLoader::SetLoadFunction({});
        Settings::CurrentRecords::SetProgress(nullptr);
        EngineFixture::TearDown();
    }

    // Hides the parent as well: a page counts as visible once the controller has activated both
    // the page and its window.
    void AddPage(const std::string& name, engine::GameObject* parent) {
        auto* page = Make(name, parent);
        page->SetActive(false);
        parent->SetActive(false);
        pages[name] = page;
    }
    /// Story window `index` with pages "w<index>p0", "w<index>p1", ...
    void AddWindow(int index, int pageCount) {
        auto* window = Make("Window" + std::to_string(index));
        Menu::Loading::LoadWindowController::OpenedObjects entry;
        entry.index = index;
        for (int page = 0; page < pageCount; ++page) {
            const auto name = "w" + std::to_string(index) + "p" + std::to_string(page);
            AddPage(name, window);
            entry.objects.push_back(engine::MakeRef(pages[name]));
        }
        screen->storyWindows.push_back(entry);
    }
    // The base and hard companies keep separate records; every mode other than Hardmode gets the
    // base one here. The reference points into the current progress, so fetch it again after
    // SetUp.
    Info& Record(CompanyMode mode = CompanyMode::Base) {
        auto& infos = Settings::CurrentRecords::Progress()->gameModeInfos;
        return mode == CompanyMode::Hardmode ? infos.hardModeCompanyInfo.loadingWindowInfo
                                             : infos.companyModeInfo.loadingWindowInfo;
    }
    void Launch(GameMode game, CompanyMode company = CompanyMode::Null, int checkpoint = 0) {
        auto& launch = Menu::Settings::GameLoadParams::Settings();
        launch.gameMode = game;
        launch.storyMode = Menu::Settings::StoryMode(company, checkpoint);
    }
    /// The visible pages ("r" for either random page).
    std::string Visible() const {
        // Pages visible together are joined, as in "w1p0+w1p1", so a page left open behind the
        // next one fails the comparison.
        std::string shown;
        for (const auto& [name, page] : pages)
            if (page->activeSelf() && page->parent()->activeSelf())
                shown += (shown.empty() ? "" : "+") + (name[0] == 'r' ? std::string("r") : name);
        return shown;
    }
    /// One start of a flight as the player makes it: the screen comes up, Next is clicked until the scene loads.
    Pages Walk() {
        // Undoes what the previous walk left behind, including the Next button, which is hidden
        // once loading starts.
        for (auto& [name, page] : pages) {
            page->SetActive(false);
            page->parent()->SetActive(false);
        }
        screen->btnNext.Get()->gameObject().SetActive(true);
        // Switching off and on again makes the controller start over, even if the screen was still
        // open.
        screenObject->SetActive(false);
        screenObject->SetActive(true);
        Pages walk;
        const auto loadsBefore = loads.size();
        // The page is noted before the click that leaves it, so a walk with one page has one
        // entry. The guard ends the loop if a load is never requested.
        for (int guard = 0; guard < 50 && loads.size() == loadsBefore; ++guard) {
            walk.push_back(Visible());
            screen->btnNext.Get()->Click();
        }
        return walk;
    }

    int saves = 0;
    std::vector<int> loads;
    std::map<std::string, engine::GameObject*> pages;
    engine::GameObject* screenObject = nullptr;
    engine::GameObject* icon = nullptr;
    Menu::Loading::LoadWindowController* screen = nullptr;
};

TEST_F(LoadWindowControllerTest, EachStartOfALevelShowsItsNextUnseenPageThenRandomPages) {
    AddWindow(1, 3);
    Launch(GameMode::Company, CompanyMode::Base, 1);
    EXPECT_EQ(Walk(), Pages{"w1p0"});
    // The counter holds the index of the last page shown, not a number of pages: 0 after the first
    // page, 2 after the third.
    EXPECT_EQ(Record().ShownWindowsCount(1), 0);
    // A window counts as shown when its last page has been read, so the record stays at 0 here and
    // moves to 1 after the third page.
    EXPECT_EQ(Record().LastShownWindow(), 0);
    EXPECT_EQ(Walk(), Pages{"w1p1"});
    EXPECT_EQ(Walk(), Pages{"w1p2"});
    EXPECT_EQ(Record().ShownWindowsCount(1), 2);
    EXPECT_EQ(Record().LastShownWindow(), 1);
    EXPECT_EQ(Walk(), Pages{"r"});
    EXPECT_EQ(Record().ShownWindowsCount(1), 2);
    EXPECT_GE(saves, 4);
    EXPECT_EQ(loads, (std::vector<int>{1, 1, 1, 1}));
    EXPECT_TRUE(icon->activeSelf());
    EXPECT_FALSE(screen->btnNext.Get()->gameObject().activeSelf());
}

TEST_F(LoadWindowControllerTest, TheStoryQueueReadsTheUnseenPagesOfSkippedWindowsFirst) {
    struct Case {
        const char* name;
        int lastShown;
        // With two pages per window, counter 0 leaves the second page unseen and 1 means the
        // window is fully read.
        std::map<int, int> counters;  // window -> shown-page counter
        int checkpoint;
        Pages walk;
        int lastShownAfter;
    };
    // In the first case the record is 3 and the checkpoint 6. Window 4 has its second page left,
    // window 5 has both, and the target window adds just its next page, giving w4p1, w5p0, w5p1,
    // w6p0. Window 6 is then half read, so the record ends at 5. A fresh record stands at 0, so
    // the jump to 2 starts at window 1 and leaves window 0 out.
    const std::vector<Case> cases = {
        {"jump from 3 to 6", 3, {{4, 0}}, 6, {"w4p1", "w5p0", "w5p1", "w6p0"}, 5},
        {"no jump", 3, {}, 4, {"w4p0"}, 3},
        {"skipped windows already read", 3, {{4, 1}, {5, 1}}, 6, {"w6p0"}, 3},
        {"a lower checkpoint than the record", 5, {{2, 1}}, 2, {"r"}, 5},
        {"fresh record from checkpoint 0", 0, {}, 0, {"w0p0"}, 0},
        {"fresh record jumping to 2", 0, {}, 2, {"w1p0", "w1p1", "w2p0"}, 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The cases change the record and the windows, so each one gets a new fixture; gtest has
        // already run SetUp once before the loop.
        TearDown();
        SetUp();
        for (int window = 0; window <= 6; ++window) AddWindow(window, 2);
        Record().SetLastShownWindow(c.lastShown);
        for (const auto& [window, counter] : c.counters) Record().SetShownWindowsCount(window, counter);
        Launch(GameMode::Company, CompanyMode::LevelSelection, c.checkpoint);
        EXPECT_EQ(Walk(), c.walk);
        EXPECT_EQ(Record().LastShownWindow(), c.lastShownAfter);
        EXPECT_EQ(loads, std::vector<int>{1});
    }
}

// Checkpoint 21 has no story window (windows are 0..20): a random page, the record untouched, no error.
TEST_F(LoadWindowControllerTest, TheLastCheckpointShowsARandomPageWithoutTouchingTheRecord) {
    for (int window = 0; window <= 20; ++window) AddWindow(window, 1);
    Record().SetLastShownWindow(20);
    Launch(GameMode::Company, CompanyMode::Base, 21);
    // Taken after the set-up, so a save made by the walk itself would show.
    const int savesBefore = saves;
    EXPECT_EQ(Walk(), Pages{"r"});
    EXPECT_EQ(saves, savesBefore);
    EXPECT_EQ(Record().LastShownWindow(), 20);
    EXPECT_FALSE(log->Contains(engine::LogType::Error, "LoadWindowController"));
    EXPECT_FALSE(log->Contains(engine::LogType::Exception, ""));
}

TEST_F(LoadWindowControllerTest, AStoryWindowOutsideTheValidRangeShowsARandomPage) {
    AddWindow(21, 2);
    screen->storyWindows.back().index = 21;
    screen->EnableWindow(0, false);  // an empty queue does nothing
    screen->GetStoryQueue(-1);
    // For an index outside the range the queue still gets one entry, with index -1, which stands
    // for a random page.
    EXPECT_EQ(screen->WindowQueue().size(), 1u);
    EXPECT_EQ(screen->WindowQueue().front().index, -1);
    // The window has two pages and nothing recorded, yet reports none unseen, because 21 lies
    // outside the valid windows.
    EXPECT_EQ(screen->storyWindows.back().NonShownCount(Record()), 0);
}

TEST_F(LoadWindowControllerTest, HardModeUsesTheHardCompanyRecord) {
    AddWindow(2, 2);
    Record(CompanyMode::Base).SetLastShownWindow(1);
    // Window 2 is fully read in the base record and untouched in the hard one. Reading the wrong
    // record would give a random page instead of w2p0.
    Record(CompanyMode::Base).SetShownWindowsCount(2, 1);
    Record(CompanyMode::Hardmode).SetLastShownWindow(1);
    Launch(GameMode::Company, CompanyMode::Hardmode, 2);
    EXPECT_EQ(Walk(), Pages{"w2p0"});
    EXPECT_EQ(Record(CompanyMode::Hardmode).ShownWindowsCount(2), 0);
    EXPECT_EQ(Record(CompanyMode::Base).ShownWindowsCount(2), 1);
}

TEST_F(LoadWindowControllerTest, AMissingStoryWindowIsLoggedAndShowsARandomPage) {
    AddWindow(1, 2);
    Launch(GameMode::Company, CompanyMode::Base, 3);
    // Window 1 still has unseen pages, but without window 3 they are not shown either. The single
    // entry also proves that the scene loads after one click.
    EXPECT_EQ(Walk(), Pages{"r"});
    EXPECT_TRUE(log->Contains(engine::LogType::Error, "no story window 3 (next window by the record 1, company mode Base)"));
}

TEST_F(LoadWindowControllerTest, OtherModesShowOneRandomPageAndTheTutorialItsOwnPage) {
    AddWindow(1, 2);
    struct Case {
        GameMode game;
        CompanyMode company;
        Pages walk;
        int scene;
    };
    // Every row passes checkpoint 1 and window 1 exists, so a mode that wrongly consulted the
    // story would show w1p0. AntiAirCraft is the row that loads scene 2.
    for (const auto& c : {Case{GameMode::Airfight, CompanyMode::Null, {"r"}, 1},
                          Case{GameMode::Free, CompanyMode::Null, {"r"}, 1},
                          Case{GameMode::Constructor, CompanyMode::Null, {"r"}, 1},
                          Case{GameMode::PilotSchool, CompanyMode::Null, {"r"}, 1},
                          Case{GameMode::AntiAirCraft, CompanyMode::Null, {"r"}, 2},
                          Case{GameMode::Company, CompanyMode::Tutorial, {"tutorial"}, 1}}) {
        SCOPED_TRACE(static_cast<int>(c.game));
        loads.clear();
        Launch(c.game, c.company, 1);
        EXPECT_EQ(Walk(), c.walk);
        EXPECT_EQ(loads, std::vector<int>{c.scene});
    }
    // -1 means no page of the window was ever shown; none of the rows may touch the story record.
    EXPECT_EQ(Record().ShownWindowsCount(1), -1);
}

TEST_F(LoadWindowControllerTest, AScreenWithoutRandomPagesIsAnErrorAtStartAndStillLoads) {
    // A second screen with no random containers and no load icon. Walk drives the fixture's own
    // screen, so this one is activated and clicked by hand.
    auto* bare = Make("BareLoadWindow");
    bare->SetActive(false);
    auto* controller = bare->AddComponent<Menu::Loading::LoadWindowController>();
    auto* next = Make("Next", bare);
    controller->btnNext = engine::MakeRef(next->AddComponent<engine::Button>());
    Launch(GameMode::Airfight);
    bare->SetActive(true);
    Step();
    EXPECT_TRUE(log->Contains(engine::LogType::Error, "BareLoadWindow has no random pages"));
    // The error must not trap the player: Next still requests the flight scene.
    next->GetComponent<engine::Button>()->Click();
    EXPECT_EQ(loads, std::vector<int>{1});
}

}  // namespace
