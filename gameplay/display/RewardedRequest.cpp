/*
 * Passes a reward callback to the advertisement manager's queue, returning false when there is no
 * manager or it declines the request.
 */
#include "gameplay/display/RewardedRequest.h"

#include <utility>

#include "services/ads/CasAdvertisementManager.h"

namespace Game::Display {

bool RequestRewardedBooster(std::function<void()> reward) {
    auto* ads = Services::Ads::CasAdvertisementManager::Instance();
    return ads && ads->TryEnqueueShowRewardedRequest(Services::Ads::AdTypes::RewardedBooster, {std::move(reward)});
}

}  // namespace Game::Display
