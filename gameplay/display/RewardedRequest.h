#pragma once
// The panels' one way to ask for a rewarded advertisement: a booster-kind request carrying only a reward action.
// The reward arrives later on the main thread, at most once per request; false means no advertisement will come
// (and the reward never runs).
#include <functional>

namespace Game::Display {

bool RequestRewardedBooster(std::function<void()> reward);

}  // namespace Game::Display
