#pragma once
// The air fight: a clock that starts at `startSecondsAlive` and that every kill extends by the kill-time curve
// (evaluated at the new number of kills, whole seconds toward zero; a negative value takes time away). When it runs
// out the flight is lost: the engines lock, the guns stop, the spawner stops and the end panel follows with the
// kills and the kill record.
//
// The clock shows minutes and seconds ("mm:ss"); whole hours are not shown, so 61 minutes read as "01:00". A kill
// after the end still counts and adds time to the stopped clock.
#include <cstdint>
#include <string>

#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/math/AnimationCurve.h"
#include "engine/math/Color.h"
#include "engine/scene/Reflection.h"
#include "foundation/core/InitializableController.h"
#include "foundation/core/Singleton.h"

namespace engine {
class AudioSource;
class Button;
class GameObject;
class Text;
}  // namespace engine

namespace Common {
class Timer;
}

namespace Game::Modes {

class AirFightController : public Core::Singleton<AirFightController>, public Core::InitializableController {
public:
    /// Seconds left below which the clock is critical.
    static constexpr std::int64_t kCriticalSeconds = 10;

    /// The kill and clock read-out, shown at start.
    engine::Ref<engine::GameObject> modeInfoObject;
    engine::Ref<engine::Text> currentKillText;
    engine::Ref<engine::Text> recordKillText;
    engine::Ref<engine::Text> aliveTimeText;
    /// Seconds on the clock at start.
    std::int32_t startSecondsAlive = 60;
    /// Seconds added for the n-th kill, evaluated at n.
    engine::AnimationCurve killTimeIncrement;
    engine::Ref<Common::Timer> aliveTimer;
    /// Played on each tick while the clock is critical.
    engine::Ref<engine::AudioSource> criticalTimeSound;
    /// The mode's first-time panel and the button that closes it.
    engine::Ref<engine::GameObject> tutorialPanel;
    engine::Ref<engine::Button> lastTutorialButton;
    /// The camera rig: its height mover is switched off in this mode.
    engine::Ref<engine::GameObject> CameraMover;

    /// Sets up the counters and the clock, then starts the level at once or after the first-time panel.
    void Initialize() override;
    /// One kill.
    void SetKill();
    /// The end action of the lost flight: the record when this flight set it, and the flown distance.
    void SaveRecord();

    std::int32_t CurrentKillValue() const { return _currentKillValue; }
    void SetCurrentKillValue(std::int32_t value);
    std::int32_t RecordKillValue() const { return _recordKillValue; }
    void SetRecordKillValue(std::int32_t value);

    /// "mm:ss" of a number of seconds (hours are not shown).
    static std::string ClockText(std::int64_t seconds);
    static engine::Color NormalColor() { return {0.1960784f, 0.1960784f, 0.1960784f, 1.0f}; }
    static engine::Color CriticalColor() { return {0.6415094f, 0.0f, 0.0f, 1.0f}; }

    WL_FIELDS(AirFightController)

protected:
    void Awake() override;
    void OnDisable() override;

private:
    void StartLevel();
    engine::Routine StartWhenLoaded();
    void UpdateClock();
    void ClockTick();
    void ClockEnd();

    std::int32_t _currentKillValue = 0;
    std::int32_t _recordKillValue = 0;
};

}  // namespace Game::Modes
