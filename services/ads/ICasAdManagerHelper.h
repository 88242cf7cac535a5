#pragma once
// A queue of show requests of one kind of advertisement.
#include "services/ads/AdTypes.h"

namespace Services::Ads {

template <typename T>
class ICasAdManagerHelper {
public:
    virtual ~ICasAdManagerHelper() = default;
    /// Queues a request; it is shown at once when nothing else is being shown.
    virtual void EnqueueShowRequest(AdTypes adType, T args) = 0;
};

}  // namespace Services::Ads
