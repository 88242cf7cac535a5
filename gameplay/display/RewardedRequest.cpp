#include "gameplay/display/RewardedRequest.h"

namespace Game::Display {

bool RequestRewardedBooster(std::function<void()> reward) {
    (void)reward;
    return false;
}

}  // namespace Game::Display
