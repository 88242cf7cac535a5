#pragma once
// What the game uses of an ad mediation service: a start with two outcomes, and a mediation manager that shows an
// advertisement and later reports how it went. Any service stands behind these two interfaces (the local one is
// LocalAdService.h).
//
// Rules a service keeps: exactly one of the start outcomes is reported, on a later frame, on the main thread; after
// `ShowAd(Rewarded)` it reports later exactly one of: completed (reward earned) then closed; closed without a reward;
// failed to show (with an error text). Handlers run synchronously in connection order; the manager outlives every
// handler its owner connected (it is shared).
#include <functional>
#include <memory>
#include <string>

#include "engine/base/Signal.h"

namespace Services::Ads {

/// The service's own kinds of advertisement; the game shows only rewarded ones.
enum class MediationAdType { Banner, Interstitial, Rewarded };

class IMediationManager {
public:
    virtual ~IMediationManager() = default;
    virtual void ShowAd(MediationAdType type) = 0;

    /// The reward was earned.
    engine::Signal<> OnRewardedAdCompleted;
    /// The advertisement was closed (after a reward, or without one).
    engine::Signal<> OnRewardedAdClosed;
    /// The advertisement could not be shown; the text says why.
    engine::Signal<const std::string&> OnRewardedAdFailedToShow;
};

class IAdMediationService {
public:
    virtual ~IAdMediationService() = default;
    /// Whether notifications are delivered on the main thread (the game needs them there).
    virtual void SetMainThreadNotifications(bool value) = 0;
    /// Starts the service; `started` or `failed` is called once, on a later frame.
    virtual void Initialize(std::function<void()> started, std::function<void(const std::string& error)> failed) = 0;
    /// The mediation manager once started, else nullptr.
    virtual std::shared_ptr<IMediationManager> MediationManager() = 0;
};

}  // namespace Services::Ads
