/*
 * Holds the progress rules of the normal and the hard company: which level a checkpoint belongs
 * to, and what moving to a checkpoint sets off. In the normal company, `SetCheckpointNumber` is
 * the hub: it stores the checkpoint, opens airplanes, registers level events, ends the tutorial,
 * opens further modes at checkpoint 21 and queues one save for it all. The hard company stores,
 * opens airplanes and saves, nothing more. The `New` functions and `FillNew` write fields
 * directly, so building a fresh record queues no save.
 */
#include "foundation/settings/CompanyModeInfo.h"

#include <algorithm>
#include <stdexcept>
#include <string>

#include "engine/platform/Random.h"
#include "foundation/settings/AirplaneInfo.h"
#include "foundation/settings/CurrentRecords.h"
#include "foundation/settings/GameSettings.h"
#include "foundation/settings/SaveRequests.h"

namespace Settings::Game::Models {
namespace {

// Hands the event key to the current progress record; without such a record the event is dropped
// silently.
void RegisterOnceOnly(const std::string& key) {
    if (const auto& progress = CurrentRecords::Progress()) progress->firstRunInfo.firebaseEventsInfo.RegisterEvent(key);
}

}  // namespace

// ------------------------------------------------------------------------------------------- loading windows

LoadingWindowInfo LoadingWindowInfo::New() {
    LoadingWindowInfo info;
    info.lastShownWindow_ = 0;
    info.shownWindowsCountCollection_.assign(WINDOWS_COUNT, -1);
    return info;
}

void LoadingWindowInfo::SetLastShownWindow(std::int32_t value) {
    lastShownWindow_ = value;
    SaveRequests::Call<GameSettings>();
}

std::int32_t LoadingWindowInfo::ShownWindowsCount(std::int32_t index) const {
    if (InValidIndex(index) || static_cast<std::size_t>(index) >= shownWindowsCountCollection_.size()) return -1;
    return shownWindowsCountCollection_[static_cast<std::size_t>(index)];
}

void LoadingWindowInfo::SetShownWindowsCount(std::int32_t index, std::int32_t value) {
    if (InValidIndex(index)) throw std::out_of_range("No loading window " + std::to_string(index));
    const auto position = static_cast<std::size_t>(index);
    // A shorter list grows just far enough, and the gap reads as "no page shown": with 3 entries,
    // index 5 makes 6, and entries 3 and 4 hold -1.
    if (shownWindowsCountCollection_.size() <= position) shownWindowsCountCollection_.resize(position + 1, -1);
    shownWindowsCountCollection_[position] = value;
    SaveRequests::Call<GameSettings>();
}

// ------------------------------------------------------------------------------------------- base

void BaseCompanyModeInfo::FillNew() {
    loadingWindowInfo = LoadingWindowInfo::New();
    companyCompleted_ = false;
    checkpointNumber_ = START_CHECKPOINT_NUMBER;
    levelRecords_.assign(LEVELS_COUNT, 0.0f);
}

// Both derived classes override this and repeat its two steps instead of calling it, so a change
// here does not reach them.
void BaseCompanyModeInfo::SetCheckpointNumber(std::int32_t value) {
    checkpointNumber_ = value;
    Airplane::AirplaneInfo::OpenNewAirplane(value);
}

// Checkpoint 1 gives 0, 11 gives 0.5 and 21 gives 1. Nothing is clamped: checkpoint 0 gives -0.05.
float BaseCompanyModeInfo::Progress() const { return (static_cast<float>(CheckpointNumber()) - 1.0f) / 20.0f; }

bool BaseCompanyModeInfo::AnyRecord(std::int32_t levelIndex) const { return GetLevelRecord(levelIndex) > 0.0f; }

float BaseCompanyModeInfo::GetLevelRecord(std::int32_t levelIndex) const {
    if (levelIndex < 0 || static_cast<std::size_t>(levelIndex) >= levelRecords_.size()) return 0.0f;
    return levelRecords_[static_cast<std::size_t>(levelIndex)];
}

void BaseCompanyModeInfo::SetLevelRecord(std::int32_t levelIndex, float value) {
    if (levelIndex < 0 || levelIndex >= LEVELS_COUNT)
        throw std::out_of_range("No company level index " + std::to_string(levelIndex));
    const auto position = static_cast<std::size_t>(levelIndex);
    // A short list grows to all 7 levels at once, so the levels not yet played read as 0.
    if (levelRecords_.size() <= position) levelRecords_.resize(LEVELS_COUNT, 0.0f);
    levelRecords_[position] = value;
    SaveRequests::Call<GameSettings>();
}

bool BaseCompanyModeInfo::IsLastPoint(std::int32_t checkpointIndex, bool& firstTime) {
    // Must be read before the next line overwrites the flag. With index 22 on a fresh record both
    // results are true; a second call with 22 gives `firstTime` false. Index 21 does not complete
    // the company.
    firstTime = !companyCompleted_;
    companyCompleted_ = checkpointIndex > CHECKPOINTS_COUNT;
    return companyCompleted_;
}

std::int32_t BaseCompanyModeInfo::GetClampedCheckPointNumber(std::int32_t n) {
    return std::clamp(n, START_CHECKPOINT_NUMBER, CHECKPOINTS_COUNT);
}

std::int32_t BaseCompanyModeInfo::GetLevelByPoint(std::int32_t checkpointNumber) {
    if (checkpointNumber <= 0) return 0;
    // The cap at 20 keeps the result within 7 levels: checkpoint 22 would otherwise give 21 / 3 +
    // 1 = 8. Checkpoint 4 gives 3 / 3 + 1 = 2.
    const std::int32_t x = checkpointNumber < 2 ? 0 : std::min(checkpointNumber - 1, 20);
    return x / 3 + 1;
}

// ------------------------------------------------------------------------------------------- company

CompanyModeInfo CompanyModeInfo::New() {
    CompanyModeInfo info;
    info.FillNew();
    info.SwitchTutorial();
    info.isLevelSelectionAvailable_ = false;
    return info;
}

// Variant and starting checkpoint change together. Both starting values differ from 1, so a call
// on a used record makes the tutorial count as not completed; no save is queued.
void CompanyModeInfo::SwitchTutorial() {
    if (engine::Random::Value() > 0.5f) {
        tutorialVariantNumber_ = CompanyTutorialType::TutorialA;
        tutorialCheckpointNumber_ = -1;
    } else {
        tutorialVariantNumber_ = CompanyTutorialType::TutorialB;
        tutorialCheckpointNumber_ = MAX_START_TUTORIAL_CHECKPOINT_NUMBER;
    }
}

std::int32_t CompanyModeInfo::LevelNumber() const {
    return GetLevelByPoint(IsTutorialCompleted() ? checkpointNumber_ : tutorialCheckpointNumber_);
}

void CompanyModeInfo::SetCheckpointNumber(std::int32_t value) {
    // Taken before the store, since the event names the level being left. Going from 3 to 4
    // registers "complete_level_1"; going from 20 to 21 stays in level 7, so the test for the last
    // checkpoint is what registers "complete_level_7".
    const std::int32_t before = LevelNumber();
    checkpointNumber_ = value;
    Airplane::AirplaneInfo::OpenNewAirplane(value);
    // only a company level has a completion event: a checkpoint set during the tutorial (level 0) has none
    if ((LevelNumber() != before || checkpointNumber_ == CHECKPOINTS_COUNT) && before >= 1 && before <= LEVELS_COUNT)
        RegisterOnceOnly("complete_level_" + std::to_string(before));
    // Runs before the save is queued because it can set the level selection flag, which queues
    // none itself.
    CheckModeActivations();
    SaveRequests::Call<GameSettings>();
}

void CompanyModeInfo::SetTutorialCheckpointNumber(std::int32_t value) {
    tutorialCheckpointNumber_ = value;
    if (value == 1) RegisterOnceOnly("complete_tutorial");
    SaveRequests::Call<GameSettings>();
}

void CompanyModeInfo::SetIsTutorialCompleted(bool value) {
    // Completion cannot be taken back through this setter.
    if (!value) return;
    SetTutorialCheckpointNumber(1);
    SaveRequests::Call<GameSettings>();
}

void CompanyModeInfo::CheckModeActivations() {
    if (!IsTutorialCompleted()) SetIsTutorialCompleted(true);
    // The tutorial step above applies to any checkpoint, the rest to exactly 21.
    if (checkpointNumber_ != CHECKPOINTS_COUNT) return;
    // Without a progress record the two modes stay as they are, yet the level selection still
    // opens.
    if (const auto& progress = CurrentRecords::Progress()) {
        progress->gameModeInfos.constructorModeInfo.SetIsAvailable(true);
        progress->gameModeInfos.freeModeInfo.SetIsAvailable(true);
    }
    isLevelSelectionAvailable_ = true;
}

// ------------------------------------------------------------------------------------------- hard company

HardCompanyModeInfo HardCompanyModeInfo::New() {
    HardCompanyModeInfo info;
    info.FillNew();
    info.isAvailable_ = false;
    return info;
}

// Unlike the normal company, this registers no events and opens no modes.
void HardCompanyModeInfo::SetCheckpointNumber(std::int32_t value) {
    checkpointNumber_ = value;
    Airplane::AirplaneInfo::OpenNewAirplane(value);
    SaveRequests::Call<GameSettings>();
}

}  // namespace Settings::Game::Models
