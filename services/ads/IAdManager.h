#pragma once
// The game's entry to rewarded advertisements.
#include "foundation/core/IInitializableController.h"
#include "services/ads/ShowRequestData.h"

namespace Services::Ads {

class IAdManager : public Core::IInitializableController {
public:
    /// Queues a rewarded advertisement: `args[0]` runs when the reward is earned, `args[1]` (optional) once when the
    /// request has ended. False when no advertisement will come (the service has not started or failed to start);
    /// nothing is queued then.
    virtual bool TryEnqueueShowRewardedRequest(AdTypes customAdType, Actions args) = 0;
};

}  // namespace Services::Ads
