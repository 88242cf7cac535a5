/*
 * Starts the mediation service found on the manager object and, once that start succeeds, builds
 * the rewarded queue on the service's mediation manager. The queue's existence is the whole
 * readiness state: requests are refused while it is null, and a failed start leaves it null.
 * Initialize must run first, and its outcome comes back later through one of two callbacks.
 */
#include "services/ads/CasAdvertisementManager.h"

#include <stdexcept>
#include <utility>

#include "engine/core/Runtime.h"
#include "engine/platform/Log.h"
#include "engine/scene/FieldCodec.h"
#include "services/ads/LocalAdService.h"

namespace Services::Ads {
namespace {

IAdMediationService* ServiceOf(engine::GameObject* object) {
    return object ? object->GetComponent<IAdMediationService>() : nullptr;
}

}  // namespace

std::int16_t CasAdvertisementManager::SortId() const { throw std::logic_error("Unused!"); }

void CasAdvertisementManager::Initialize() {
    if (!IsRegisteredInstance()) return;
    auto* service = ServiceOf(managerAdObject.Get());
    if (!service) {
        OnInitializeFailed("no ad mediation service on the manager object");
        return;
    }
    service->SetMainThreadNotifications(mainThreadNotifications);
    // The outcome arrives on a later frame, when this component may already be gone. The handle
    // then gives null and the callback does nothing, where a captured `this` would dangle.
    const engine::Ref<CasAdvertisementManager> self(this);
    service->Initialize(
        [self] {
            if (auto* manager = self.Get()) manager->OnInitialize();
        },
        [self](const std::string& error) {
            if (auto* manager = self.Get()) manager->OnInitializeFailed(error);
        });
}

void CasAdvertisementManager::OnInitialize() {
    auto* service = ServiceOf(managerAdObject.Get());
    _mediationManager = service ? service->MediationManager() : nullptr;
    if (!_mediationManager) {
        OnInitializeFailed("the started service gave no mediation manager");
        return;
    }
    _rewardedManagerHelper = std::make_unique<RewardedCasAdManagerHelper>(_mediationManager);
}

void CasAdvertisementManager::OnInitializeFailed(const std::string& error) {
    engine::Log::Error("[ADS]: Mediation initialization failed with error: '" + error + "'");
    _rewardedManagerHelper.reset();
    _mediationManager.reset();
}

bool CasAdvertisementManager::TryEnqueueShowRewardedRequest(AdTypes customAdType, Actions args) {
    if (!_rewardedManagerHelper) return false;
    _rewardedManagerHelper->EnqueueShowRequest(customAdType, std::move(args));
    return true;
}

void CasAdvertisementManager::Awake() {
    Core::Singleton<CasAdvertisementManager>::Awake();
    if (IsRegisteredInstance()) return;
    // The reference may name the object this component itself sits on; that one is left alone
    // here.
    if (auto* object = managerAdObject.Get(); object && object != &gameObject())
        engine::Runtime::Current().Destroy(object);
}

void CasAdvertisementManager::OnDisable() { wasDestroyed_ = true; }

void CasAdvertisementManager::OnDestroy() {
    if (!IsRegisteredInstance()) return;
    // Destroying the queue disconnects its handlers from the mediation manager, so a notification
    // raised during the teardown below finds no destroyed helper.
    _rewardedManagerHelper.reset();
    if (auto* object = managerAdObject.Get()) engine::Runtime::Current().Destroy(object);
}

}  // namespace Services::Ads

WL_DEFINE_FIELDS(Services::Ads::CasAdvertisementManager, Core::Singleton<Services::Ads::CasAdvertisementManager>,
                 mainThreadNotifications, managerAdObject)
