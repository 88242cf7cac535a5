#pragma once
// The loading screen in front of every flight: one or more pages, each advanced with the Next button; the Next
// button of the last page shows the loading icon and loads the launch mode's scene.
//
// In the company (`Base`, `Hardmode`, `LevelSelection`) each start checkpoint has a story window of pages, shown
// one page per start and never twice; a player whose progress jumped past windows first reads their unseen pages.
// The company tutorial shows its own page; every other mode, a fully read window, and a checkpoint without a
// window (21) show one random page. Which pages were read lives in the company record's `LoadingWindowInfo`
// (the hard company record's in `Hardmode`), written through its saving setters.
//
// The scene must hold at least one random page: without one a start logs an error naming the object, and a
// showing that needs a random page shows none (its Next button still loads the flight).
#include <cstddef>
#include <cstdint>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/scene/Reflection.h"
#include "engine/ui/Button.h"

namespace Settings::Game::Models {
class LoadingWindowInfo;
}

namespace Menu::Loading {

class LoadWindowController : public engine::Behaviour {
public:
    /// One story window (or, with index -1, one random page).
    struct OpenedObjects {
        /// The story window index, 0 to 20; -1 for a random page.
        std::int32_t index = -1;
        /// The pages in showing order; each is shown together with its parent object.
        std::vector<engine::Ref<engine::GameObject>> objects;

        bool InValidIndex() const;
        /// Pages not shown yet by the record (0 for an invalid index).
        std::int32_t NonShownCount(const ::Settings::Game::Models::LoadingWindowInfo& info) const;
        /// Switches page `page` and its parent on.
        void Activate(std::size_t page) const;
        /// Switches every page and its parent on.
        void ForceActivate() const;
        /// Switches every active page and its parent off.
        void Deactivate() const;

        WL_FIELDS(OpenedObjects)
    };

    /// Every child of a container is one random page.
    struct RandomObjectsContainer {
        engine::Ref<engine::Transform> container;
        /// One single-page entry per child, in child order.
        std::vector<OpenedObjects> Generate() const;
    };

    std::vector<OpenedObjects> storyWindows;
    engine::Ref<engine::GameObject> tutorialWindow;
    std::vector<engine::Ref<engine::Transform>> randomContainers;
    engine::Ref<engine::Button> btnNext;
    engine::Ref<engine::GameObject> loadIcon;

    WL_FIELDS(LoadWindowController)

public:
    void ShowStory(std::int32_t index);
    void ShowTutorial();
    void ShowRandom();
    /// The queue of a story showing for start checkpoint `newShowIndex` (see the file comment).
    void GetStoryQueue(std::int32_t newShowIndex);
    /// Shows queue node `node` and wires the Next button.
    void EnableWindow(std::size_t node, bool isRandom);

    /// The pages of the current showing.
    const std::vector<OpenedObjects>& WindowQueue() const { return _windowQueue; }
    /// Every random page, built on first use.
    const std::vector<OpenedObjects>& RandomWindows();

protected:
    void Start() override;
    void OnEnable() override;

private:
    OpenedObjects DrawRandom();
    static ::Settings::Game::Models::LoadingWindowInfo& Record();

    std::vector<OpenedObjects> _randomWindows;
    bool randomBuilt_ = false;
    std::vector<OpenedObjects> _windowQueue;
};

}  // namespace Menu::Loading
