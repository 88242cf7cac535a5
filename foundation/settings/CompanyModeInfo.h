#pragma once
// The company progress records: the normal company (with its tutorial) and the hard company. The tutorial
// checkpoint counts from -1 (variant A) or -4 (variant B) up to 1, which means completed; then the checkpoint
// counts from 1 to 21; checkpoint 21 opens the constructor and free-flight modes and the level selection.
//
// Level of a checkpoint c: 0 for c <= 0; else 1 + x / 3 with x = 0 for c < 2, c - 1 up to 20, 20 from 21 on
// (checkpoints 1-3 are level 1, ..., 19-21 level 7).
#include <cstdint>
#include <string_view>
#include <vector>

#include "foundation/settings/GameEnums.h"
#include "foundation/settings/RecordJson.h"

namespace Settings::Game {
class GameSettings;
}

namespace Settings::Game::Models {

using ::Game::Params::CompanyTutorialType;

class ITutorialModeInfo {
public:
    virtual std::int32_t TutorialCheckpointNumber() const = 0;
    virtual void SetTutorialCheckpointNumber(std::int32_t value) = 0;
    virtual bool IsTutorialCompleted() const = 0;
    virtual void SetIsTutorialCompleted(bool value) = 0;

protected:
    ~ITutorialModeInfo() = default;
};

class ILevelSelectionInfo {
public:
    virtual bool IsLevelSelectionAvailable() const = 0;
    virtual void SetIsLevelSelectionAvailable(bool value) = 0;

protected:
    ~ILevelSelectionInfo() = default;
};

class IHardModeInfo {
public:
    virtual bool IsAvailable() const = 0;
    virtual void SetIsAvailable(bool value) = 0;

protected:
    ~IHardModeInfo() = default;
};

/// Which story pages of the loading screen were shown ("loadingWindowInfo").
class LoadingWindowInfo {
public:
    static constexpr std::string_view kJsonType = "Settings.Game.Models.LoadingWindowInfo";
    static constexpr std::int32_t WINDOWS_COUNT = 21;

    /// Last fully shown window 0, every counter at -1 (no page shown).
    static LoadingWindowInfo New();

    /// True for an index outside 0..20.
    static bool InValidIndex(std::int32_t index) { return index < 0 || index >= WINDOWS_COUNT; }

    std::int32_t LastShownWindow() const { return lastShownWindow_; }
    /// Stores and queues a save.
    void SetLastShownWindow(std::int32_t value);
    /// The shown-page counter of a window; -1 for an invalid index or a counter that the stored text lacks.
    std::int32_t ShownWindowsCount(std::int32_t index) const;
    /// Stores and queues a save; an invalid index raises std::out_of_range.
    void SetShownWindowsCount(std::int32_t index, std::int32_t value);

    template <typename Self, typename V>
    static void Fields(Self& self, V& v) {
        v("_lastShownWindow", self.lastShownWindow_);
        v("_shownWindowsCountCollection", self.shownWindowsCountCollection_);
    }

private:
    std::int32_t lastShownWindow_ = 0;
    std::vector<std::int32_t> shownWindowsCountCollection_;
};

class BaseCompanyModeInfo {
public:
    static constexpr std::int32_t START_CHECKPOINT_NUMBER = 1;
    static constexpr std::int32_t CHECKPOINTS_COUNT = 21;
    static constexpr std::int32_t LEVELS_COUNT = 7;
    static constexpr std::int32_t MAX_START_TUTORIAL_CHECKPOINT_NUMBER = -4;

    virtual ~BaseCompanyModeInfo() = default;

    /// Always 1.
    virtual std::int32_t Version() const { return 1; }
    virtual std::int32_t CheckpointNumber() const { return checkpointNumber_; }
    /// Stores and opens new airplanes for the checkpoint; queues nothing.
    virtual void SetCheckpointNumber(std::int32_t value);
    /// The level of `CheckpointNumber`.
    virtual std::int32_t LevelNumber() const { return GetLevelByPoint(checkpointNumber_); }

    bool CompanyCompleted() const { return companyCompleted_; }
    /// (`CheckpointNumber` - 1) / 20.
    float Progress() const;
    /// The level's best share of distance is above 0 (false for an index outside the list).
    bool AnyRecord(std::int32_t levelIndex) const;
    /// The level's best share of distance (0 for an index outside the list).
    float GetLevelRecord(std::int32_t levelIndex) const;
    /// Stores and queues a save; an index outside 0..6 raises std::out_of_range.
    void SetLevelRecord(std::int32_t levelIndex, float value);
    const std::vector<float>& LevelRecords() const { return levelRecords_; }
    /// `firstTime` := not yet completed; completed := `checkpointIndex` above 21; returns that. Queues nothing.
    bool IsLastPoint(std::int32_t checkpointIndex, bool& firstTime);

    /// `n` clamped to 1..21.
    static std::int32_t GetClampedCheckPointNumber(std::int32_t n);
    static std::int32_t GetLevelByPoint(std::int32_t checkpointNumber);

    LoadingWindowInfo loadingWindowInfo;

    template <typename Self, typename V>
    static void Fields(Self& self, V& v) {
        v("loadingWindowInfo", self.loadingWindowInfo);
        v("companyCompleted", self.companyCompleted_);
        v("checkpointNumber", self.checkpointNumber_);
        v("levelRecords", self.levelRecords_);
    }

protected:
    BaseCompanyModeInfo() = default;
    BaseCompanyModeInfo(const BaseCompanyModeInfo&) = default;
    BaseCompanyModeInfo& operator=(const BaseCompanyModeInfo&) = default;
    void FillNew();

    bool companyCompleted_ = false;
    std::int32_t checkpointNumber_ = 0;
    std::vector<float> levelRecords_;
};

class CompanyModeInfo final : public BaseCompanyModeInfo, public ITutorialModeInfo, public ILevelSelectionInfo {
public:
    static constexpr std::string_view kJsonType = "Settings.Game.Models.CompanyModeInfo";

    CompanyModeInfo() = default;
    /// A fresh company: checkpoint 1, the tutorial variant drawn by `SwitchTutorial`.
    static CompanyModeInfo New();

    /// Stores, opens new airplanes, registers "complete_level_{level before}" when the level changed or the
    /// checkpoint is 21 (only for a level before of 1 to 7), completes the tutorial and opens the final modes
    /// (`CheckModeActivations`), queues a save.
    void SetCheckpointNumber(std::int32_t value) override;
    /// The level of the tutorial checkpoint while the tutorial is not completed (0), else of the checkpoint.
    std::int32_t LevelNumber() const override;

    std::int32_t TutorialCheckpointNumber() const override { return tutorialCheckpointNumber_; }
    /// Stores; the value 1 registers "complete_tutorial"; queues a save.
    void SetTutorialCheckpointNumber(std::int32_t value) override;
    /// The tutorial checkpoint is 1.
    bool IsTutorialCompleted() const override { return tutorialCheckpointNumber_ == 1; }
    /// Setting true sets the tutorial checkpoint to 1 and queues a save; false does nothing.
    void SetIsTutorialCompleted(bool value) override;
    bool IsLevelSelectionAvailable() const override { return isLevelSelectionAvailable_; }
    /// Stores without queuing a save.
    void SetIsLevelSelectionAvailable(bool value) override { isLevelSelectionAvailable_ = value; }

    CompanyTutorialType TutorialType() const { return tutorialVariantNumber_; }
    /// Draws the tutorial variant: a uniform draw above 0.5 gives (`TutorialA`, -1), else (`TutorialB`, -4).
    void SwitchTutorial();
    /// Completes the tutorial if needed; at checkpoint 21 opens the constructor and free-flight modes and the
    /// level selection.
    void CheckModeActivations();

    /// The own members come first, then the base's.
    template <typename Self, typename V>
    static void Fields(Self& self, V& v) {
        v("_tutorialVariantNumber", self.tutorialVariantNumber_);
        v("_tutorialCheckpointNumber", self.tutorialCheckpointNumber_);
        v("_isLevelSelectionAvailable", self.isLevelSelectionAvailable_);
        BaseCompanyModeInfo::Fields(Json::AsBase<BaseCompanyModeInfo>(self), v);
    }

private:
    friend class Settings::Game::GameSettings;  // the upgrade step of version 114 resets the variant

    CompanyTutorialType tutorialVariantNumber_{};
    std::int32_t tutorialCheckpointNumber_ = 0;
    bool isLevelSelectionAvailable_ = false;
};

class HardCompanyModeInfo final : public BaseCompanyModeInfo, public IHardModeInfo {
public:
    static constexpr std::string_view kJsonType = "Settings.Game.Models.HardCompanyModeInfo";

    HardCompanyModeInfo() = default;
    /// Checkpoint 1, not available.
    static HardCompanyModeInfo New();

    /// Stores, opens new airplanes, queues a save.
    void SetCheckpointNumber(std::int32_t value) override;
    bool IsAvailable() const override { return isAvailable_; }
    /// Stores without queuing a save (only the developer panel sets it).
    void SetIsAvailable(bool value) override { isAvailable_ = value; }

    /// The availability is written twice, as "_isAvailable" first and "IsAvailable" last; on reading, the one
    /// that comes later in the text wins.
    template <typename Self, typename V>
    static void Fields(Self& self, V& v) {
        v("_isAvailable", self.isAvailable_);
        BaseCompanyModeInfo::Fields(Json::AsBase<BaseCompanyModeInfo>(self), v);
        v("IsAvailable", self.isAvailable_);
    }

private:
    bool isAvailable_ = false;
};

}  // namespace Settings::Game::Models
