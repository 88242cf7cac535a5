/*
 * Couples a countdown to a kill count: kills change the time left, and the end of the clock closes
 * the flight. Initialize fills the counters, connects the timer's signals and leads to StartLevel,
 * either directly or through the tutorial button. From there a coroutine waits for the player
 * airplane before the spawner begins. The timer's signals drive the read-out, the warning sound
 * and ClockEnd, while SetKill feeds time back into the same timer. Saved progress is read at the
 * start and written by SaveRecord and the tutorial button.
 */
#include "gameplay/modes/AirFightController.h"

#include <cstdio>
#include <string>

#include "aircraft/components/EngineComponent.h"
#include "aircraft/controllers/MainAirplaneControlHelper.h"
#include "aircraft/weapons/PairGunMachineComponents.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/scene/FieldCodec.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "foundation/common/Timer.h"
#include "foundation/settings/MainSettingsManager.h"
#include "gameplay/camera/CameraYMover.h"
#include "gameplay/display/EndPanelSources.h"
#include "gameplay/modes/AirFightAirplaneSpawner.h"
#include "gameplay/modes/GameEnd.h"
#include "gameplay/modes/GameOverChecker.h"
#include "gameplay/scenario/DistanceController.h"

namespace Game::Modes {

namespace {

using Airplane::Controls::Controllers::MainAirplaneControlHelper;

Settings::Game::Models::AirFightModeInfo& AirFightModeInfoSettings() {
    // Read each time: a cloud load may have replaced the progress record since the flight began.
    return Settings::MainSettingsManager::GameSettings().gameModeInfos.airFightModeInfo;
}

}  // namespace

void AirFightController::Awake() {
    Singleton<AirFightController>::Awake();
    // A duplicate stops here, so it cannot replace the save action and the kill source of the
    // registered controller.
    if (!IsRegisteredInstance()) return;
    // The callbacks outlive this method, so they hold a Ref and check it on each call: with no
    // controller left, the save does nothing and the kills read 0 and 0.
    const engine::Ref<AirFightController> self(this);
    GameEndSources::SetSaveRecord(::Game::Params::GameMode::Airfight, [self] {
        if (auto* controller = self.Get()) controller->SaveRecord();
    });
    Display::EndPanelSources::SetAirFightKills([self] {
        const auto* controller = self.Get();
        return controller ? std::pair{controller->CurrentKillValue(), controller->RecordKillValue()} : std::pair{0, 0};
    });
}

void AirFightController::OnDisable() {
    // Only the registered instance clears the kill source; a duplicate being disabled leaves the
    // live one's source in place. The save action stays set and relies on its own Ref check.
    if (IsRegisteredInstance()) Display::EndPanelSources::SetAirFightKills(nullptr);
    MarkDestroyed();
}

std::string AirFightController::ClockText(std::int64_t seconds) {
    // A negative remainder would print its sign: -5 would read "00:-5" instead of "00:00".
    if (seconds < 0) seconds = 0;
    char text[16];
    // Both numbers stay within 0 to 59, so the text is five characters and fits the buffer; 125
    // seconds give "02:05".
    std::snprintf(text, sizeof text, "%02d:%02d", static_cast<int>((seconds / 60) % 60),
                  static_cast<int>(seconds % 60));
    return text;
}

void AirFightController::SetCurrentKillValue(std::int32_t value) {
    _currentKillValue = value;
    if (auto* text = currentKillText.Get()) text->text = std::to_string(value);
    // Pulls the record up with the count: with a record of 5, the sixth kill sets both to 6. This
    // changes only the field and its text; the stored record waits for SaveRecord.
    if (value > _recordKillValue) SetRecordKillValue(value);
}

void AirFightController::SetRecordKillValue(std::int32_t value) {
    _recordKillValue = value;
    if (auto* text = recordKillText.Get()) text->text = std::to_string(value);
}

void AirFightController::Initialize() {
    if (auto* info = modeInfoObject.Get()) info->SetActive(true);

    SetCurrentKillValue(0);
    // Loaded before the first kill, because SetCurrentKillValue compares each new count with this
    // value.
    SetRecordKillValue(AirFightModeInfoSettings().Record());
    const engine::Ref<AirFightController> self(this);
    // The handlers are connected before the timer's Initialize, so a signal raised during that
    // call already reaches the read-out.
    if (auto* timer = aliveTimer.Get()) {
        timer->onValueUpdate.Connect([self] {
            if (auto* controller = self.Get()) controller->UpdateClock();
        });
        timer->onTimeTick.Connect([self] {
            if (auto* controller = self.Get()) controller->ClockTick();
        });
        timer->onTimeEnd.Connect([self] {
            if (auto* controller = self.Get()) controller->ClockEnd();
        });
        timer->Initialize(startSecondsAlive);
    }

    if (AirFightModeInfoSettings().IsTutorialCompleted()) {
        StartLevel();
    } else {
        if (auto* button = lastTutorialButton.Get()) {
            button->onClick.AddListener([self] {
                if (auto* controller = self.Get()) controller->StartLevel();
            });
            // Stored on the closing click and not when the panel opens, so a flight left before
            // that click does not mark the tutorial as completed.
            button->onClick.AddListener([] { AirFightModeInfoSettings().SetIsTutorialCompleted(true); });
            // The panel covers the flight controls, so its closing button also takes it away.
            button->onClick.AddListener([self] {
                if (auto* controller = self.Get())
                    if (auto* panel = controller->tutorialPanel.Get()) panel->SetActive(false);
            });
        }
        if (auto* panel = tutorialPanel.Get()) panel->SetActive(true);
    }

    if (auto* rig = CameraMover.Get())
        if (auto* mover = rig->GetComponentInChildren<Camera::CameraYMover>(true)) mover->set_enabled(false);
}

// The clock is released here without waiting for the airplane; only the spawner and the distance
// set-up wait, inside the coroutine.
void AirFightController::StartLevel() {
    if (auto* timer = aliveTimer.Get()) timer->SetIsRunning(true);
    StartCoroutine(StartWhenLoaded());
}

engine::Routine AirFightController::StartWhenLoaded() {
    co_await MainAirplaneControlHelper::LoadAwait();
    // The spawner is looked up on this same object. Without one no targets come, but the distance
    // below is still set up.
    if (auto* spawner = GetComponent<AirFightAirplaneSpawner>()) {
        spawner->Initialize();
        if (auto* timer = aliveTimer.Get()) {
            // The clock may end after the spawner is gone, so the handler keeps a Ref and not the
            // raw pointer.
            const engine::Ref<AirFightAirplaneSpawner> spawnerRef(spawner);
            timer->onTimeEnd.Connect([spawnerRef] {
                if (auto* live = spawnerRef.Get()) live->Stop();
            });
        }
    }
    if (auto* distance = Scenario::DistanceController::Instance()) distance->SetUpPosition();
}

void AirFightController::SetKill() {
    // Counting comes first, so the first kill evaluates the curve at 1, not 0, and the record is
    // already raised when the time changes.
    SetCurrentKillValue(_currentKillValue + 1);
    // Whole seconds toward zero: 4.9 adds 4, -2.5 takes 2.
    const auto seconds = static_cast<std::int64_t>(killTimeIncrement.Evaluate(static_cast<float>(_currentKillValue)));
    if (auto* timer = aliveTimer.Get()) timer->AddTime(seconds);
}

void AirFightController::UpdateClock() {
    const auto* timer = aliveTimer.Get();
    auto* text = aliveTimeText.Get();
    if (!timer || !text) return;
    const std::int64_t left = timer->RemainingSeconds();
    text->text = ClockText(left);
    // Ten seconds left still show the normal colour and nine the critical one. ClockTick tests the
    // same limit, so sound and colour agree on when the clock is critical.
    text->color = left < kCriticalSeconds ? CriticalColor() : NormalColor();
}

void AirFightController::ClockTick() {
    const auto* timer = aliveTimer.Get();
    if (!timer || timer->RemainingSeconds() >= kCriticalSeconds) return;
    if (auto* sound = criticalTimeSound.Get()) sound->Play();
}

void AirFightController::ClockEnd() {
    // The game-over check lives on the player airplane's object and is skipped without it. The
    // engine lock and the cease-fire below are static calls and happen either way.
    if (auto* hub = MainAirplaneControlHelper::Instance())
        if (auto* checker = hub->GetComponent<GameOverChecker>()) checker->GameOver();
    Airplane::Components::EngineComponent::Lock();
    Airplane::Weapons::PairGunMachineComponents::StopFire();
}

void AirFightController::SaveRecord() {
    auto& info = AirFightModeInfoSettings();
    // The record follows the count upward, so equality means this flight reached or beat it. With
    // a record of 5, three kills leave 3 against 5 and nothing is stored; six leave 6 against 6
    // and store 6. Zero kills against a zero record are excluded.
    if (_currentKillValue > 0 && _currentKillValue == _recordKillValue) info.SetRecord(_recordKillValue);
    if (const auto* distance = Scenario::DistanceController::Instance()) {
        auto& statistics = Settings::MainSettingsManager::GameSettings().statistics;
        // Added whether or not the record was reached. Each call adds the whole flown distance
        // again, so the save action belongs at the end of a flight, once.
        statistics.SetTotalDistance(statistics.TotalDistance() + distance->GetDistance());
    }
}

}  // namespace Game::Modes

WL_DEFINE_FIELDS(Game::Modes::AirFightController, Core::Singleton<Game::Modes::AirFightController>, sortId,
                 modeInfoObject, currentKillText, recordKillText, aliveTimeText, startSecondsAlive, killTimeIncrement,
                 aliveTimer, criticalTimeSound, tutorialPanel, lastTutorialButton, CameraMover)
