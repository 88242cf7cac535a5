#pragma once
// The rewarded queue: each shown advertisement runs its requester's reward action when the reward is earned (and
// sends the reward's analytics event), and its end action once when the advertisement has closed or failed to
// show. Only then does the queue move on, so a close always ends the request it belongs to and a reward always pays
// the requester whose advertisement is shown. A reward with nothing shown, a second reward, and a close with
// nothing shown do nothing.
//
// The helper connects to the manager's notifications when it is made and disconnects when it goes.
#include <string>

#include "engine/base/Signal.h"
#include "services/ads/BaseCasAdManagerHelper.h"

namespace Services::Ads {

class RewardedCasAdManagerHelper final : public BaseCasAdManagerHelper<Actions> {
public:
    explicit RewardedCasAdManagerHelper(std::shared_ptr<IMediationManager> manager);
    ~RewardedCasAdManagerHelper() override;

    /// True once the shown request's reward was paid.
    bool RewardEarned() const { return _rewardEarned; }

protected:
    MediationAdType CasAdType() const override { return MediationAdType::Rewarded; }
    bool TryResolveShowRequestInternal() override;
    void DisposeInternal() override;

private:
    void ManagerOnOnRewardedAdCompleted();
    void ManagerOnOnRewardedAdClosed();
    void ManagerOnOnRewardedAdFailedToShow(const std::string& error);

    bool _rewardEarned = false;
    engine::Signal<>::Id _completed = 0;
    engine::Signal<>::Id _closed = 0;
    engine::Signal<const std::string&>::Id _failed = 0;
};

}  // namespace Services::Ads
