#pragma once
// A group of progress icons on an upgrade screen: its fill is the mean fill of its icons, and opening it shows the
// group's own view (a group of one icon skips its view and opens that icon at once). The hangar closes every
// group when it closes.
#include <cstdint>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/scene/Reflection.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "menu/shell/NavigationButton.h"

namespace Menu::UI::Upgrades {

class IconProgress;

class IconProgressContainer : public engine::Behaviour {
public:
    /// The opened view of the group.
    engine::Ref<engine::GameObject> container;
    std::vector<engine::Ref<IconProgress>> iconsProgress;

    /// Every live group, in creation order.
    static std::vector<IconProgressContainer*> Instances();

    /// Opens the group (`navigationIndex` is a `NavigationType` value): a group of one icon clicks that icon's
    /// button when opened forward and does nothing else; a group of several shows only its own view and hides the
    /// parent canvas group. A group without icons raises std::logic_error "No items to select!".
    void Open(std::int32_t navigationIndex);
    /// When any group exists: every group's view set to `state`, then the first group's parent canvas group shown
    /// when `state` is false, hidden when true.
    static void SetContainersState(bool state);
    /// The same, leaving the view of `excepting` as it is.
    static void SetContainersState(bool state, const IconProgressContainer* excepting);
    /// Shows (alpha 1, interactable, raycasts) or hides the nearest parent canvas group.
    void SetParentGroupState(bool state);
    /// Leaves the group's view: every view closed and the parent canvas group shown again.
    void SkipPanel();
    /// The fill: the mean of its icons' progress. A group without icons raises "No items to select!".
    void SetProgress();
    /// The mean of its icons' progress, as last computed.
    float Progress() const;

    Menu::NavigationType LastNavigation() const { return _navigationType; }

    WL_FIELDS(IconProgressContainer)
    /// `Open` forward, for a button's click.
    void OpenForward() { Open(static_cast<std::int32_t>(Menu::NavigationType::Forward)); }

    WL_METHODS(IconProgressContainer, engine::Behaviour, WL_METHOD(IconProgressContainer, OpenForward),
               WL_METHOD(IconProgressContainer, SkipPanel))

protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    void FindParts();

    engine::Ref<engine::CanvasGroup> _parentGroup;
    engine::Ref<engine::Image> _image;
    Menu::NavigationType _navigationType = Menu::NavigationType::Forward;
    float progress_ = 0.0f;
};

}  // namespace Menu::UI::Upgrades
