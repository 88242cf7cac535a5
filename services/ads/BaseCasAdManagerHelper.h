#pragma once
// A first-in-first-out queue of show requests that shows one advertisement at a time on the service's mediation
// manager. A request arriving while one is shown waits its turn; the subclass ends the shown request (its
// notifications) and the next one is then resolved.
//
// Main thread only (the service delivers its notifications there). The in-progress flag is set before a request is
// resolved, so a requester called back during the show queues behind it instead of starting a second show.
#include <atomic>
#include <cstddef>
#include <deque>
#include <memory>
#include <optional>
#include <utility>

#include "services/ads/IAdMediation.h"
#include "services/ads/ICasAdManagerHelper.h"
#include "services/ads/ShowRequestData.h"

namespace Services::Ads {

template <typename T>
class BaseCasAdManagerHelper : public ICasAdManagerHelper<T> {
public:
    explicit BaseCasAdManagerHelper(std::shared_ptr<IMediationManager> manager) : _manager(std::move(manager)) {}
    BaseCasAdManagerHelper(const BaseCasAdManagerHelper&) = delete;
    BaseCasAdManagerHelper& operator=(const BaseCasAdManagerHelper&) = delete;

    void EnqueueShowRequest(AdTypes adType, T args) override {
        _adShowQueue.push_back(ShowRequestData<T>{adType, std::move(args)});
        if (_adsInProgress) return;
        ResolveNext();
    }

    /// True while a request is being shown.
    bool AdsInProgress() const { return _adsInProgress; }
    /// Requests waiting behind the shown one.
    std::size_t QueuedCount() const { return _adShowQueue.size(); }

protected:
    /// The service's kind of advertisement this queue shows.
    virtual MediationAdType CasAdType() const = 0;
    /// Takes the head of the queue as the active request and shows it; false with an empty queue.
    virtual bool TryResolveShowRequestInternal() = 0;
    /// Ends the active request and moves on to the next one.
    virtual void DisposeInternal() = 0;

    void ResolveNext() {
        _adsInProgress = true;
        std::atomic_thread_fence(std::memory_order_seq_cst);
        if (!TryResolveShowRequestInternal()) _adsInProgress = false;
    }

    std::shared_ptr<IMediationManager> _manager;
    std::deque<ShowRequestData<T>> _adShowQueue;
    /// Stays in place after its request ended, until the next one replaces it.
    std::optional<ShowRequestData<T>> _activeRequestData;
    bool _adsInProgress = false;
};

}  // namespace Services::Ads
