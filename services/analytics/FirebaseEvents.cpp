/*
 * Builds the game's analytics events and passes them to one common sender. The static LogEvent
 * methods that depend on progress read it at the moment of the call and return without an event
 * when there is none. The two booster split events also need the split to be in use and a booster
 * type to be active. Each then makes a temporary event and sends it at once, and the sender checks
 * the sign-in state for that event.
 */
#include "services/analytics/FirebaseEvents.h"

#include <algorithm>
#include <cctype>

#include "engine/platform/Log.h"
#include "foundation/settings/CurrentRecords.h"
#include "foundation/settings/GameSettings.h"
#include "services/analytics/IAnalyticsService.h"
#include "services/game_service/IOnlineGameService.h"

namespace Services::Analytics {
namespace {

// Null when there is no current progress, so callers test it first. The pointer is borrowed for
// the length of one call and not to be stored.
const Settings::Game::GameSettings* Progress() { return Settings::CurrentRecords::Progress().get(); }

/// The last active booster type's lower-cased name; empty (with an error) when no booster is active.
std::string SplitBoosterName(const Settings::Game::GameSettings& progress, const char* event) {
    const auto type = progress.boostersInfo.SplitTestType();
    if (!type) {
        engine::Log::Error(std::string("[Firebase]: no active booster type for the ") + event + " event");
        return {};
    }
    // A non-empty name is what lets the callers go on; both take an empty one as the reason to
    // send nothing.
    return LowerName(Settings::EnumName(*type));
}

}  // namespace

namespace detail {

bool CanLogEvent() {
    // A missing service counts as signed out.
    const auto service = GameService::OnlineGameService::Current();
    return service && service->IsLoggedIn();
}

void Send(const std::string& eventName, const std::string& paramName, const std::string& value,
          const std::string& textForm) {
    if (CanLogEvent()) AnalyticsService::Current()->LogEvent(eventName, paramName, value);
    engine::Log::Info("[Firebase]: Event '" + textForm + "' was registered!");
}

}  // namespace detail

std::string CheckpointValue(int checkpoint) {
    // Checkpoints below 1 belong to the tutorial: 0 gives "Tutorial_0", 1 gives "Company_1".
    return (checkpoint < 1 ? "Tutorial_" : "Company_") + std::to_string(checkpoint);
}

std::string LowerName(const std::string& memberName) {
    std::string lower = memberName;
    // The lambda takes an unsigned char because `tolower` is undefined for negative values, which
    // a plain char may hold.
    std::transform(lower.begin(), lower.end(), lower.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return lower;
}

void CheckpointProgressEvent::LogEvent(int checkpoint) { CheckpointProgressEvent(checkpoint).Send(); }

void BoosterSplitRetentionEvent::LogEvent(int checkpoint) {
    const auto* progress = Progress();
    if (!progress || !progress->splitTestInfo.UseBoostersSplit()) return;
    const auto booster = SplitBoosterName(*progress, "booster retention");
    if (booster.empty()) return;
    BoosterSplitRetentionEvent(booster, checkpoint).Send();
}

void EnemyPlanesSplitEvent::LogEvent(int checkpoint) {
    const auto* progress = Progress();
    if (!progress) return;
    // Whether the split is in use is an argument here, not a condition, so the event is sent in
    // both cases.
    EnemyPlanesSplitEvent(progress->splitTestInfo.UseBoostersSplit(), checkpoint).Send();
}

void TutorialTestProgressEvent::LogEvent(int checkpoint) {
    const auto* progress = Progress();
    if (!progress) return;
    TutorialTestProgressEvent(progress->gameModeInfos.companyModeInfo.TutorialType(), checkpoint).Send();
}

void InGameTimeEvent::LogEvent(int minutes) { InGameTimeEvent(minutes).Send(); }

namespace {
std::string IncomeValue(const std::string& sourceName, const std::vector<int>& numbers) {
    std::string value = LowerName(sourceName);
    // Numbers follow the name in the order given: "RewardedMoney" with 5 and 20 becomes
    // "rewardedmoney_5_20". Without numbers the name stands alone.
    for (const int number : numbers) value += "_" + std::to_string(number);
    return value;
}
}  // namespace

// The base is built first, so the value comes from the parameters alone; the booster name is kept
// apart from it.
BoosterSplitIncomeEvent::BoosterSplitIncomeEvent(std::string boosterName, const std::string& sourceName,
                                                 const std::vector<int>& numbers)
    : BaseFirebaseEvent<std::vector<int>>(IncomeValue(sourceName, numbers)), boosterName_(std::move(boosterName)) {}

void BoosterSplitIncomeEvent::LogEventNamed(const std::string& sourceName, const std::vector<int>& numbers) {
    const auto* progress = Progress();
    if (!progress || !progress->splitTestInfo.UseBoostersSplit()) return;
    const auto booster = SplitBoosterName(*progress, "booster income");
    if (booster.empty()) return;
    BoosterSplitIncomeEvent(booster, sourceName, numbers).Send();
}

}  // namespace Services::Analytics
