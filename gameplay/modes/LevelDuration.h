#pragma once
// The company's level progress bar and its per-level best progress record.
//
// The bar maps a share p of the level's distance (0 at the start airdrome, 1 at the last one) to the horizontal bar
// position p x 592 - 300. The airplane's share is not clamped: past the last airdrome it grows above 1, and so may the
// stored record, whose flag is then drawn beyond the bar's end.
//
// `SaveRecord` is static: the end actions of a flight call it after the bar may have gone (a record needs the
// running bar; without one only the distance reaches the statistics).
#include <cstdint>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/scene/Reflection.h"
#include "foundation/core/InitializableController.h"
#include "foundation/core/Singleton.h"
#include "foundation/settings/GameEnums.h"

namespace engine {
class GameObject;
class RectTransform;
class Transform;
}  // namespace engine

namespace Game::Display {
struct CompanyLevelDistances;
}

namespace Settings::Game::Models {
class BaseCompanyModeInfo;
}

namespace Game::Modes {

class LevelDuration : public Core::Singleton<LevelDuration>, public Core::InitializableController {
public:
    /// The airdromes of one level in flight order: the start first, the last last, and the repair airdrome.
    struct AerodromesInfo {
        std::vector<engine::Ref<engine::Transform>> checkPoints;
        engine::Ref<engine::Transform> repair;

        engine::Transform* StartAerodrome() const;
        engine::Transform* LastAerodrome() const;
        /// Every airdrome but the first and the last.
        std::vector<engine::Transform*> MiddlePoints() const;
        /// World units: x of the last minus x of the first (0 with fewer than two airdromes).
        float Duration() const;
        /// World units: x of `checkPoints[j]` minus x of `checkPoints[i]`; std::out_of_range outside the list.
        float GetDistanceBetween(int i, int j) const;

        WL_FIELDS(AerodromesInfo)
    };
    struct TutorialAerodromesPair {
        ::Game::Params::CompanyTutorialType tutorialType{};
        AerodromesInfo aerodromesInfo;

        WL_FIELDS(TutorialAerodromesPair)
    };
    struct TutorialAerodromesInfo {
        std::vector<TutorialAerodromesPair> pairs;

        WL_FIELDS(TutorialAerodromesInfo)
    };
    struct FlagsInfo {
        static constexpr float HORIZONTAL_SCALE_SHIFT = 592.0f;
        static constexpr float HORIZONTAL_ADDITIVE_SHIFT = -300.0f;
        static constexpr float VERTICAL_SHIFT = 25.0f;
        static constexpr float VERTICAL_RECORD_SHIFT = -18.8f;

        std::vector<engine::Ref<engine::RectTransform>> middleFlags;
        engine::Ref<engine::RectTransform> repairFlag;
        engine::Ref<engine::RectTransform> recordFlag;

        /// The bar's horizontal position of a share of the level.
        static float BarX(float share) { return share * HORIZONTAL_SCALE_SHIFT + HORIZONTAL_ADDITIVE_SHIFT; }

        WL_FIELDS(FlagsInfo)
    };

    /// Seconds of game time between two readings of the airplane's progress.
    static constexpr float kProgressPeriod = 0.02f;

    engine::Ref<engine::GameObject> objectsContainer;
    /// The airplane's marker on the bar.
    engine::Ref<engine::RectTransform> t_airplane;
    FlagsInfo flagInfo;
    TutorialAerodromesInfo tutorialAerodromesInfo;
    /// One entry per company level, level 1 first.
    std::vector<AerodromesInfo> levelAerodromeInfos;

    /// The company record of the running launch: the hard company's in hard mode, else the company's. Read from the
    /// current progress record at each call. std::runtime_error "Story mode was not set!" without a company mode.
    static Settings::Game::Models::BaseCompanyModeInfo& BaseCompanyModeInfo();

    /// Sets up the bar and starts following the airplane once it is loaded. A level of length 0 is an error at
    /// start (logged, naming the object): the bar is shown but does not follow.
    void Initialize() override;
    /// The flight's distance to the statistics, then the level's record when the progress beat it.
    static void SaveRecord();

    /// The company end panel's distances (world units) and shares.
    float PointStartDistance(int levelIndex, int startPointIndex) const;
    float PointCurrentDistance(float startPointDistance) const;
    static float PointPercentageDistance(float distance, float pointDuration);
    float PointRecordPercentageDistance(float startPointDistance, int levelIndex, float pointDuration) const;
    /// (`checkpointNumber` - 1) remainder 3, negative below checkpoint 1.
    static int GetStartAerodromeIndex(int checkpointNumber);
    /// What the company end panel shows of this flight: the leg from the start airdrome `startIndex` of level
    /// `levelIndex` to the next one, where the airplane got to and the level's record (world units from the
    /// level's first airdrome).
    Display::CompanyLevelDistances EndPanelDistances(int levelIndex, int startIndex) const;

    float LevelPercentDistance() const { return _levelPercentDistance; }
    float LevelDurationValue() const { return _levelDurationValue; }
    float StartAerodromePosition() const { return _startAerodromePosition; }

    /// The repeating progress reading.
    void UpdateProgress();

    WL_FIELDS(LevelDuration)
    WL_METHODS(LevelDuration, Core::Singleton<LevelDuration>, WL_METHOD(LevelDuration, UpdateProgress))

protected:
    void Awake() override;
    void OnDisable() override;

private:
    void SetUpObjects();
    const AerodromesInfo& LevelData() const;
    engine::Routine FollowAirplane();

    float _levelDurationValue = 0.0f;
    float _startAerodromePosition = 0.0f;
    float _levelPercentDistance = 0.0f;
    engine::Ref<engine::Transform> _airplaneTransform;
};

}  // namespace Game::Modes
