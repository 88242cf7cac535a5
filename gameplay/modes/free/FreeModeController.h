#pragma once
// Free flight: the player flies as far as possible over one long level. The display shows the current and record
// distance and the distances to the next two airdromes; a mission accepted in the menu adds its description card,
// an arrow to its target and the distance to it, and reaching or destroying that target completes it (once).
//
// Once a second of game time (the first after one second) the controller raises `OnDistanceUpdate` with the
// distance flown, which the read-outs follow. The record saver runs when the flight ends and reads the distance
// read-out, so it stores the distance of the last update (up to 1 s old).
#include <cstdint>
#include <vector>

#include "engine/base/Signal.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/scene/Reflection.h"
#include "foundation/common/PrefabInfo.h"
#include "foundation/core/IInitializableController.h"
#include "foundation/core/Singleton.h"

namespace engine {
class AudioSource;
class GameObject;
class Transform;
}  // namespace engine

namespace Game::Modes::Free {

namespace UI {
class MissionUiController;
}
class MissionDistanceController;
class NextAerodromeDistanceController;
class RecordDistanceController;

class FreeModeController : public Core::Singleton<FreeModeController>, public Core::IInitializableController {
public:
    /// Seconds of game time between two distance updates.
    static constexpr float kUpdatePeriod = 1.0f;
    /// World units per kilometre of the read-outs.
    static constexpr float kUnitsPerKilometre = 1100.0f;
    static constexpr int kStatusNoMission = 0;
    static constexpr int kStatusMissionActive = 1;
    static constexpr int kStatusMissionCompleted = 2;

    /// The distance flown (km) once a second; reset with the flight.
    static engine::Signal<float>& OnDistanceUpdate();

    std::int16_t sortId = 0;
    engine::Ref<UI::MissionUiController> missionUiController;
    engine::Ref<engine::GameObject> modeUiContainer;
    /// By status: 0 no mission, 1 mission active, 2 mission completed.
    std::vector<engine::Ref<engine::GameObject>> uiModeStatusObjects;
    engine::Ref<RecordDistanceController> recordDistanceController;
    engine::Ref<MissionDistanceController> missionDistanceController;
    engine::Ref<NextAerodromeDistanceController> nextAerodromeDistanceController;
    /// The mission targets by mission index (each carries an `IMissionObject`).
    std::vector<engine::Ref<engine::Transform>> missionObjects;
    std::vector<engine::Ref<engine::Transform>> aerodromeObjects;
    /// World x of the level's start.
    float startXPosition = 0.0f;
    /// World units added to every airdrome's x.
    float shiftingXAerodromePosition = 0.0f;
    /// The arrow to the mission target, created under the airplane.
    Common::PrefabInfo arrowPrefabInfo;
    engine::Ref<engine::AudioSource> missionCompleteSound;

    std::int16_t SortId() const override { return sortId; }
    bool WasDestroyed() const override { return _wasDestroyed; }
    void Initialize() override;

    /// The record saver: a distance above the stored record becomes the record; the statistics' total distance
    /// grows by it in any case. Nothing without a free-flight controller.
    static void SaveRecord();
    /// The current and record distance of the read-out (km), for the end panel; 0 and 0 without a controller.
    static void GetDistanceInfo(float& current, float& record);

    /// A mission target reported its completion: counts only for the stored mission.
    void OnMissionComplete(std::int16_t id);
    /// The arrow to the mission target, while there is one.
    engine::GameObject* Arrow() const { return arrow_.Get(); }

    WL_FIELDS(FreeModeController)

protected:
    void OnDisable() override;

private:
    engine::Routine StartFlight();
    engine::Routine UpdateDistance();
    void SetUpMission(int index);
    void ShowStatus(int status);

    engine::Ref<engine::GameObject> arrow_;
    bool hasMission_ = false;
    bool _wasDestroyed = false;
};

}  // namespace Game::Modes::Free
