/*
 * Updates the counters of play and asks for saves of the whole GameSettings record that holds
 * them. The plain setters store the value first, then make any achievement request, then ask for
 * the save. Kill counts go through one per-tag update, which the batch form calls with saving off
 * so that a batch makes one request. Comparison goes through the counters in a fixed order and
 * stops at the first difference.
 */
#include "foundation/settings/Statistics.h"

#include <cmath>
#include <limits>

#include "engine/platform/Random.h"
#include "foundation/settings/CurrentRecords.h"
#include "foundation/settings/GameSettings.h"
#include "foundation/settings/RecordHooks.h"
#include "foundation/settings/SaveRequests.h"
#include "foundation/common/CompareExtensions.h"

namespace Settings::Game::Models {

void Statistics::SetFlightsCount(std::int32_t value) {
    flightsCount_ = value;
    RecordHooks::Achievements()->Unlock(AchievementTypes::HellBent, value, Common::CompareOperation::Equals);
    SaveRequests::Call<GameSettings>();
}

void Statistics::SetDeathsCount(std::int32_t value) {
    deathsCount_ = value;
    SaveRequests::Call<GameSettings>();
}

void Statistics::SetTotalDistance(float value) {
    totalDistance_ = value;
    SaveRequests::Call<GameSettings>();
}

void Statistics::SetSuccessfulBoarding(std::int32_t value) {
    successfulBoarding_ = value;
    RecordHooks::Achievements()->Unlock(AchievementTypes::SafeLand);
    SaveRequests::Call<GameSettings>();
}

void Statistics::SetBombsDropped(std::int32_t value) {
    bombsDropped_ = value;
    RecordHooks::Achievements()->Unlock(AchievementTypes::BlackEye, value, Common::CompareOperation::Equals);
    SaveRequests::Call<GameSettings>();
}

std::int32_t Statistics::GetKillsCount(EnemyTags tag) const {
    const auto* count = killEnemyCount_.Find(tag);
    return count ? *count : 0;
}

void Statistics::UpdateKillStats(EnemyTags tag, std::int32_t addCount, bool autoSave) {
    // Summed in 64 bits so the addition cannot overflow before the wrap: 999,990 plus 15 gives
    // 1,000,005, stored as 5.
    const std::int64_t sum = static_cast<std::int64_t>(GetKillsCount(tag)) + addCount;
    killEnemyCount_.Set(tag, static_cast<std::int32_t>(sum % KILLS_WRAP));
    if (autoSave) SaveRequests::Call<GameSettings>();
}

void Statistics::UpdateKillStats(std::span<const std::pair<EnemyTags, std::int32_t>> pairs) {
    for (const auto& [tag, count] : pairs) UpdateKillStats(tag, count, false);
    SaveRequests::Call<GameSettings>();
}

bool Statistics::NewHangarOpen() {
    // Holds at the 32-bit maximum, since signed overflow is undefined.
    if (hangarOpenCount_ < std::numeric_limits<std::int32_t>::max()) ++hangarOpenCount_;
    const std::int32_t count = hangarOpenCount_;
    if (count <= 2) {
        SaveRequests::Call<GameSettings>();
        return false;
    }
    // The bound is drawn anew on each call: a count of 3 passes only on a draw of 3, while 12
    // passes on any draw.
    const int bound = engine::Random::Range(3, 13);  // 3 to 12 inclusive
    if (count >= bound) {
        hangarOpenCount_ = 0;
        SaveRequests::Call<GameSettings>();
        return true;
    }
    return false;
}

void Statistics::UpdateInGameTime() {
    const auto& progress = CurrentRecords::Progress();
    // With no current progress record the time still counts.
    if (progress && progress->playerInfo.IsDeveloper()) return;
    // 5395 still steps to 5400; from 5400 on nothing is added, reported or saved.
    if (inGameTimeCount_ > IN_GAME_TIME_MAX_VALUE - 1) return;
    inGameTimeCount_ += IN_GAME_TIME_STEP;
    // Steps of 5 from zero land on each multiple of 60, so going from 55 to 60 reports minute 1.
    if (inGameTimeCount_ % 60 == 0) RecordHooks::Analytics()->InGameTime(inGameTimeCount_ / 60);
    SaveRequests::Call<GameSettings>();
}

int Statistics::CompareTo(const Statistics& other) const {
    namespace Order = Common::CompareExtensions;
    // A later counter matters only when all earlier ones are equal: 10 flights against 9 decides
    // the result whatever the distances.
    if (int c = Order::CompareTo(flightsCount_, other.flightsCount_)) return c;
    if (int c = Order::CompareTo(deathsCount_, other.deathsCount_)) return c;
    if (int c = Order::CompareTo(totalDistance_, other.totalDistance_)) return c;
    if (int c = Order::CompareTo(successfulBoarding_, other.successfulBoarding_)) return c;
    if (int c = Order::CompareTo(bombsDropped_, other.bombsDropped_)) return c;
    // kill counts by position, not by key; a position that the other map lacks counts as 0
    auto theirs = other.killEnemyCount_.begin();
    for (const auto& [tag, count] : killEnemyCount_) {
        std::int32_t otherCount = 0;
        // Advances only while entries remain, so the iterator never passes the end.
        if (theirs != other.killEnemyCount_.end()) otherCount = (theirs++)->second;
        if (int c = Order::CompareTo(count, otherCount)) return c;
    }
    return 0;
}

}  // namespace Settings::Game::Models
