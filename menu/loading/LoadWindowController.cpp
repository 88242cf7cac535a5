/*
 * Picks the pages to read before a flight and steps through them with the Next button. OnEnable
 * chooses a tutorial, story or random showing; each fills the window queue and then calls
 * EnableWindow for node 0. A story queue holds whole windows, one entry per page to read, and
 * EnableWindow picks the actual page from the progress record at the moment of showing. The queue
 * must therefore be walked in order, since each story page shown advances the record that the next
 * node reads.
 */
#include "menu/loading/LoadWindowController.h"

#include <algorithm>
#include <stdexcept>
#include <string>

#include "engine/platform/Log.h"
#include "engine/platform/Random.h"
#include "engine/scene/FieldCodec.h"
#include "foundation/launch/GameLoadParams.h"
#include "foundation/launch/SceneLoader.h"
#include "foundation/settings/CurrentRecords.h"
#include "foundation/settings/GameSettings.h"

namespace Menu::Loading {
namespace {

using ::Game::Params::CompanyMode;
using ::Game::Params::GameMode;
using ::Settings::Game::Models::LoadingWindowInfo;

// Pages may share a parent, and the parent follows the latest call, so an old page has to be
// switched off before the new one is switched on.
void SetPage(const engine::Ref<engine::GameObject>& page, bool active) {
    auto* live = page.Get();
    if (!live) return;
    live->SetActive(active);
    if (auto* parent = live->parent()) parent->SetActive(active);
}

std::string ModeName(CompanyMode mode) {
    for (const auto& entry : WlEnumNames(static_cast<CompanyMode*>(nullptr)))
        if (entry.value == static_cast<std::int64_t>(mode)) return entry.name;
    return std::to_string(static_cast<int>(mode));
}

}  // namespace

bool LoadWindowController::OpenedObjects::InValidIndex() const { return LoadingWindowInfo::InValidIndex(index); }

std::int32_t LoadWindowController::OpenedObjects::NonShownCount(const LoadingWindowInfo& info) const {
    if (InValidIndex()) return 0;
    const auto pages = static_cast<std::int32_t>(objects.size());
    // The stored value acts as the index of the last page shown, not as a count: with 4 pages and
    // a stored 1, pages 2 and 3 remain, and 4 - 1 - 1 = 2. The lower limit covers a stored index
    // past the end.
    return std::max(0, pages - 1 - info.ShownWindowsCount(index));
}

void LoadWindowController::OpenedObjects::Activate(std::size_t page) const {
    if (page < objects.size()) SetPage(objects[page], true);
}

void LoadWindowController::OpenedObjects::ForceActivate() const {
    for (const auto& page : objects) SetPage(page, true);
}

void LoadWindowController::OpenedObjects::Deactivate() const {
    // Inactive pages are skipped so that their parent is not switched off on their behalf.
    for (const auto& page : objects)
        if (auto* live = page.Get(); live && live->activeSelf()) SetPage(page, false);
}

std::vector<LoadWindowController::OpenedObjects> LoadWindowController::RandomObjectsContainer::Generate() const {
    std::vector<OpenedObjects> pages;
    auto* live = container.Get();
    if (!live) return pages;
    for (std::size_t i = 0; i < live->childCount(); ++i) {
        OpenedObjects page;
        page.objects.push_back(engine::MakeRef(&live->GetChild(i)->gameObject()));
        pages.push_back(std::move(page));
    }
    return pages;
}

const std::vector<LoadWindowController::OpenedObjects>& LoadWindowController::RandomWindows() {
    // A flag rather than an emptiness test, so containers without children are not walked again.
    // Containers changed after the first use are not picked up.
    if (!randomBuilt_) {
        randomBuilt_ = true;
        for (const auto& container : randomContainers) {
            auto pages = RandomObjectsContainer{container}.Generate();
            _randomWindows.insert(_randomWindows.end(), pages.begin(), pages.end());
        }
    }
    return _randomWindows;
}

void LoadWindowController::Start() {
    if (RandomWindows().empty())
        engine::Log::Error("LoadWindowController: " + gameObject().Path() +
                           " has no random pages; showings that need one show no page");
}

void LoadWindowController::OnEnable() {
    const auto& launch = Settings::GameLoadParams::Settings();
    const auto companyMode = launch.GetStoryMode().GetCompanyMode();
    if (launch.GetGameMode() == GameMode::Company && companyMode == CompanyMode::Tutorial) ShowTutorial();
    else if (launch.GetGameMode() == GameMode::Company &&
             (companyMode == CompanyMode::Base || companyMode == CompanyMode::Hardmode ||
              companyMode == CompanyMode::LevelSelection))
        ShowStory(launch.GetStoryMode().LevelNum());
    else ShowRandom();
}

LoadingWindowInfo& LoadWindowController::Record() {
    const auto& progress = ::Settings::CurrentRecords::Progress();
    if (!progress) throw std::logic_error("LoadWindowController: no progress record is loaded");
    auto& infos = progress->gameModeInfos;
    // Only the hard mode has its own reading progress here; the other company modes share one
    // record.
    if (Settings::GameLoadParams::Settings().GetStoryMode().GetCompanyMode() == CompanyMode::Hardmode)
        return infos.hardModeCompanyInfo.loadingWindowInfo;
    return infos.companyModeInfo.loadingWindowInfo;
}

LoadWindowController::OpenedObjects LoadWindowController::DrawRandom() {
    const auto& pages = RandomWindows();
    // An entry without pages is still a valid queue node: activating it shows nothing, and Next is
    // wired as usual.
    if (pages.empty()) return {};
    return pages[static_cast<std::size_t>(engine::Random::Range(0, static_cast<int>(pages.size())))];
}

void LoadWindowController::ShowStory(std::int32_t index) {
    GetStoryQueue(index);
    EnableWindow(0, false);
}

void LoadWindowController::ShowTutorial() {
    OpenedObjects page;
    page.objects.push_back(tutorialWindow);
    _windowQueue = {page};
    EnableWindow(0, true);
}

void LoadWindowController::ShowRandom() {
    _windowQueue = {DrawRandom()};
    EnableWindow(0, true);
}

void LoadWindowController::GetStoryQueue(std::int32_t newShowIndex) {
    _windowQueue.clear();
    // Checkpoints without a story window (the last one) read a random page; the record has no counter for them.
    if (LoadingWindowInfo::InValidIndex(newShowIndex)) {
        _windowQueue.push_back(DrawRandom());
        return;
    }
    const auto& record = Record();
    const std::int32_t next = record.LastShownWindow() + 1;
    const auto find = [this](std::int32_t index) -> const OpenedObjects* {
        for (const auto& window : storyWindows)
            if (window.index == index) return &window;
        return nullptr;
    };
    const auto missing = [&] {
        engine::Log::Error("LoadWindowController: no story window " + std::to_string(newShowIndex) +
                           " (next window by the record " + std::to_string(next) + ", company mode " +
                           ModeName(Settings::GameLoadParams::Settings().GetStoryMode().GetCompanyMode()) +
                           "); showing a random page");
        _windowQueue = {DrawRandom()};
    };
    // Catches up on skipped windows. With next 3 and target 5, if window 3 has two unread pages
    // and window 4 has one, the queue becomes 3, 3, 4 and then 5. Repeated entries are identical
    // copies; they show different pages because the record moves on between them.
    for (std::int32_t i = std::max(next, 0); i < newShowIndex; ++i) {
        const auto* window = find(i);
        if (!window) return missing();
        for (std::int32_t page = window->NonShownCount(record); page > 0; --page) _windowQueue.push_back(*window);
    }
    const auto* window = find(newShowIndex);
    if (!window) return missing();
    // Queued once whether or not it has unread pages; EnableWindow swaps a fully read window for a
    // random page.
    _windowQueue.push_back(*window);
}

void LoadWindowController::EnableWindow(std::size_t node, bool isRandom) {
    if (node >= _windowQueue.size()) return;
    auto* next = btnNext.Get();
    // Each node wires its own step, so the previous listener must go first or one press would run
    // both.
    if (next) next->onClick.RemoveAllListeners();
    // Comes before the activation below because consecutive nodes can be the same window, whose
    // pages may share a parent.
    if (node > 0) _windowQueue[node - 1].Deactivate();

    auto& entry = _windowQueue[node];
    if (isRandom) {
        entry.Activate(0);
    } else {
        auto& record = Record();
        const auto pages = static_cast<std::int32_t>(entry.objects.size());
        // An invalid index has no counter to read; using the page count sends it to the random
        // branch.
        const std::int32_t shown = entry.InValidIndex() ? pages : record.ShownWindowsCount(entry.index);
        // With 3 pages and a stored 1, page 2 is shown and stored; being the last page, it also
        // marks the window as read, so later catch-ups start after it.
        if (!entry.InValidIndex() && shown + 1 < pages) {
            entry.Activate(static_cast<std::size_t>(shown + 1));
            record.SetShownWindowsCount(entry.index, shown + 1);
            if (shown + 1 == pages - 1) record.SetLastShownWindow(entry.index);
        } else {
            // The random page replaces the queue entry itself, so the next node's Deactivate
            // switches off what was really shown. The nested call takes the random branch and
            // wires Next, hence the return.
            entry = DrawRandom();
            EnableWindow(node, true);
            return;
        }
    }

    if (!next) {
        engine::Log::Error("LoadWindowController: " + gameObject().Path() + " has no Next button");
        return;
    }
    const engine::Ref<LoadWindowController> self(this);
    if (node + 1 < _windowQueue.size()) {
        next->onClick.AddListener([self, node] {
            if (auto* live = self.Get()) live->EnableWindow(node + 1, false);
        });
    } else {
        next->onClick.AddListener([self] {
            auto* live = self.Get();
            if (!live) return;
            if (auto* icon = live->loadIcon.Get()) icon->SetActive(true);
            Core::SceneLoader::LoadScene(Core::SceneLoader::Action{});
            // Hidden once loading has been requested, so the player cannot press it again and
            // request another load.
            if (auto* button = live->btnNext.Get()) button->gameObject().SetActive(false);
        });
    }
}

}  // namespace Menu::Loading

WL_DEFINE_RECORD(Menu::Loading::LoadWindowController::OpenedObjects, index, objects)
WL_DEFINE_FIELDS(Menu::Loading::LoadWindowController, engine::Behaviour, storyWindows, tutorialWindow,
                 randomContainers, btnNext, loadIcon)
