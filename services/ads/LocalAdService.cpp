/*
 * Plays the part of an ad network inside the game. Show takes its outcome from the front script
 * step or from the overlay's buttons, turns it into pending entries stamped with a due frame, and
 * Update runs the entries whose frame has come. The flag `showing_` spans the time from an
 * accepted show to its closing or failing entry. A mediation manager is handed out only after a
 * successful start, and it reaches back to the component for each show.
 */
#include "services/ads/LocalAdService.h"

#include <algorithm>
#include <iterator>
#include <utility>

#include "engine/core/Runtime.h"
#include "engine/platform/Log.h"
#include "engine/scene/FieldCodec.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "foundation/settings/GameEnums.h"

namespace Services::Ads {

// The service's mediation manager: it outlives its component (the queue holds it), so it reaches the component
// through a handle and fails a show when the component is gone.
class LocalAdService::Manager final : public IMediationManager {
public:
    explicit Manager(LocalAdService& owner) : owner_(&owner) {}

    void ShowAd(MediationAdType type) override {
        if (auto* owner = owner_.Get()) {
            owner->Show(type);
            return;
        }
        // With the component gone no Update would run a pending entry, so the failure goes through
        // the runtime. It is posted, not raised here, because the caller is still inside its own
        // show call and would be re-entered. The weak pointer lets the manager go if its last
        // owner drops it first.
        std::weak_ptr<Manager> self = self_;
        engine::Runtime::Current().Post([self] {
            if (auto manager = self.lock()) manager->OnRewardedAdFailedToShow("The ad service is gone");
        });
    }

    // Weak, because an owning pointer to itself would keep the manager alive forever.
    // MediationManager fills it right after construction; until then the posted failure could not
    // find its manager.
    std::weak_ptr<Manager> self_;

private:
    engine::Ref<LocalAdService> owner_;
};

namespace {

engine::GameObject* UiBox(const std::string& name, engine::GameObject& parent, glm::vec2 offset, glm::vec2 size) {
    auto* object = engine::RectTransform::CreateObject(name, &parent);
    auto* rect = engine::RectTransform::Of(*object);
    rect->set_sizeDelta(size);
    rect->set_anchoredPosition(offset);
    return object;
}

engine::Text* Label(engine::GameObject& parent, const std::string& text) {
    auto* object = engine::RectTransform::CreateObject("Text", &parent);
    auto* label = object->AddComponent<engine::Text>();
    label->text = text;
    label->alignment = engine::Text::Alignment::MiddleCenter;
    return label;
}

}  // namespace

void LocalAdService::Awake() { BuildOverlay(); }

void LocalAdService::BuildOverlay() {
    if (overlay_) return;
    auto* overlay = engine::RectTransform::CreateObject("AdOverlay", &gameObject());
    auto* canvas = overlay->AddComponent<engine::Canvas>();
    // Above the game's own canvases: the advertisement covers the screen while it is shown.
    canvas->sortingOrder = 1000;
    overlay->AddComponent<engine::Image>();
    Label(*overlay, "Rewarded advertisement");

    // The button listeners hold a handle, so a click that comes after the component is gone does
    // nothing.
    const engine::Ref<LocalAdService> self(this);
    auto* reward = UiBox("Reward", *overlay, {-120.0f, -150.0f}, {200.0f, 80.0f});
    reward->AddComponent<engine::Image>();
    Label(*reward, "Reward");
    reward->AddComponent<engine::Button>()->onClick.AddListener([self] {
        if (auto* service = self.Get()) service->PressReward();
    });
    auto* skip = UiBox("Skip", *overlay, {120.0f, -150.0f}, {200.0f, 80.0f});
    skip->AddComponent<engine::Image>();
    Label(*skip, "Skip");
    skip->AddComponent<engine::Button>()->onClick.AddListener([self] {
        if (auto* service = self.Get()) service->PressSkip();
    });

    // Hidden until a Buttons step. The active state also tells PressReward and PressSkip whether a
    // press counts.
    overlay->SetActive(false);
    overlay_ = engine::Ref<engine::GameObject>(overlay);
}

void LocalAdService::Initialize(std::function<void()> started, std::function<void(const std::string& error)> failed) {
    // The outcome is fixed at the call: changing `startFails` or `startError` during the delay no
    // longer affects this start.
    const bool fails = startFails;
    const std::string error = startError;
    After(startDelayFrames, [this, fails, error, started = std::move(started), failed = std::move(failed)] {
        if (fails) {
            started_ = false;
            if (failed) failed(error);
            return;
        }
        // Set before the callback, which asks for MediationManager straight away and would get
        // null while this is false.
        started_ = true;
        if (started) started();
    });
}

std::shared_ptr<IMediationManager> LocalAdService::MediationManager() {
    if (!started_) return nullptr;
    if (!manager_) {
        // Made on the first request and kept, so later calls share one manager and the handlers
        // connected to it.
        manager_ = std::make_shared<Manager>(*this);
        manager_->self_ = manager_;
    }
    return manager_;
}

void LocalAdService::Show(MediationAdType type) {
    ++showCount_;
    auto fail = [this](std::string error) {
        After(1, [this, error] {
            if (manager_) manager_->OnRewardedAdFailedToShow(error);
        });
    };
    // Both refusals count in `showCount_` but use up no script step and leave `showing_` as it
    // was.
    if (type != MediationAdType::Rewarded) return fail("Only rewarded advertisements are served here");
    if (showing_) return fail("An advertisement is already shown");

    showing_ = true;
    // A default step means Buttons, so an empty script falls through to the overlay.
    LocalAdScriptStep step;
    if (!script.empty()) {
        step = script.front();
        script.erase(script.begin());
    }
    engine::Log::Info("[ADS]: local rewarded advertisement " + std::to_string(showCount_) + " shown (" +
                      Settings::EnumName(step.outcome) + ")");
    const int delay = std::max(1, step.delayFrames);
    switch (step.outcome) {
        case LocalAdOutcome::Buttons:
            SetOverlayShown(true);
            break;
        case LocalAdOutcome::RewardThenClose:
            After(delay, [this] {
                if (manager_) manager_->OnRewardedAdCompleted();
            });
            // Both entries are scheduled now, so the close is counted from the show. With
            // `delayFrames` 3 and `closeDelayFrames` 2, a show on frame 100 completes on frame 103
            // and closes on 105; a close delay of 0 is raised to 1 and gives 104.
            After(delay + std::max(1, step.closeDelayFrames), [this] {
                showing_ = false;
                if (manager_) manager_->OnRewardedAdClosed();
            });
            break;
        case LocalAdOutcome::CloseWithoutReward:
            After(delay, [this] {
                // Cleared before the signal, because a closed handler may start the next queued
                // show within this very call, and Show would refuse it while the flag is set.
                showing_ = false;
                if (manager_) manager_->OnRewardedAdClosed();
            });
            break;
        case LocalAdOutcome::FailToShow:
            After(delay, [this, error = step.error] {
                showing_ = false;
                if (manager_) manager_->OnRewardedAdFailedToShow(error);
            });
            break;
    }
}

void LocalAdService::PressReward() {
    if (!overlay_ || !overlay_->activeSelf()) return;
    // Hiding the overlay at once makes a second press fail the test above, so one show cannot
    // report two endings. `showing_` stays true until the close entry runs.
    SetOverlayShown(false);
    After(1, [this] {
        if (manager_) manager_->OnRewardedAdCompleted();
    });
    After(2, [this] {
        showing_ = false;
        if (manager_) manager_->OnRewardedAdClosed();
    });
}

void LocalAdService::PressSkip() {
    if (!overlay_ || !overlay_->activeSelf()) return;
    SetOverlayShown(false);
    After(1, [this] {
        showing_ = false;
        if (manager_) manager_->OnRewardedAdClosed();
    });
}

void LocalAdService::SetOverlayShown(bool shown) {
    if (auto* overlay = overlay_.Get()) overlay->SetActive(shown);
}

void LocalAdService::After(int frames, std::function<void()> notify) {
    // At least one frame ahead: a call with 0 on frame 50 is due on 51. An entry added by a
    // running handler therefore waits for a later Update.
    pending_.push_back(Pending{engine::Runtime::Current().FrameCount() + std::max(1, frames), std::move(notify)});
}

void LocalAdService::Update() {
    // The notifications run as pending entries of this component (its own lifetime bounds the captured `this`);
    // those due are taken out first, since a handler may schedule more.
    const auto now = engine::Runtime::Current().FrameCount();
    std::vector<Pending> due;
    // Entries still waiting move to the front and due ones to the back, each group in its old
    // order. On frame 11, due frames 12, 10, 11 stay as 12, 10, 11 with `firstDue` at the 10.
    auto firstDue =
        std::stable_partition(pending_.begin(), pending_.end(), [now](const Pending& p) { return p.dueFrame > now; });
    std::move(firstDue, pending_.end(), std::back_inserter(due));
    pending_.erase(firstDue, pending_.end());
    // When entries of several frames are due together, the earlier frame runs first, which keeps a
    // reward ahead of its close. Entries of the same frame keep the order they were scheduled in.
    std::stable_sort(due.begin(), due.end(),
                     [](const Pending& a, const Pending& b) { return a.dueFrame < b.dueFrame; });
    for (auto& entry : due) entry.notify();
}

}  // namespace Services::Ads

WL_DEFINE_RECORD(Services::Ads::LocalAdScriptStep, outcome, delayFrames, closeDelayFrames, error)
WL_DEFINE_FIELDS(Services::Ads::LocalAdService, engine::Behaviour, startFails, startError, startDelayFrames, script)
