/*
 * Sends milestone and checkpoint analytics once per progress record. Both registering methods
 * leave early for a developer, then test and set a stored flag, send, and queue a save so that the
 * flag outlives a restart. The developer flag and the split-test choice come from the installed
 * progress record.
 */
#include "foundation/settings/FirebaseEventsInfo.h"

#include <array>
#include <stdexcept>

#include "foundation/settings/CurrentRecords.h"
#include "foundation/settings/GameSettings.h"
#include "foundation/settings/RecordHooks.h"
#include "foundation/settings/SaveRequests.h"

namespace Settings::Game::Models {
namespace {

// Seeds new records and also decides which keys an older stored map may lack, so a key added here
// works for existing records without an upgrade step.
constexpr std::array<std::string_view, 11> kEventKeys = {
    "complete_level_1", "complete_level_2", "complete_level_3", "complete_level_4", "complete_level_5",
    "complete_level_6", "complete_level_7", "run", "complete_tutorial", "freeMode", "skip_tutorial",
};

// With no progress record installed the answer is false, so events are sent.
bool IsDeveloper() {
    const auto& progress = CurrentRecords::Progress();
    return progress && progress->playerInfo.IsDeveloper();
}

}  // namespace

CheckPointStartedInfo CheckPointStartedInfo::New() {
    CheckPointStartedInfo info;
    // Both ends are included, which gives 27 entries.
    for (std::int32_t index = FIRST_INDEX; index <= LAST_INDEX; ++index) info.startedCheckPointIndexMap_.Set(index, false);
    return info;
}

bool CheckPointStartedInfo::HasBeenAlreadyStarted(std::int32_t index) {
    // The range is tested before the lookup, which treats a missing entry as not started and would
    // otherwise accept a bad index.
    if (index < FIRST_INDEX || index > LAST_INDEX)
        throw std::out_of_range("No checkpoint index " + std::to_string(index) + " in the started-checkpoint map");
    bool& started = startedCheckPointIndexMap_[index];
    if (started) return true;
    started = true;
    return false;
}

FirebaseEventsInfo FirebaseEventsInfo::New() {
    FirebaseEventsInfo info;
    for (const auto key : kEventKeys) info.completedEventMap_.Set(std::string(key), false);
    info.checkPointStartedInfo_ = CheckPointStartedInfo::New();
    return info;
}

bool FirebaseEventsInfo::IsKnownEventKey(std::string_view key) {
    for (const auto known : kEventKeys)
        if (known == key) return true;
    return false;
}

bool FirebaseEventsInfo::IsEventCompleted(std::string_view eventKey) const {
    const bool* done = completedEventMap_.Find(std::string(eventKey));
    return done && *done;
}

void FirebaseEventsInfo::RegisterEvent(std::string_view eventKey) {
    const std::string key(eventKey);
    // This comes before the developer test, so a misspelt key raises for developers too. A key
    // found in the stored map passes even if the list above lacks it.
    if (!completedEventMap_.Contains(key) && !IsKnownEventKey(key))
        throw std::invalid_argument("Unknown once-only event \"" + key + "\"");
    // Leaves the flag unset, so the event can still be sent once the developer flag is off.
    if (IsDeveloper()) return;
    bool& done = completedEventMap_[key];
    if (done) return;
    done = true;
    RecordHooks::Analytics()->LogEvent(key);
    SaveRequests::Call<GameSettings>();
}

void FirebaseEventsInfo::RegisterCheckPointEvent(std::int32_t index) {
    if (IsDeveloper()) return;
    // The query also marks the index, so it must run after the developer test and just once per
    // call.
    if (checkPointStartedInfo_.HasBeenAlreadyStarted(index)) return;
    const auto analytics = RecordHooks::Analytics();
    analytics->CheckpointProgress(index);
    analytics->BoosterSplitRetention(index);
    analytics->EnemyPlanesSplit(index);
    const auto& progress = CurrentRecords::Progress();
    // Indexes -4 to 0 never reach the tutorial split-test event; it starts at checkpoint 1.
    if (progress && progress->splitTestInfo.UseTutorialSplitTest() && index > 0) analytics->TutorialTestProgress(index);
    SaveRequests::Call<GameSettings>();
}

}  // namespace Settings::Game::Models
