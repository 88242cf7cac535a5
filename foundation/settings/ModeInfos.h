#pragma once
// The progress records of the modes other than the company: air defence, air fight, constructor, free flight
// and pilot school.
#include <chrono>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include <glm/vec2.hpp>

#include "foundation/common/DateText.h"
#include "foundation/settings/RecordEvent.h"
#include "foundation/settings/RecordJson.h"

namespace Settings::Game::Models {

/// Availability, tutorial completion and best result of a mode (the air-defence and air-fight records).
class RecordModeInfo {
public:
    bool IsAvailable() const { return isAvailable_; }
    /// Stores and queues a save.
    void SetIsAvailable(bool value);
    bool IsTutorialCompleted() const { return isTutorialCompleted_; }
    /// Stores and queues a save.
    void SetIsTutorialCompleted(bool value);
    std::int32_t Record() const { return record_; }
    /// Stores and queues a save.
    void SetRecord(std::int32_t value);

    template <typename Self, typename V>
    static void Fields(Self& self, V& v) {
        v("_isAvailable", self.isAvailable_);
        v("_isTutorialCompleted", self.isTutorialCompleted_);
        v("_record", self.record_);
    }

protected:
    RecordModeInfo() = default;
    RecordModeInfo(const RecordModeInfo&) = default;
    RecordModeInfo& operator=(const RecordModeInfo&) = default;
    ~RecordModeInfo() = default;

    bool isAvailable_ = false;
    bool isTutorialCompleted_ = false;
    std::int32_t record_ = 0;
};

/// Air defence; the record is the survival time in whole seconds.
class AntiAircraftModeInfo final : public RecordModeInfo {
public:
    static constexpr std::string_view kJsonType = "Settings.Game.Models.AntiAircraftModeInfo";
    AntiAircraftModeInfo() = default;
    /// Available from the start.
    static AntiAircraftModeInfo New();
    /// The record as "mm:ss" (whole hours are not shown; a negative record shows as 00:00).
    std::string RecordTime() const;
};

/// Air fight; the record is the best number of kills in one flight.
class AirFightModeInfo final : public RecordModeInfo {
public:
    static constexpr std::string_view kJsonType = "Settings.Game.Models.AirFightModeInfo";
    AirFightModeInfo() = default;
    /// Available from the start.
    static AirFightModeInfo New();
};

/// A constructor set-up of a surface: its offset from the base position and its angle.
class WingSetUpData {
public:
    static constexpr std::string_view kJsonType = "Settings.Game.Models.WingSetUpData";

    WingSetUpData() = default;
    WingSetUpData(glm::vec2 deltaPosition, float euler) : deltaPosition_(deltaPosition), euler_(euler) {}

    /// Offset (0, 0), angle 8.71 degrees.
    static WingSetUpData WingBase() { return WingSetUpData({0.0f, 0.0f}, 8.71f); }
    /// Offset (0, 0), angle 0.
    static WingSetUpData RudderBase() { return WingSetUpData({0.0f, 0.0f}, 0.0f); }

    /// World units, stored as [x, y].
    glm::vec2 DeltaPosition() const { return deltaPosition_; }
    /// Degrees.
    float Euler() const { return euler_; }
    /// Sets both without a save.
    void SetUp(glm::vec2 deltaPosition, float euler) {
        deltaPosition_ = deltaPosition;
        euler_ = euler;
    }

    template <typename Self, typename V>
    static void Fields(Self& self, V& v) {
        v("deltaPosition", self.deltaPosition_);
        v("euler", self.euler_);
    }

private:
    glm::vec2 deltaPosition_{0.0f, 0.0f};
    float euler_ = 0.0f;
};

class ConstructorModeInfo {
public:
    static constexpr std::string_view kJsonType = "Settings.Game.Models.ConstructorModeInfo";
    /// The values of `WingController::WingType`.
    static constexpr int WING = 0;
    static constexpr int RUDDER = 1;

    static ConstructorModeInfo New();

    bool IsAvailable() const { return isAvailable_; }
    /// Stores and queues a save.
    void SetIsAvailable(bool value);
    /// The stored set-up itself: the wing's for `WingType::Wing` (0), the rudder's for any other value.
    WingSetUpData& GetWingData(int wingType) { return wingType == WING ? wingSetUpInfo : rudderSetUpInfo; }
    const WingSetUpData& GetWingData(int wingType) const { return wingType == WING ? wingSetUpInfo : rudderSetUpInfo; }
    /// Copies the values into the stored set-up and queues a save.
    void SetWingData(int wingType, glm::vec2 deltaPosition, float euler);
    void SetWingData(int wingType, const WingSetUpData& data) { SetWingData(wingType, data.DeltaPosition(), data.Euler()); }

    WingSetUpData wingSetUpInfo;
    WingSetUpData rudderSetUpInfo;

    template <typename Self, typename V>
    static void Fields(Self& self, V& v) {
        v("_isAvailable", self.isAvailable_);
        v("wingSetUpInfo", self.wingSetUpInfo);
        v("rudderSetUpInfo", self.rudderSetUpInfo);
    }

private:
    bool isAvailable_ = false;
};

enum class MissionStatusTypes : std::int32_t { Available = 0, Active = 1, Completed = 2 };
WL_ENUM(MissionStatusTypes, Available, Active, Completed)

/// Free flight: the distance record (bound to the leaderboard) and the timed missions.
class FreeModeInfo {
public:
    static constexpr std::string_view kJsonType = "Settings.Game.Models.FreeModeInfo";
    static constexpr std::int32_t MISSIONS_COUNT = 25;
    /// Time between accepting a mission and the next one becoming available.
    static constexpr std::chrono::hours MissionDeltaTime{12};
    /// Date-time at millisecond resolution, UTC.
    using DateTime = Common::DateTime;

    /// Not available, record 0, before the first mission (index -1, completed, accepted at the earliest time).
    static FreeModeInfo New();

    bool IsAvailable() const { return isAvailable_; }
    /// Stores and queues a save.
    void SetIsAvailable(bool value);
    /// Best distance in kilometres.
    float Record() const { return record_; }
    /// Stores, raises `onLeaderBoardRecordUpdated` with `LeaderBoardRecord`, queues a save.
    void SetRecord(float value);
    /// The record in kilometres times 100, halves to even.
    std::int64_t LeaderBoardRecord() const;
    /// With a score: record := score / 100 and a save is queued (no event). Returns the record either way.
    float SaveLeaderBoardRecord(std::optional<std::int64_t> score);

    std::int32_t MissionIndex() const { return missionIndex_; }
    void SetMissionIndex(std::int32_t value);
    MissionStatusTypes MissionStatus() const { return missionStatus_; }
    void SetMissionStatus(MissionStatusTypes value);
    /// The time the current mission was accepted (the earliest time when the text is missing or unreadable).
    DateTime AcceptedDayTime() const;
    /// Stores the time as "y.M.d.h.m.s" text and queues a save.
    void SetAcceptedDayTime(DateTime value);
    const std::optional<std::string>& AcceptedDay() const { return acceptedDay_; }

    /// Index + 1 when the current mission is completed, else the index.
    std::int32_t MissionsCompletedCount() const;
    bool AllMissionsCompleted() const { return MissionsCompletedCount() == MISSIONS_COUNT; }
    /// After a completed mission, 12 hours after its acceptance: the next mission becomes available.
    bool TryGetNewAvailableMission();
    /// An available mission becomes active, accepted now.
    void ActivateMission();
    /// Developers only: makes mission `index` (below 0 means 0, above 24 is ignored) available.
    void DeveloperSetUp(std::int32_t index);

    /// Not stored.
    RecordEvent<std::int64_t> onLeaderBoardRecordUpdated;

    template <typename Self, typename V>
    static void Fields(Self& self, V& v) {
        v("isAvailable", self.isAvailable_);
        v("_record", self.record_);
        v("_missionIndex", self.missionIndex_);
        v("_missionStatus", self.missionStatus_);
        v("_acceptedDay", self.acceptedDay_);
    }

private:
    bool isAvailable_ = false;
    float record_ = 0.0f;
    std::int32_t missionIndex_ = 0;
    MissionStatusTypes missionStatus_{};
    std::optional<std::string> acceptedDay_;
};

class PilotSchoolModeInfo {
public:
    static constexpr std::string_view kJsonType = "Settings.Game.Models.PilotSchoolModeInfo";

    static PilotSchoolModeInfo New() { return PilotSchoolModeInfo{}; }

    std::uint16_t SuccessfulLandings() const { return successfulLandings_; }
    /// Accepted only when not below the stored value, then queues a save.
    void SetSuccessfulLandings(std::uint16_t value);
    bool IsTutorialCompleted() const { return isTutorialCompleted_; }
    /// Setting true while still false sets it and queues a save; false is ignored.
    void SetIsTutorialCompleted(bool value);

    template <typename Self, typename V>
    static void Fields(Self& self, V& v) {
        v("successfulLandings", self.successfulLandings_);
        v("isTutorialCompleted", self.isTutorialCompleted_);
    }

private:
    std::uint16_t successfulLandings_ = 0;
    bool isTutorialCompleted_ = false;
};

}  // namespace Settings::Game::Models
