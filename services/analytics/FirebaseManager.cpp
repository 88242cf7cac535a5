/*
 * Passes analytics calls on to the service in use, either directly by name or through the
 * parameter events. The progress record does not call this layer itself: it calls a hook, which
 * Awake installs and which hands each call to the matching event class.
 */
#include "services/analytics/FirebaseManager.h"

#include <memory>

#include "engine/scene/FieldCodec.h"
#include "foundation/settings/RecordHooks.h"
#include "services/analytics/FirebaseEvents.h"
#include "services/analytics/IAnalyticsService.h"

namespace Services::Analytics {
namespace {

class RecordAnalytics final : public Settings::IAnalyticsHook {
public:
    // The class qualifier is needed, since a plain LogEvent here would call this override again
    // without end.
    void LogEvent(const std::string& name) override { FirebaseManager::LogEvent(name); }
    void CheckpointProgress(int checkpoint) override { CheckpointProgressEvent::LogEvent(checkpoint); }
    void BoosterSplitRetention(int checkpoint) override { BoosterSplitRetentionEvent::LogEvent(checkpoint); }
    void EnemyPlanesSplit(int checkpoint) override { EnemyPlanesSplitEvent::LogEvent(checkpoint); }
    void TutorialTestProgress(int checkpoint) override { TutorialTestProgressEvent::LogEvent(checkpoint); }
    void InGameTime(int minutes) override { InGameTimeEvent::LogEvent(minutes); }
};

}  // namespace

void FirebaseManager::LogEvent(const std::string& name) { AnalyticsService::Current()->LogEvent(name); }

void FirebaseManager::Awake() {
    Core::Singleton<FirebaseManager>::Awake();
    // Checked after the base step, so an instance that is not the registered one leaves the
    // installed hook alone.
    if (IsRegisteredInstance()) Settings::RecordHooks::SetAnalytics(std::make_shared<RecordAnalytics>());
}

}  // namespace Services::Analytics

WL_DEFINE_FIELDS(Services::Analytics::FirebaseManager, Core::Singleton<Services::Analytics::FirebaseManager>)
