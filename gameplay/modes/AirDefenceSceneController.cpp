/*
 * Runs the scene through signals and a repeating call. The loss line's signal lowers the hit
 * points, and reaching 0 raises `onGameOver`, whose handlers cancel the clock, open the end panel
 * and stop the spawner. The clock feeds SetAliveTime, which pulls the record up with it, so the
 * record held in memory is ready to be saved when the game ends. Handlers hold weak references to
 * the controller and look it up when called, so one that outlives the scene does nothing.
 */
#include "gameplay/modes/AirDefenceSceneController.h"

#include <chrono>
#include <cstdio>

#include "aircraft/flight/FlightParams.h"
#include "engine/core/Runtime.h"
#include "engine/platform/Log.h"
#include "engine/scene/FieldCodec.h"
#include "foundation/launch/MenuLoadParams.h"
#include "foundation/launch/SceneLoader.h"
#include "foundation/settings/MainSettingsManager.h"
#include "gameplay/display/EndPanelSources.h"
#include "gameplay/display/GameEndPanel.h"
#include "gameplay/modes/AirplaneIntersectTrigger.h"
#include "gameplay/modes/AirplaneSpawner.h"
#include "gameplay/scenario/IPauseMenu.h"
#include "gameplay/scenario/ScenarioController.h"
#include "gameplay/scenario/TimeController.h"

namespace Game::Modes {

namespace {

using MenuLoadPoint = Menu::Settings::MenuLoadParams::MenuLoadPoint;

Settings::Game::Models::AntiAircraftModeInfo& ModeInfo() {
    return Settings::MainSettingsManager::GameSettings().gameModeInfos.antiAircraftModeInfo;
}

// Splits off the whole days and returns the rest. Rounding down with floor, not towards zero,
// keeps that rest from being negative even for dates before the clock's epoch.
std::chrono::hh_mm_ss<std::chrono::milliseconds> TimeOfDay(Common::DateTime value) {
    const auto day = std::chrono::floor<std::chrono::days>(value);
    return std::chrono::hh_mm_ss<std::chrono::milliseconds>(value - day);
}

void SetText(const engine::Ref<engine::Text>& text, const std::string& value) {
    if (auto* live = text.Get()) live->text = value;
}

}  // namespace

std::string AirDefenceSceneController::TimeText(Common::DateTime value) {
    const auto time = TimeOfDay(value);
    // Five characters and the terminator fit, because hours are split off first: 1 h 2 min 5 s
    // gives "02:05".
    char text[8];
    std::snprintf(text, sizeof text, "%02d:%02d", static_cast<int>(time.minutes().count()),
                  static_cast<int>(time.seconds().count()));
    return text;
}

std::int32_t AirDefenceSceneController::RecordSeconds(Common::DateTime value) {
    // The same 1 h 2 min 5 s gives 3600 + 120 + 5 = 3725, so the stored value keeps the hours that
    // the text leaves out.
    const auto time = TimeOfDay(value);
    return static_cast<std::int32_t>(time.hours().count() * 3600 + time.minutes().count() * 60 +
                                     time.seconds().count());
}

// The new value is stored before the signal is raised, so game-over handlers already read 0 from
// `hp`. The text is written after they have run.
void AirDefenceSceneController::SetHp(std::int32_t value) {
    if (value < 0) return;
    hp = value;
    if (hp == 0) onGameOver();
    SetText(hpText, std::to_string(hp));
}

void AirDefenceSceneController::SetAliveTime(Common::DateTime value) {
    _aliveTime = value;
    SetText(aliveTimeText, TimeText(value));
    // Only a strictly longer time moves the record: with a record of 90 s, the clock leaves it
    // alone up to 90 and takes it to 91 at the next second.
    if (_aliveTime > _recordTime) SetRecordTime(_aliveTime);
}

void AirDefenceSceneController::SetRecordTime(Common::DateTime value) {
    _recordTime = value;
    SetText(recordAliveTimeText, TimeText(value));
}

void AirDefenceSceneController::Awake() {
    Singleton::Awake();
    if (!IsRegisteredInstance()) return;
    Airplane::Params::Air::ResetAttenuateRatio();
    const engine::Ref<AirDefenceSceneController> self(this);
    // Gives the end panel's source the survival time and then the record, both in seconds, or two
    // zeros once the controller is gone.
    Display::EndPanelSources::SetAirDefenceTimes([self] {
        const auto* scene = self.Get();
        if (!scene) return std::pair{0.0f, 0.0f};
        return std::pair{static_cast<float>(RecordSeconds(scene->_aliveTime)),
                         static_cast<float>(RecordSeconds(scene->_recordTime))};
    });
}

void AirDefenceSceneController::Start() {
    // ModeInfo below reads the settings, so the services are started first when the settings are
    // not initialized yet.
    if (!Settings::MainSettingsManager::IsInitialized()) Scenario::ScenarioController::StartServices();
    const engine::Ref<AirDefenceSceneController> self(this);
    if (auto* trigger = AirplaneIntersectTrigger::Instance()) {
        trigger->onIntersect.Connect([self](engine::GameObject* airplane) {
            if (auto* scene = self.Get()) scene->OnAirplaneIntersect(airplane);
        });
    }
    onGameOver.Connect([self] {
        if (auto* scene = self.Get()) scene->CancelInvoke(kAliveTimeUpdate);
    });
    onGameOver.Connect([self] {
        if (auto* scene = self.Get()) scene->OpenEndPanel();
    });

    SetText(hpText, std::to_string(hp));
    // Turns the stored seconds back into a time counted from the earliest date, the reverse of
    // RecordSeconds. It comes before the level can start, so the clock is compared with the stored
    // record from its first second.
    SetRecordTime(Common::Extensions::EarliestDateTime() + std::chrono::seconds(ModeInfo().Record()));
    SetAliveTime(Common::Extensions::EarliestDateTime());
    SetUpPause();

    if (ModeInfo().IsTutorialCompleted()) {
        StartLevel();
        return;
    }
    if (auto* button = lastTutorialButton.Get()) {
        button->onClick.AddListener([self] {
            if (auto* scene = self.Get()) {
                // The tutorial's last page closes with its button.
                if (auto* panel = scene->tutorialPanel.Get()) panel->SetActive(false);
                scene->StartLevel();
            }
        });
        button->onClick.AddListener([] { ModeInfo().SetIsTutorialCompleted(true); });
    }
    if (auto* panel = tutorialPanel.Get()) panel->SetActive(true);
}

void AirDefenceSceneController::SetUpPause() {
    const engine::Ref<AirDefenceSceneController> self(this);
    if (auto* button = pauseMenuButton.Get()) {
        button->onClick.AddListener([self] {
            if (auto* scene = self.Get()) scene->PauseGame(true);
        });
    }
    // The cast yields null both for an unset panel and for a component without the interface, and
    // the menu is then left unwired.
    if (auto* menu = dynamic_cast<Scenario::IPauseMenu*>(pauseMenuPanel.Get())) {
        menu->Initialize(
            [self] {
                if (auto* scene = self.Get()) scene->PauseGame(false);
            },
            [] {
                // Chosen before the scene change, so the menu finds the mode selection as its load
                // point.
                Menu::Settings::MenuLoadParams::SetLoadPoint(MenuLoadPoint::ModeSelect);
                Core::SceneLoader::LoadScene(Core::SceneLoader::SceneOrder::Menu);
            });
    }
}

void AirDefenceSceneController::PauseGame(bool pause) {
    if (auto* time = Scenario::TimeController::Instance()) time->PauseGame(pause);
    if (auto* menu = dynamic_cast<Scenario::IPauseMenu*>(pauseMenuPanel.Get())) menu->SetActive(pause);
    if (auto* button = pauseMenuButton.Get()) button->gameObject().SetActive(!pause);
}

void AirDefenceSceneController::StartLevel() {
    // Keeps a second click on the tutorial button from starting another clock and connecting the
    // spawner again.
    if (_levelStarted) return;
    _levelStarted = true;
    InvokeRepeating(kAliveTimeUpdate, 0.0f, 1.0f);
    auto* spawner = GetComponent<AirplaneSpawner>();
    _airplaneSpawner = engine::Ref<AirplaneSpawner>(spawner);
    // Without a spawner on this object the level runs with the clock alone.
    if (!spawner) return;
    spawner->Initialize();
    const engine::Ref<AirplaneSpawner> spawnerRef(spawner);
    onGameOver.Connect([spawnerRef] {
        if (auto* live = spawnerRef.Get()) live->Stop();
    });
}

// The repeating call finds this method by name, so `kAliveTimeUpdate` must keep matching the name
// registered in the header.
void AirDefenceSceneController::_AliveTimeUpdate() { SetAliveTime(_aliveTime + std::chrono::seconds(1)); }

void AirDefenceSceneController::OnAirplaneIntersect(engine::GameObject* airplane) {
    if (airplane) engine::Runtime::Current().Destroy(airplane);
    // Starting from 15, the fifteenth airplane brings 0 and ends the game. A later one asks for
    // -1, which SetHp ignores, so the game over is not raised again.
    SetHp(hp - 1);
    engine::Log::Info("[AirDefence]: an airplane passed the line, hit points " + std::to_string(hp));
    if (auto* sound = LoseSound.Get()) {
        sound->SetActive(false);
        sound->SetActive(true);
    }
}

void AirDefenceSceneController::SaveRecord() { ModeInfo().SetRecord(RecordSeconds(_recordTime)); }

void AirDefenceSceneController::OpenEndPanel() {
    auto* panel = dynamic_cast<Display::GameEndPanel*>(gameOverPanel.Get());
    if (!panel) {
        engine::Log::Error(Path() + ": no end panel; the record is stored without it");
        SaveRecord();
        return;
    }
    const engine::Ref<AirDefenceSceneController> self(this);
    // Saving is handed to the panel as its opening action, while the branch above saves directly
    // because no panel is there to do it.
    const GameEndAction beforeOpen = [self] {
        if (auto* scene = self.Get()) scene->SaveRecord();
        Menu::Settings::MenuLoadParams::SetLoadPoint(MenuLoadPoint::ModeSelect);
    };
    const GameEndAction shown = [self] {
        if (const auto* scene = self.Get())
            engine::Log::Info("[AirDefence]: end panel shown, survived " + TimeText(scene->_aliveTime) + ", record " +
                              TimeText(scene->_recordTime));
    };
    panel->ShowPanel({false, Core::SceneLoader::SceneOrder::Menu, beforeOpen, shown});
}

void AirDefenceSceneController::OnDisable() {
    // An unregistered duplicate must not withdraw the time source or reset the pause state that
    // belong to the registered controller.
    if (!IsRegisteredInstance()) return;
    Display::EndPanelSources::SetAirDefenceTimes(nullptr);
    onGameOver.DisconnectAll();
    if (auto* time = Scenario::TimeController::Instance()) time->ResetState();
}

}  // namespace Game::Modes

WL_DEFINE_FIELDS(Game::Modes::AirDefenceSceneController, Core::Singleton<Game::Modes::AirDefenceSceneController>, hp,
                 hpText, aliveTimeText, recordAliveTimeText, tutorialPanel, lastTutorialButton, pauseMenuPanel,
                 pauseMenuButton, gameOverPanel, LoseSound)
