#pragma once
// The air-defence scene's hub: hit points, the survival clock and its record, the pause, the one-time tutorial and
// the game over at 0 hit points, which stops the clock and the spawner and opens the scene's end panel itself (the
// scene raises no "GameEnd").
//
// Start: it listens to the loss line, shows the hit points, the stored record and a survival time of 0, wires the
// pause button and menu, then starts the level at once when the air-defence tutorial is completed, else when the
// tutorial's last button is clicked (which marks it completed). The level: a clock that adds 1 s at once and every
// second of game time (so it shows 00:01 from the start), and the spawner on the same object.
//
// Times are date-time values counted from `Common::Extensions::EarliestDateTime()`; they show as "mm:ss" (minutes
// 0 to 59) and the record is stored as hours x 3600 + minutes x 60 + seconds of that value.
//
// An airplane reaching the loss line is removed and costs one hit point (the loss sound restarts); at 0 the game is
// over once; hit points never go below 0. Disabling the controller drops the game-over handlers and resets the time
// controller (time scale 1).
#include <cstdint>
#include <string>

#include "engine/base/Signal.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/scene/Reflection.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "foundation/common/DateText.h"
#include "foundation/core/Singleton.h"

namespace Game::Modes {

class AirplaneSpawner;

class AirDefenceSceneController : public Core::Singleton<AirDefenceSceneController> {
public:
    static constexpr const char* kAliveTimeUpdate = "_AliveTimeUpdate";

    /// Raised once when the hit points reach 0.
    engine::Signal<> onGameOver;

    std::int32_t hp = 15;
    engine::Ref<engine::Text> hpText;
    engine::Ref<engine::Text> aliveTimeText;
    engine::Ref<engine::Text> recordAliveTimeText;
    engine::Ref<engine::GameObject> tutorialPanel;
    engine::Ref<engine::Button> lastTutorialButton;
    /// A component implementing `Game::Scenario::IPauseMenu`.
    engine::Ref<engine::Component> pauseMenuPanel;
    engine::Ref<engine::Button> pauseMenuButton;
    /// The scene's end panel (a `Game::Display::AirDefenceEndPanel`); it returns to the menu's mode selection.
    engine::Ref<engine::Component> gameOverPanel;
    /// Switched off and on again for each airplane that reaches the loss line (its switching on plays the sound).
    engine::Ref<engine::GameObject> LoseSound;

    std::int32_t Hp() const { return hp; }
    /// Negative values are ignored; at 0 `onGameOver` is raised; then the text shows the value.
    void SetHp(std::int32_t value);

    Common::DateTime AliveTime() const { return _aliveTime; }
    /// Stores and shows the survival time; the record follows when it is passed.
    void SetAliveTime(Common::DateTime value);
    Common::DateTime RecordTime() const { return _recordTime; }
    void SetRecordTime(Common::DateTime value);

    /// "mm:ss" of a time value (minutes 0 to 59).
    static std::string TimeText(Common::DateTime value);
    /// Hours (of the day) x 3600 + minutes x 60 + seconds of a time value.
    static std::int32_t RecordSeconds(Common::DateTime value);

    /// The clock and the spawner.
    void StartLevel();
    /// An airplane reached the loss line.
    void OnAirplaneIntersect(engine::GameObject* airplane);
    /// Stores the record time through the saved air-defence record.
    void SaveRecord();
    /// One second more.
    void _AliveTimeUpdate();
    bool IsLevelStarted() const { return _levelStarted; }

    WL_FIELDS(AirDefenceSceneController)
    WL_METHODS(AirDefenceSceneController, engine::Behaviour, WL_METHOD(AirDefenceSceneController, _AliveTimeUpdate))

protected:
    /// Registers; the air density of the computer-flown airplanes starts from the ground (no player airplane
    /// writes it in this scene).
    void Awake() override;
    void Start() override;
    void OnDisable() override;

private:
    void SetUpPause();
    void PauseGame(bool pause);
    void OpenEndPanel();

    Common::DateTime _aliveTime = Common::Extensions::EarliestDateTime();
    Common::DateTime _recordTime = Common::Extensions::EarliestDateTime();
    engine::Ref<AirplaneSpawner> _airplaneSpawner;
    bool _levelStarted = false;
};

}  // namespace Game::Modes
