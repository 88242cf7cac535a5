#pragma once
// The flight statistics of the progress record ("statistics"). They are the first stage of the progress order
// of the cloud copy.
#include <cstdint>
#include <span>
#include <string_view>
#include <utility>

#include "foundation/settings/GameEnums.h"
#include "foundation/settings/OrderedMap.h"
#include "foundation/settings/RecordJson.h"

namespace Settings::Game::Models {

using ::Game::Params::EnemyTags;

class Statistics {
public:
    static constexpr std::string_view kJsonType = "Settings.Game.Models.Statistics";
    /// Seconds of play time counted per step.
    static constexpr std::int32_t IN_GAME_TIME_STEP = 5;
    /// Play time stops counting here (90 minutes).
    static constexpr std::int32_t IN_GAME_TIME_MAX_VALUE = 5400;
    /// Kill counts wrap here.
    static constexpr std::int32_t KILLS_WRAP = 1'000'000;

    static Statistics New() { return Statistics{}; }

    std::int32_t FlightsCount() const { return flightsCount_; }
    /// Stores, asks for the `HellBent` unlock with the new count, queues a save.
    void SetFlightsCount(std::int32_t value);
    std::int32_t DeathsCount() const { return deathsCount_; }
    void SetDeathsCount(std::int32_t value);
    /// Kilometres.
    float TotalDistance() const { return totalDistance_; }
    void SetTotalDistance(float value);
    /// Successful landings.
    std::int32_t SuccessfulBoarding() const { return successfulBoarding_; }
    /// Stores, asks for the `SafeLand` unlock, queues a save.
    void SetSuccessfulBoarding(std::int32_t value);
    std::int32_t BombsDropped() const { return bombsDropped_; }
    /// Stores, asks for the `BlackEye` unlock with the new count, queues a save.
    void SetBombsDropped(std::int32_t value);
    std::int32_t HangarOpenCount() const { return hangarOpenCount_; }
    /// Seconds.
    std::int32_t InGameTimeCount() const { return inGameTimeCount_; }
    const OrderedMap<EnemyTags, std::int32_t>& KillEnemyCount() const { return killEnemyCount_; }

    /// The tag's kill count, 0 when absent.
    std::int32_t GetKillsCount(EnemyTags tag) const;
    /// count := (count + addCount) modulo 1,000,000; queues a save when `autoSave`.
    void UpdateKillStats(EnemyTags tag, std::int32_t addCount, bool autoSave);
    /// Applies each (tag, count) pair, then queues one save.
    void UpdateKillStats(std::span<const std::pair<EnemyTags, std::int32_t>> pairs);
    /// Counts a hangar opening; true when an attraction highlight is due (never on the first two openings,
    /// always from the twelfth; the count restarts after a true).
    bool NewHangarOpen();
    /// Adds 5 seconds of play time (not for a developer, not beyond 5400) and sends the minute event on each
    /// whole minute.
    void UpdateInGameTime();

    /// -1, 0 or 1: flights, deaths, distance, landings, bombs, then the kill counts by position.
    int CompareTo(const Statistics& other) const;

    template <typename Self, typename V>
    static void Fields(Self& self, V& v) {
        v("_flightsCount", self.flightsCount_);
        v("_deathsCount", self.deathsCount_);
        v("_totalDistance", self.totalDistance_);
        v("_successfulBoarding", self.successfulBoarding_);
        v("_bombsDropped", self.bombsDropped_);
        v("_hangarOpenCount", self.hangarOpenCount_);
        v("_inGameTimeCount", self.inGameTimeCount_);
        v("_killEnemyCount", self.killEnemyCount_);
    }

private:
    std::int32_t flightsCount_ = 0;
    std::int32_t deathsCount_ = 0;
    float totalDistance_ = 0.0f;
    std::int32_t successfulBoarding_ = 0;
    std::int32_t bombsDropped_ = 0;
    std::int32_t hangarOpenCount_ = 0;
    std::int32_t inGameTimeCount_ = 0;
    OrderedMap<EnemyTags, std::int32_t> killEnemyCount_;
};

}  // namespace Settings::Game::Models
