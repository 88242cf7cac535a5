#pragma once
// One queued show request: its kind and the requester's arguments. For rewarded requests the arguments are actions:
// the first is the reward, the second, when present, runs once when the request has ended.
#include <functional>
#include <vector>

#include "services/ads/AdTypes.h"

namespace Services::Ads {

using Action = std::function<void()>;
using Actions = std::vector<Action>;

template <typename T>
struct ShowRequestData {
    AdTypes AdType{};
    T Args{};
};

}  // namespace Services::Ads
