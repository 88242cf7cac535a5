/*
 * Changes the saved progress of the game modes and asks for a save of the settings after each
 * accepted change. Most setters store the value as given, while the pilot school ones let progress
 * move only forward. Free flight adds a mission cycle: TryGetNewAvailableMission offers the next
 * mission, ActivateMission starts it and stamps the time, and SetMissionStatus can mark it
 * completed. That stamp then decides when the next mission may be offered.
 */
#include "foundation/settings/ModeInfos.h"

#include <cstdio>
#include <limits>

#include "engine/platform/Clock.h"
#include "foundation/settings/CurrentRecords.h"
#include "foundation/settings/GameSettings.h"
#include "foundation/settings/SaveRequests.h"
#include "foundation/common/DateText.h"
#include "foundation/common/NumberFormat.h"

namespace Settings::Game::Models {
namespace {

constexpr std::string_view kAcceptedDayParts = "y/M/d/h/m/s";

void RequestSave() { SaveRequests::Call<GameSettings>(); }

FreeModeInfo::DateTime UtcNow() {
    // The floor is needed because chrono does not convert implicitly from a finer clock resolution
    // to milliseconds.
    return std::chrono::floor<std::chrono::milliseconds>(engine::Clock::UtcNow());
}

}  // namespace

// ------------------------------------------------------------------------------------------- air defence, air fight

void RecordModeInfo::SetIsAvailable(bool value) {
    isAvailable_ = value;
    RequestSave();
}

void RecordModeInfo::SetIsTutorialCompleted(bool value) {
    isTutorialCompleted_ = value;
    RequestSave();
}

void RecordModeInfo::SetRecord(std::int32_t value) {
    record_ = value;
    RequestSave();
}

AntiAircraftModeInfo AntiAircraftModeInfo::New() {
    AntiAircraftModeInfo info;
    info.isAvailable_ = true;
    return info;
}

std::string AntiAircraftModeInfo::RecordTime() const {
    const std::int32_t seconds = record_ > 0 ? record_ : 0;
    char text[8];
    // The clamp and the two remainders keep both numbers within 0 to 59, so five characters and
    // the terminator always fit the buffer. A record of 3725 gives 62 minutes, shown as 02, and 5
    // seconds: "02:05".
    std::snprintf(text, sizeof text, "%02d:%02d", (seconds / 60) % 60, seconds % 60);
    return text;
}

AirFightModeInfo AirFightModeInfo::New() {
    AirFightModeInfo info;
    info.isAvailable_ = true;
    return info;
}

// ------------------------------------------------------------------------------------------- constructor

ConstructorModeInfo ConstructorModeInfo::New() {
    ConstructorModeInfo info;
    info.isAvailable_ = false;
    info.wingSetUpInfo = WingSetUpData::WingBase();
    info.rudderSetUpInfo = WingSetUpData::RudderBase();
    return info;
}

void ConstructorModeInfo::SetIsAvailable(bool value) {
    isAvailable_ = value;
    RequestSave();
}

void ConstructorModeInfo::SetWingData(int wingType, glm::vec2 deltaPosition, float euler) {
    // GetWingData returns a reference to the stored set-up, so SetUp changes the record itself;
    // SetUp requests no save, hence the call that follows.
    GetWingData(wingType).SetUp(deltaPosition, euler);
    RequestSave();
}

// ------------------------------------------------------------------------------------------- free flight

FreeModeInfo FreeModeInfo::New() {
    FreeModeInfo info;
    info.isAvailable_ = false;
    info.record_ = 0.0f;
    // Index -1 together with Completed lets TryGetNewAvailableMission treat the start like any
    // finished mission: adding 1 gives mission 0, and MissionsCompletedCount returns 0.
    info.missionIndex_ = -1;
    info.missionStatus_ = MissionStatusTypes::Completed;
    info.acceptedDay_ = Common::Extensions::ToConvertableString(Common::Extensions::EarliestDateTime(), "y/M/d");
    return info;
}

void FreeModeInfo::SetIsAvailable(bool value) {
    isAvailable_ = value;
    RequestSave();
}

void FreeModeInfo::SetRecord(float value) {
    record_ = value;
    // The record is stored first because LeaderBoardRecord reads it; 12.5 is announced as 1250.
    onLeaderBoardRecordUpdated(LeaderBoardRecord());
    RequestSave();
}

std::int64_t FreeModeInfo::LeaderBoardRecord() const { return Common::Extensions::ToScaledInteger(record_, 2); }

float FreeModeInfo::SaveLeaderBoardRecord(std::optional<std::int64_t> score) {
    if (score) {
        // The score replaces the record without a comparison; 1250 becomes 12.5.
        record_ = Common::Extensions::FromScaledInteger(*score, 2);
        RequestSave();
    }
    return record_;
}

void FreeModeInfo::SetMissionIndex(std::int32_t value) {
    missionIndex_ = value;
    RequestSave();
}

void FreeModeInfo::SetMissionStatus(MissionStatusTypes value) {
    missionStatus_ = value;
    RequestSave();
}

FreeModeInfo::DateTime FreeModeInfo::AcceptedDayTime() const {
    return Common::Extensions::FromConvertableString(acceptedDay_.value_or(std::string{}), kAcceptedDayParts);
}

void FreeModeInfo::SetAcceptedDayTime(DateTime value) {
    acceptedDay_ = Common::Extensions::ToConvertableString(value, kAcceptedDayParts);
    RequestSave();
}

std::int32_t FreeModeInfo::MissionsCompletedCount() const {
    if (missionStatus_ != MissionStatusTypes::Completed) return missionIndex_;
    // Indexes start at 0, so completing mission 4 means five are done, while an active mission 4
    // counts only the four before it. The check for the maximum avoids signed overflow, which is
    // undefined.
    return missionIndex_ == std::numeric_limits<std::int32_t>::max() ? missionIndex_ : missionIndex_ + 1;
}

bool FreeModeInfo::TryGetNewAvailableMission() {
    if (missionStatus_ != MissionStatusTypes::Completed || missionIndex_ >= MISSIONS_COUNT - 1) return false;
    // The wait runs from acceptance, not completion: a mission accepted at 08:00 and finished at
    // 19:00 frees the next one at 20:00. Exactly 12 hours is enough.
    if (UtcNow() - AcceptedDayTime() < MissionDeltaTime) return false;
    missionIndex_ += 1;
    missionStatus_ = MissionStatusTypes::Available;
    RequestSave();
    return true;
}

void FreeModeInfo::ActivateMission() {
    // A repeated call on an active mission stops here, so it cannot move the acceptance time and
    // prolong the wait.
    if (missionStatus_ != MissionStatusTypes::Available) return;
    missionStatus_ = MissionStatusTypes::Active;
    acceptedDay_ = Common::Extensions::ToConvertableString(UtcNow(), kAcceptedDayParts);
    RequestSave();
}

void FreeModeInfo::DeveloperSetUp(std::int32_t index) {
    const auto& progress = CurrentRecords::Progress();
    if (!progress || !progress->playerInfo.IsDeveloper()) return;
    if (index > MISSIONS_COUNT - 1) return;
    // The acceptance time stays as it was, since the wait is checked only after a completed
    // mission.
    missionIndex_ = index < 0 ? 0 : index;
    missionStatus_ = MissionStatusTypes::Available;
    RequestSave();
}

// ------------------------------------------------------------------------------------------- pilot school

void PilotSchoolModeInfo::SetSuccessfulLandings(std::uint16_t value) {
    // An equal value passes and still queues a save; only a lower one is dropped.
    if (value < successfulLandings_) return;
    successfulLandings_ = value;
    RequestSave();
}

void PilotSchoolModeInfo::SetIsTutorialCompleted(bool value) {
    if (!value || isTutorialCompleted_) return;
    isTutorialCompleted_ = true;
    RequestSave();
}

}  // namespace Settings::Game::Models
