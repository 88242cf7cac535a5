/*
 * Settles which level object a flight plays in and which control point it starts from. Initialize
 * reads the start checkpoint from the launch, lets ChooseLevel map it to a level object, checks
 * that level against the company mode, and only then switches it on and gathers its control
 * points. The later queries work on that gathered list, so they find nothing before Initialize has
 * run. SaveNewCheckPoint goes the other way and writes progress back to the saved records and the
 * launch.
 */
#include "gameplay/levels/LevelLoadController.h"

#include <limits>
#include <stdexcept>
#include <string>

#include "engine/core/Transform.h"
#include "engine/platform/Log.h"
#include "engine/scene/FieldCodec.h"
#include "foundation/launch/GameLoadParams.h"
#include "foundation/launch/GameSettings.h"
#include "foundation/settings/CompanyModeInfo.h"
#include "foundation/settings/CurrentRecords.h"
#include "foundation/settings/GameSettings.h"
#include "gameplay/control_points/CheckPointControl.h"
#include "gameplay/control_points/SpecialCheckPointControl.h"

namespace Game::Levels {

using ::Game::Params::CompanyMode;

// Points destroyed since the level started are left out, so the result can be shorter than the
// stored list. It is rebuilt on each call and holds raw pointers.
std::vector<ControlPoints::ControlPoint*> LevelLoadController::ControlPoints() const {
    std::vector<ControlPoints::ControlPoint*> out;
    for (const auto& point : _controlPoints)
        if (auto* live = point.Get()) out.push_back(live);
    return out;
}

// Chooses without switching anything on, so the caller can still reject the level. `lvlNumber_` is
// written only once a usable object is found, so a throw leaves it as it was.
engine::GameObject& LevelLoadController::ChooseLevel() {
    // Negative start numbers land here too: with the default limit of 1, the start area's -4 takes
    // the tutorial level.
    if (_checkPointNum < tutorialMap.lastTutorialCheckpoint) {
        const auto variant = Menu::Settings::GameLoadParams::Settings().GetStoryMode().CompanyTutorialType();
        for (const auto& pair : tutorialMap.pairs) {
            if (pair.tutorialType != variant) continue;
            if (!pair.levelObject.Get())
                throw std::invalid_argument("The tutorial level of " + ::Settings::EnumName(variant) +
                                            " is missing: " + Path());
            lvlNumber_ = 0;
            return *pair.levelObject.Get();
        }
        throw std::invalid_argument("Invalid type of Tutorial: '" + ::Settings::EnumName(variant) + "'");
    }
    if (levelsMap.empty()) throw std::invalid_argument("The level loader has no levels: " + Path());
    // Preset to the last entry, which stays chosen when the checkpoint lies beyond each
    // `levelEndNum`. With end numbers 5, 9 and 14, checkpoint 4 gives level 1, checkpoint 5 gives
    // level 2 because the end is exclusive, and checkpoint 20 gives level 3. The first match wins,
    // so the entries must be in ascending order.
    std::size_t chosen = levelsMap.size() - 1;
    for (std::size_t i = 0; i < levelsMap.size(); ++i) {
        if (_checkPointNum < levelsMap[i].levelEndNum) {
            chosen = i;
            break;
        }
    }
    auto* level = levelsMap[chosen].levelObject.Get();
    if (!level)
        throw std::invalid_argument("Level " + std::to_string(chosen + 1) +
                                    " of the level loader is missing: " + Path());
    lvlNumber_ = static_cast<int>(chosen) + 1;
    return *level;
}

void LevelLoadController::Initialize() {
    auto& launch = Menu::Settings::GameLoadParams::Settings();
    _checkPointNum = launch.GetStoryMode().LevelNum();

    const auto& progress = ::Settings::CurrentRecords::Progress();
    if (!progress) throw std::logic_error("The level loader needs the loaded progress record: " + Path());
    // A flight without a company sub-mode starts in the start area (-4), which is no checkpoint of the company's
    // track: reporting it would name tutorial B's first checkpoint and mark that one as already reported.
    if (launch.GetStoryMode().GetCompanyMode() != CompanyMode::Null)
        progress->firstRunInfo.firebaseEventsInfo.RegisterCheckPointEvent(_checkPointNum);

    engine::GameObject& level = ChooseLevel();
    // The level may still be off here, so inactive points must be included or the check below
    // could miss company checkpoints.
    const auto points = level.GetComponentsInChildren<ControlPoints::ControlPoint>(true);
    // Company checkpoints look up the company record of the launch when they are landed at; without a company mode
    // that landing could only fail, so such a flight does not start.
    if (launch.GetStoryMode().GetCompanyMode() == CompanyMode::Null)
        for (const auto* point : points)
            if (dynamic_cast<const ControlPoints::CheckPointControl*>(point) ||
                dynamic_cast<const ControlPoints::SpecialCheckPointControl*>(point)) {
                engine::Log::Error("The level " + level.Path() + " holds company checkpoints (" + point->Path() +
                                   ") and the launch has no company mode");
                throw std::runtime_error("Company mode is not set!");
            }

    // From here on the level is on, so the checks that must keep it off have to stay above this
    // line.
    level_ = engine::Ref<engine::GameObject>(&level);
    level.SetActive(true);

    // Emptied first so that a repeated start neither doubles the points nor keeps an old start
    // point if the search below fails.
    _controlPoints.clear();
    initialCheckPoint_ = {};
    // Queried again after activation, so the stored list matches the hierarchy as it stands with
    // the level on.
    for (auto* point : level.GetComponentsInChildren<ControlPoints::ControlPoint>(true))
        _controlPoints.emplace_back(point);
    for (auto* point : ControlPoints()) {
        // When several points share the number, the first in hierarchy order becomes the start.
        if (point->PointNum() == _checkPointNum) {
            initialCheckPoint_ = engine::Ref<ControlPoints::ControlPoint>(point);
            return;
        }
    }
    throw std::runtime_error("No control point numbered " + std::to_string(_checkPointNum) + " in the level " +
                             level.Path());
}

engine::Transform* LevelLoadController::GetNextAirdromeFlag(float xPosition) const {
    engine::Transform* best = nullptr;
    float bestDistance = std::numeric_limits<float>::infinity();
    for (const auto* point : ControlPoints()) {
        auto* flag = point->AirdromeFlag();
        if (!flag) continue;
        const float distance = flag->position().x - xPosition;
        // Strictly positive, so a flag level with the position does not count as ahead: with flags
        // at 100, 250 and 400, position 250 yields 400. Past the last flag the result stays
        // nullptr.
        if (distance > 0.0f && distance < bestDistance) {
            bestDistance = distance;
            best = flag;
        }
    }
    return best;
}

void LevelLoadController::SaveNewCheckPoint(int value) {
    if (!Instance()) return;
    auto& launch = Menu::Settings::GameLoadParams::Settings();
    using Base = ::Settings::Game::Models::BaseCompanyModeInfo;
    switch (launch.GetStoryMode().GetCompanyMode()) {
        case CompanyMode::Tutorial:
            Menu::Settings::GameSettings::CompanyModeInfo().SetTutorialCheckpointNumber(value);
            break;
        case CompanyMode::Base:
            // The clamped number replaces `value`, so the saved record and the launch update after
            // the switch receive the same checkpoint.
            value = Base::GetClampedCheckPointNumber(value);
            Menu::Settings::GameSettings::CompanyModeInfo().SetCheckpointNumber(value);
            break;
        case CompanyMode::Hardmode:
            value = Base::GetClampedCheckPointNumber(value);
            Menu::Settings::GameSettings::HardCompanyModeInfo().SetCheckpointNumber(value);
            break;
        case CompanyMode::LevelSelection:
        case CompanyMode::Null:
            break;
    }
    // Runs for every mode, including those that save no record, so the launch's start checkpoint
    // moves on there as well, with the number unclamped.
    launch.storyMode.SetLevelNum(value);
}

// Involves neither launch nor progress data, so it also works in a scene started without them.
void SpecificLevelLoadController::Initialize() {
    auto* level = levelObject.Get();
    if (!level) throw std::invalid_argument("The level object is missing: " + Path());
    level->SetActive(true);
}

}  // namespace Game::Levels

WL_DEFINE_RECORD(Game::Levels::LevelLoadController::LevelTypePair, tutorialType, levelObject)
WL_DEFINE_RECORD(Game::Levels::LevelLoadController::TutorialLevelTypePair, lastTutorialCheckpoint, pairs)
WL_DEFINE_RECORD(Game::Levels::LevelLoadController::LevelCheckpointPair, levelEndNum, levelObject)
WL_DEFINE_FIELDS(Game::Levels::LevelLoadController, Core::SingletonBase, sortId, tutorialMap, levelsMap)
WL_DEFINE_FIELDS(Game::Levels::SpecificLevelLoadController, Core::SingletonBase, sortId, levelObject)
