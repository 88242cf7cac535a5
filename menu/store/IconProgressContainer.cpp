/*
 * Averages the progress of a group of icons into one fill and switches between the overview and
 * the groups' detail views. Groups register themselves in a shared list on Awake, which lets one
 * group close the views of the others. Start initialises the icons and then draws the average;
 * later the icons call SetProgress when their slots change. Opening a group of several icons shows
 * its view and hides the parent canvas group, and SkipPanel reverses that.
 */
#include "menu/store/IconProgressContainer.h"

#include <algorithm>
#include <stdexcept>

#include "engine/base/StaticState.h"
#include "engine/scene/FieldCodec.h"
#include "engine/ui/Button.h"
#include "menu/store/IconProgress.h"

namespace Menu::UI::Upgrades {
namespace {

std::vector<engine::Ref<IconProgressContainer>> instances;
engine::StaticReset resetInstances{[] { instances.clear(); }};

[[noreturn]] void NoItems() { throw std::logic_error("No items to select!"); }

}  // namespace

// Returns only groups still alive, in the order they registered.
std::vector<IconProgressContainer*> IconProgressContainer::Instances() {
    std::vector<IconProgressContainer*> live;
    for (const auto& ref : instances)
        if (auto* group = ref.Get()) live.push_back(group);
    return live;
}

void IconProgressContainer::Awake() { instances.emplace_back(this); }

void IconProgressContainer::OnDestroy() {
    // Also sweeps out entries of other groups that have died.
    std::erase_if(instances, [this](const engine::Ref<IconProgressContainer>& ref) {
        return !ref.IsAlive() || ref.Get() == this;
    });
}

void IconProgressContainer::FindParts() {
    // The search begins at the parent, so a canvas group on this very object is not picked.
    if (auto* parent = gameObject().parent())
        _parentGroup = engine::Ref<engine::CanvasGroup>(parent->GetComponentInParent<engine::CanvasGroup>(true));
    if (auto* fill = gameObject().FindChild("fillAmount"))
        _image = engine::Ref<engine::Image>(fill->GetComponent<engine::Image>());
}

void IconProgressContainer::Start() {
    FindParts();
    // Dead entries go first because the loop below dereferences each icon without a check.
    std::erase_if(iconsProgress, [](const engine::Ref<IconProgress>& icon) { return !icon.IsAlive(); });
    for (const auto& icon : iconsProgress) icon.Get()->Initialize(this);
    // Drawn after the loop, since initialising an icon draws only that icon's own fill.
    SetProgress();
}

// Icons at 1, 0.5 and 0 give 0.5. Icons that have died since Start are left out of both the sum
// and the count; with none left it throws instead of dividing by zero.
void IconProgressContainer::SetProgress() {
    std::vector<IconProgress*> icons;
    for (const auto& icon : iconsProgress)
        if (auto* live = icon.Get()) icons.push_back(live);
    if (icons.empty()) NoItems();
    float sum = 0.0f;
    for (auto* icon : icons) sum += icon->UpgradeProgress();
    progress_ = sum / static_cast<float>(icons.size());
    if (auto* image = _image.Get()) image->set_fillAmount(progress_);
}

float IconProgressContainer::Progress() const { return progress_; }

void IconProgressContainer::Open(std::int32_t navigationIndex) {
    _navigationType = static_cast<Menu::NavigationType>(navigationIndex);
    std::vector<IconProgress*> icons;
    for (const auto& icon : iconsProgress)
        if (auto* live = icon.Get()) icons.push_back(live);
    if (icons.empty()) NoItems();
    // A lone icon needs no detail view: moving forward clicks its button directly, and any other
    // direction does nothing.
    if (icons.size() == 1) {
        if (_navigationType != Menu::NavigationType::Forward) return;
        if (auto* button = icons.front()->gameObject().GetComponent<engine::Button>()) button->onClick.Invoke();
        return;
    }
    for (auto* group : Instances())
        if (auto* view = group->container.Get()) view->SetActive(group == this);
    // Runs after the views are switched, and hides the overview behind the opened one.
    SetParentGroupState(false);
}

void IconProgressContainer::SetContainersState(bool state) { SetContainersState(state, nullptr); }

void IconProgressContainer::SetContainersState(bool state, const IconProgressContainer* excepting) {
    const auto groups = Instances();
    if (groups.empty()) return;
    for (auto* group : groups) {
        // The excepted group keeps its view as it is, but the parent canvas group below is still
        // switched.
        if (group == excepting) continue;
        if (auto* view = group->container.Get()) view->SetActive(state);
    }
    // The overview shows when the views are hidden and the reverse; only the first registered
    // group's parent is switched.
    groups.front()->SetParentGroupState(!state);
}

void IconProgressContainer::SetParentGroupState(bool state) {
    // Looks the parent up again if it is missing, so this also works before Start has run.
    if (!_parentGroup.IsAlive()) FindParts();
    auto* group = _parentGroup.Get();
    if (!group) return;
    group->alpha = state ? 1.0f : 0.0f;
    // Switched along with the alpha, so that an invisible group does not take clicks.
    group->interactable = state;
    group->blocksRaycasts = state;
}

void IconProgressContainer::SkipPanel() { SetContainersState(false); }

}  // namespace Menu::UI::Upgrades

WL_DEFINE_FIELDS(Menu::UI::Upgrades::IconProgressContainer, engine::Behaviour, container, iconsProgress)
