#pragma once
// The local ad mediation service: a component on the ad service's manager object. It "shows" a rewarded
// advertisement as a small overlay of its own on the engine's UI (a canvas "AdOverlay" under its object, with the
// buttons "Reward" and "Skip" that a player or an input script presses) and reports on later frames: "Reward" gives
// completed, then closed a frame later; "Skip" gives closed.
//
// For tests and scripted runs, `script` gives the outcome of the next shows, one step per show, instead of the
// buttons; once it is used up the overlay waits for its buttons again. A start can be made to fail. Every
// notification arrives at least one frame after the call that caused it, in the component's Update (frames, not
// game time, so a paused game still gets its answers). A show asked while one is shown fails to show.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/scene/Reflection.h"
#include "services/ads/IAdMediation.h"

namespace Services::Ads {

/// What a scripted show does.
enum class LocalAdOutcome {
    /// Shows the overlay and waits for a button.
    Buttons,
    /// Completed after `delayFrames`, closed `closeDelayFrames` after that.
    RewardThenClose,
    /// Closed after `delayFrames`, without a reward.
    CloseWithoutReward,
    /// Failed to show after `delayFrames`, with `error`.
    FailToShow,
};
WL_ENUM(LocalAdOutcome, Buttons, RewardThenClose, CloseWithoutReward, FailToShow)

struct LocalAdScriptStep {
    LocalAdOutcome outcome = LocalAdOutcome::Buttons;
    /// Frames from the show to the first notification (at least 1).
    int delayFrames = 1;
    /// Frames from the reward to the close (at least 1).
    int closeDelayFrames = 1;
    std::string error = "No fill";
    WL_FIELDS(LocalAdScriptStep)
};

class LocalAdService : public engine::Behaviour, public IAdMediationService {
public:
    /// The start reports failure with `startError` instead of success.
    bool startFails = false;
    std::string startError = "The local ad service is switched off";
    /// Frames from the start to its outcome (at least 1).
    int startDelayFrames = 1;
    /// The outcomes of the next shows, first one first.
    std::vector<LocalAdScriptStep> script;

    void SetMainThreadNotifications(bool value) override { mainThreadNotifications_ = value; }
    bool MainThreadNotifications() const { return mainThreadNotifications_; }
    void Initialize(std::function<void()> started, std::function<void(const std::string& error)> failed) override;
    std::shared_ptr<IMediationManager> MediationManager() override;

    /// The overlay's buttons (also callable by name).
    void PressReward();
    void PressSkip();
    /// True while an advertisement is shown (from the show until its last notification is due).
    bool IsShowing() const { return showing_; }
    /// How many shows were asked for.
    int ShowCount() const { return showCount_; }
    engine::GameObject* Overlay() const { return overlay_.Get(); }

    WL_FIELDS(LocalAdService)
    WL_METHODS(LocalAdService, engine::Behaviour, WL_METHOD(LocalAdService, PressReward),
               WL_METHOD(LocalAdService, PressSkip))

protected:
    void Awake() override;
    void Update() override;

private:
    class Manager;
    struct Pending {
        std::int64_t dueFrame = 0;
        std::function<void()> notify;
    };

    void Show(MediationAdType type);
    void After(int frames, std::function<void()> notify);
    void SetOverlayShown(bool shown);
    void BuildOverlay();

    bool mainThreadNotifications_ = false;
    bool started_ = false;
    bool showing_ = false;
    int showCount_ = 0;
    std::shared_ptr<Manager> manager_;
    std::vector<Pending> pending_;
    engine::Ref<engine::GameObject> overlay_;
};

}  // namespace Services::Ads
