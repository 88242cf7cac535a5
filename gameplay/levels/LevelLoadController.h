#pragma once
// Where a flight starts: the level loader switches on the level object of the launch's start checkpoint, registers
// that checkpoint's analytics events, collects the level's control points (inactive ones included, in hierarchy
// order) and picks the one numbered as the start checkpoint (`InitialCheckPoint`). It answers where the next
// airdrome lies and stores newly reached checkpoints.
//
// Level choice: a start checkpoint below `tutorialMap.lastTutorialCheckpoint` takes the tutorial level of the saved
// tutorial variant (`LvlNumber` 0); otherwise the first `levelsMap` entry whose `levelEndNum` lies above the
// checkpoint (`LvlNumber` its position, from 1), or the last entry when none does.
//
// Start-up errors (thrown from `Initialize`, the level stays off unless it says otherwise): a tutorial variant
// missing from the tutorial map (std::invalid_argument "Invalid type of Tutorial: '<variant>'"), no level to take,
// a level with company checkpoints in a launch without a company mode ("Company mode is not set!"), no control
// point with the start number in the chosen level (the level is on by then).
#include <cstdint>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/scene/Reflection.h"
#include "foundation/core/InitializableController.h"
#include "foundation/core/Singleton.h"
#include "foundation/settings/GameEnums.h"
#include "gameplay/control_points/ControlPoint.h"

namespace engine {
class Transform;
}

namespace Game::Levels {

class LevelLoadController : public Core::Singleton<LevelLoadController>, public Core::InitializableController {
public:
    struct LevelTypePair {
        ::Game::Params::CompanyTutorialType tutorialType = ::Game::Params::CompanyTutorialType::TutorialA;
        engine::Ref<engine::GameObject> levelObject;
        WL_FIELDS(LevelTypePair)
    };
    struct TutorialLevelTypePair {
        /// Start checkpoints below this one are tutorial checkpoints.
        int lastTutorialCheckpoint = 1;
        std::vector<LevelTypePair> pairs;
        WL_FIELDS(TutorialLevelTypePair)
    };
    struct LevelCheckpointPair {
        /// The first checkpoint that no longer belongs to this level.
        int levelEndNum = 0;
        engine::Ref<engine::GameObject> levelObject;
        WL_FIELDS(LevelCheckpointPair)
    };

    TutorialLevelTypePair tutorialMap;
    /// In level order.
    std::vector<LevelCheckpointPair> levelsMap;

    /// The level in play: 0 the tutorial level, 1 to the number of `levelsMap` entries a company level.
    int LvlNumber() const { return lvlNumber_; }
    /// The control point where the flight starts, or nullptr before the start (for use within the caller's call).
    ControlPoints::ControlPoint* InitialCheckPoint() const { return initialCheckPoint_.Get(); }
    /// The launch's start checkpoint; -1 until started.
    int CheckPointNum() const { return _checkPointNum; }
    /// The level object switched on, or nullptr.
    engine::GameObject* LevelObject() const { return level_.Get(); }
    /// The level's control points in hierarchy order (for use within the caller's call).
    std::vector<ControlPoints::ControlPoint*> ControlPoints() const;

    void Initialize() override;

    /// The flag of the nearest airdrome ahead of `xPosition` (the first in point order on a tie), or nullptr.
    engine::Transform* GetNextAirdromeFlag(float xPosition) const;

    /// Stores a reached checkpoint in the record of the launch's company mode (`Base` and `Hardmode` clamp it to
    /// 1..21 first; `Tutorial` stores it as the tutorial checkpoint; `LevelSelection` and `Null` store nothing) and
    /// makes it the launch's start checkpoint (through that setter's check). Nothing without a level loader.
    static void SaveNewCheckPoint(int value);

    WL_FIELDS(LevelLoadController)

protected:
    void OnDisable() override { MarkDestroyed(); }

private:
    engine::GameObject& ChooseLevel();

    int lvlNumber_ = 0;
    int _checkPointNum = -1;
    engine::Ref<engine::GameObject> level_;
    engine::Ref<ControlPoints::ControlPoint> initialCheckPoint_;
    std::vector<engine::Ref<ControlPoints::ControlPoint>> _controlPoints;
};

/// The one fixed level object of a scene that has no level choice, switched on at start.
class SpecificLevelLoadController : public Core::Singleton<SpecificLevelLoadController>,
                                    public Core::InitializableController {
public:
    engine::Ref<engine::GameObject> levelObject;

    void Initialize() override;

    WL_FIELDS(SpecificLevelLoadController)

protected:
    void OnDisable() override { MarkDestroyed(); }
};

}  // namespace Game::Levels
