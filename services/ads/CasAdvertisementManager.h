#pragma once
// The rewarded advertisements of the whole run: it starts the ad mediation service of its manager object and,
// once the service has started, owns the rewarded queue. Persistent (`_dontDestroy` in scene data), started from
// the menu's persistent-services list, or by the game scene when that scene was opened on its own.
//
// Until the service has started, and for the rest of the run after a failed start, every request is refused
// (`TryEnqueueShowRewardedRequest` answers false, nothing is queued); a failed start is logged once. Nothing
// retries a failed start. Its `SortId` throws: it sits only in unsorted lists. Main thread only.
#include <cstdint>
#include <memory>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/scene/Reflection.h"
#include "foundation/core/Singleton.h"
#include "services/ads/IAdManager.h"
#include "services/ads/RewardedCasAdManagerHelper.h"

namespace Services::Ads {

class CasAdvertisementManager : public Core::Singleton<CasAdvertisementManager>, public IAdManager {
public:
    /// Makes the service deliver its notifications on the main thread; the game needs it set.
    bool mainThreadNotifications = true;
    /// The ad service's manager object (carries the service component); destroyed with this manager.
    engine::Ref<engine::GameObject> managerAdObject;

    std::int16_t SortId() const override;
    bool WasDestroyed() const override { return wasDestroyed_; }
    /// Starts the service (the registered instance only; a duplicate does nothing).
    void Initialize() override;
    bool TryEnqueueShowRewardedRequest(AdTypes customAdType, Actions args) override;

    /// The service has started: the rewarded queue is made on its mediation manager.
    void OnInitialize();
    /// The service failed to start: logged, and no queue will exist.
    void OnInitializeFailed(const std::string& error);

    /// The rewarded queue, or nullptr before the service started (or after it failed).
    const RewardedCasAdManagerHelper* RewardedQueue() const { return _rewardedManagerHelper.get(); }

    WL_FIELDS(CasAdvertisementManager)

protected:
    /// A duplicate (the menu's own copy on a later entry) takes its ad service object with it, so that one service
    /// and one overlay exist.
    void Awake() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    std::shared_ptr<IMediationManager> _mediationManager;
    std::unique_ptr<RewardedCasAdManagerHelper> _rewardedManagerHelper;
    bool wasDestroyed_ = false;
};

}  // namespace Services::Ads
