#include "services/analytics/IAnalyticsService.h"

#include <utility>

#include "engine/base/StaticState.h"

namespace Services::Analytics {
namespace {

class SilentAnalyticsService final : public IAnalyticsService {
public:
    void LogEvent(const std::string&) override {}
    void LogEvent(const std::string&, const std::string&, const std::string&) override {}
};

// A function-local static is built on first use, so other static initialisers may call it in any
// order.
std::shared_ptr<IAnalyticsService>& Slot() {
    static std::shared_ptr<IAnalyticsService> service = std::make_shared<SilentAnalyticsService>();
    return service;
}
engine::StaticReset reset{[] { Slot() = std::make_shared<SilentAnalyticsService>(); }};

}  // namespace

std::shared_ptr<IAnalyticsService> AnalyticsService::Current() { return Slot(); }

void AnalyticsService::Set(std::shared_ptr<IAnalyticsService> service) {
    // Null is replaced here, which keeps Current non-null.
    Slot() = service ? std::move(service) : std::make_shared<SilentAnalyticsService>();
}

}  // namespace Services::Analytics
