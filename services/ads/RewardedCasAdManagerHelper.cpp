/*
 * Carries one rewarded request at a time from the head of the queue to its end. A completed
 * notification pays the active request, and a closed or failed one runs its end action and
 * resolves the next. Notifications carry no request identity, so they are matched to whichever
 * request is active.
 */
#include "services/ads/RewardedCasAdManagerHelper.h"

#include <utility>

#include "services/analytics/FirebaseEvents.h"

namespace Services::Ads {

RewardedCasAdManagerHelper::RewardedCasAdManagerHelper(std::shared_ptr<IMediationManager> manager)
    : BaseCasAdManagerHelper<Actions>(std::move(manager)) {
    if (!_manager) return;
    _completed = _manager->OnRewardedAdCompleted.Connect([this] { ManagerOnOnRewardedAdCompleted(); });
    _closed = _manager->OnRewardedAdClosed.Connect([this] { ManagerOnOnRewardedAdClosed(); });
    _failed = _manager->OnRewardedAdFailedToShow.Connect(
        [this](const std::string& error) { ManagerOnOnRewardedAdFailedToShow(error); });
}

RewardedCasAdManagerHelper::~RewardedCasAdManagerHelper() {
    if (!_manager) return;
    _manager->OnRewardedAdCompleted.Disconnect(_completed);
    _manager->OnRewardedAdClosed.Disconnect(_closed);
    _manager->OnRewardedAdFailedToShow.Disconnect(_failed);
}

bool RewardedCasAdManagerHelper::TryResolveShowRequestInternal() {
    if (_adShowQueue.empty()) return false;
    _activeRequestData = std::move(_adShowQueue.front());
    _adShowQueue.pop_front();
    // Cleared before the show, so the flag speaks for the new request.
    _rewardEarned = false;
    if (_manager) _manager->ShowAd(CasAdType());
    return true;
}

void RewardedCasAdManagerHelper::DisposeInternal() {
    if (!_adsInProgress) return;
    if (_activeRequestData && _activeRequestData->Args.size() >= 2 && _activeRequestData->Args[1]) {
        // A copy: the end action may queue a new request, which must not disturb the one running.
        const Action end = _activeRequestData->Args[1];
        // The in-progress flag is still set here, so a request queued by this action joins the
        // back of the queue and waits for ResolveNext below.
        end();
    }
    ResolveNext();
}

void RewardedCasAdManagerHelper::ManagerOnOnRewardedAdCompleted() {
    if (!_adsInProgress || _rewardEarned || !_activeRequestData) return;
    // Set before the reward action runs, so a completed notification raised from within it cannot
    // pay twice.
    _rewardEarned = true;
    const AdTypes adType = _activeRequestData->AdType;
    if (!_activeRequestData->Args.empty() && _activeRequestData->Args[0]) {
        const Action reward = _activeRequestData->Args[0];
        reward();
    }
    Analytics::BoosterSplitIncomeEvent::LogEvent(adType);
}

void RewardedCasAdManagerHelper::ManagerOnOnRewardedAdClosed() { DisposeInternal(); }

void RewardedCasAdManagerHelper::ManagerOnOnRewardedAdFailedToShow(const std::string& /*error*/) { DisposeInternal(); }

}  // namespace Services::Ads
