/*
 * Runs a free flight from its set-up to the saving of its result. Initialize checks the stored
 * mission, registers the saver and the end panel's source, fills the read-outs and starts
 * StartFlight, which waits for the airplane before it starts the periodic distance signal and arms
 * the mission target. The read-outs live on that signal, and SaveRecord and GetDistanceInfo read
 * the result back from the record read-out. A completed mission returns through the target's own
 * signal to OnMissionComplete, which updates the stored status and the display.
 */
#include "gameplay/modes/free/FreeModeController.h"

#include <glm/gtc/quaternion.hpp>
#include <stdexcept>
#include <string>

#include "aircraft/controllers/MainAirplaneControlHelper.h"
#include "engine/audio/AudioSource.h"
#include "engine/base/StaticState.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/platform/Log.h"
#include "engine/scene/FieldCodec.h"
#include "engine/scene/Instantiate.h"
#include "engine/scene/Resources.h"
#include "foundation/launch/GameParams.h"
#include "foundation/settings/MainSettingsManager.h"
#include "gameplay/display/AirplanePointerController.h"
#include "gameplay/display/EndPanelSources.h"
#include "gameplay/modes/GameEnd.h"
#include "gameplay/modes/free/IMissionObject.h"
#include "gameplay/modes/free/MissionDistanceController.h"
#include "gameplay/modes/free/MissionUiController.h"
#include "gameplay/modes/free/NextAerodromeDistanceController.h"
#include "gameplay/modes/free/RecordDistanceController.h"
#include "gameplay/scenario/DistanceController.h"

namespace Game::Modes::Free {

namespace {

using Airplane::Controls::Controllers::MainAirplaneControlHelper;
using Settings::Game::Models::MissionStatusTypes;

// A function-local static is built on first use, so the signal exists no matter which caller asks
// for it first.
engine::Signal<float>& DistanceSignal() {
    static engine::Signal<float> signal;
    return signal;
}

// The signal has static lifetime and outlives each controller, so its listeners have to be dropped
// explicitly.
engine::StaticReset reset{[] { DistanceSignal().DisconnectAll(); }};

Settings::Game::Models::FreeModeInfo& StoredInfo() {
    // Read each time: a cloud load may have replaced the progress record since the flight began.
    return Settings::MainSettingsManager::GameSettings().gameModeInfos.freeModeInfo;
}

template <typename T>
void Show(const engine::Ref<T>& component) {
    if (auto* c = component.Get()) c->gameObject().SetActive(true);
}

}  // namespace

engine::Signal<float>& FreeModeController::OnDistanceUpdate() { return DistanceSignal(); }

void FreeModeController::Initialize() {
    auto& settings = Settings::MainSettingsManager::GameSettings();
    settings.firstRunInfo.firebaseEventsInfo.RegisterEvent("freeMode");
    const auto& info = settings.gameModeInfos.freeModeInfo;
    const int mission = info.MissionIndex();
    // Decided once for the whole flight: StartFlight relies on this flag after its wait, even
    // though it reads the mission index again.
    hasMission_ = info.MissionStatus() == MissionStatusTypes::Active;
    // The index is checked just for an active mission, so a leftover index without one cannot stop
    // the flight. With 5 targets, 0 to 4 pass, while -1 or 5 throws before the saver is registered
    // or a read-out is shown.
    if (hasMission_ && (mission < 0 || mission >= static_cast<int>(missionObjects.size())))
        throw std::out_of_range("Free flight " + Path() + ": mission " + std::to_string(mission) + " is outside its " +
                                std::to_string(missionObjects.size()) + " mission targets");

    GameEndSources::SetSaveRecord(::Game::Params::GameMode::Free, &FreeModeController::SaveRecord);
    Display::EndPanelSources::SetFreeDistances([] {
        std::pair<float, float> distances;
        GetDistanceInfo(distances.first, distances.second);
        return distances;
    });

    if (auto* record = recordDistanceController.Get()) {
        record->SetCurrentDistance(0.0f);
        record->SetRecordDistance(info.Record());
        record->gameObject().SetActive(true);
    }
    if (auto* next = nextAerodromeDistanceController.Get()) {
        std::vector<float> distances;
        // Distances are in kilometres from the level's start: with a start of 100, a shift of 50
        // and an airdrome at x = 2250, (2250 + 50 - 100) / 1100 = 2. Empty references are left
        // out, so positions in this list need not match those in aerodromeObjects.
        for (const auto& airdrome : aerodromeObjects)
            if (const auto* t = airdrome.Get())
                distances.push_back((t->position().x + shiftingXAerodromePosition - startXPosition) /
                                    kUnitsPerKilometre);
        next->SetUp(std::move(distances));
        next->gameObject().SetActive(true);
    }
    if (hasMission_) {
        if (auto* target = missionObjects[static_cast<std::size_t>(mission)].Get(); target)
            if (auto* distance = missionDistanceController.Get()) {
                // The airdrome shift does not apply to mission targets: with a start of 100, a
                // target at x = 3400 lies at 3 km.
                distance->SetUp((target->position().x - startXPosition) / kUnitsPerKilometre);
                // Writes the full distance at once, since the first signal comes no sooner than a
                // second after the airplane has loaded.
                distance->UpdateDistance(0.0f);
                distance->gameObject().SetActive(true);
            }
        if (auto* card = missionUiController.Get()) {
            card->SetUp(mission);
            card->gameObject().SetActive(true);
        }
    }
    if (auto* container = modeUiContainer.Get()) container->SetActive(true);
    ShowStatus(hasMission_ ? kStatusMissionActive : kStatusNoMission);
    StartCoroutine(StartFlight());
}

engine::Routine FreeModeController::StartFlight() {
    co_await MainAirplaneControlHelper::LoadAwait();
    // Set up before the update loop starts, so the first signal already carries a distance
    // measured from the airplane's starting place.
    if (auto* distance = Scenario::DistanceController::Instance()) distance->SetUpPosition();
    // Started as a separate coroutine because UpdateDistance never returns; awaiting it here would
    // keep the mission from being set up.
    StartCoroutine(UpdateDistance());
    if (hasMission_) SetUpMission(StoredInfo().MissionIndex());
}

engine::Routine FreeModeController::UpdateDistance() {
    // The loop has no exit of its own; OnDisable ends it by stopping the coroutines. Waiting at
    // the top puts the first signal one full period after the start.
    for (;;) {
        co_await engine::WaitForSeconds(kUpdatePeriod);
        const auto* distance = Scenario::DistanceController::Instance();
        OnDistanceUpdate()(distance ? distance->GetDistance() : 0.0f);
    }
}

void FreeModeController::SetUpMission(int index) {
    // Checked again although Initialize did so: the progress record may have been replaced while
    // the airplane was loading.
    if (index < 0 || index >= static_cast<int>(missionObjects.size())) return;
    auto* target = missionObjects[static_cast<std::size_t>(index)].Get();
    auto* mission = target ? target->gameObject().GetComponent<IMissionObject>() : nullptr;
    if (!mission) {
        engine::Log::Error("Free flight " + Path() + ": mission target " + std::to_string(index) +
                           " has no mission object");
        return;
    }
    auto* hub = MainAirplaneControlHelper::Instance();
    // The arrow is only a guide: if it cannot be created, the mission is still connected and
    // unlocked below.
    if (hub && arrowPrefabInfo.obj) {
        auto arrowTemplate = engine::Resources::Load(arrowPrefabInfo.obj.path());
        if (!arrowTemplate)
            engine::Log::Error("Free flight " + Path() + ": the mission arrow '" + arrowPrefabInfo.obj.path() +
                               "' does not load");
        if (arrowTemplate) {
            auto* arrow = engine::Instantiate(arrowTemplate, hub->Transform().position(),
                                              glm::quat(1.0f, 0.0f, 0.0f, 0.0f), &hub->gameObject());
            if (arrow) {
                arrow->SetActive(true);
                arrow_ = engine::Ref<engine::GameObject>(arrow);
                if (auto* pointer = arrow->GetComponent<Display::AirplanePointerController>()) {
                    pointer->Initialize(target);
                    pointer->StartUpdatePointer();
                } else {
                    engine::Log::Error("Free flight " + Path() + ": the mission arrow has no pointer");
                }
            }
        }
    }
    // The target's signal may outlive this controller, so the handler goes through a Ref and does
    // nothing once the controller is gone.
    const engine::Ref<FreeModeController> self(this);
    mission->onMissionComplete().Connect([self](std::int16_t id) {
        auto* controller = self.Get();
        if (!controller) return;
        if (auto* arrow = controller->arrow_.Get())
            if (auto* pointer = arrow->GetComponent<Display::AirplanePointerController>()) pointer->StopUpdatePointer();
        controller->OnMissionComplete(id);
    });
    // Comes last because it unlocks the target: a completion raised before the handler was
    // connected would be lost, and the target would lock itself again.
    mission->Initialize();
}

void FreeModeController::OnMissionComplete(std::int16_t id) {
    auto& info = StoredInfo();
    // Ids are compared with the stored index, so a target's missionId must equal its place in
    // missionObjects for its completion to count.
    if (id != info.MissionIndex()) return;
    info.SetMissionStatus(MissionStatusTypes::Completed);
    ShowStatus(kStatusMissionCompleted);
    if (auto* sound = missionCompleteSound.Get()) sound->Play();
}

void FreeModeController::ShowStatus(int status) {
    // Activates the entry whose index equals the status and deactivates the others: status 1 turns
    // 0 and 2 off. Empty entries are skipped.
    for (std::size_t i = 0; i < uiModeStatusObjects.size(); ++i)
        if (auto* object = uiModeStatusObjects[i].Get()) object->SetActive(static_cast<int>(i) == status);
}

void FreeModeController::SaveRecord() {
    auto* controller = Instance();
    const auto* record = controller ? controller->recordDistanceController.Get() : nullptr;
    if (!record) return;
    const float current = record->CurrentDistance();
    auto& info = StoredInfo();
    // With a stored record of 12 km, a flight of 9.5 km leaves the record at 12 but still adds 9.5
    // to the total below.
    if (current > info.Record()) info.SetRecord(current);
    auto& statistics = Settings::MainSettingsManager::GameSettings().statistics;
    statistics.SetTotalDistance(statistics.TotalDistance() + current);
}

void FreeModeController::GetDistanceInfo(float& current, float& record) {
    auto* controller = Instance();
    const auto* readOut = controller ? controller->recordDistanceController.Get() : nullptr;
    current = readOut ? readOut->CurrentDistance() : 0.0f;
    record = readOut ? readOut->RecordDistance() : 0.0f;
}

void FreeModeController::OnDisable() {
    // A duplicate that is not the registered instance must not remove the end panel source that
    // the registered one installed.
    if (IsRegisteredInstance()) Display::EndPanelSources::SetFreeDistances(nullptr);
    _wasDestroyed = true;
    // Also stops a StartFlight that is still waiting for the airplane, so no mission is set up
    // after the controller is disabled.
    StopAllCoroutines();
}

}  // namespace Game::Modes::Free

WL_DEFINE_FIELDS(Game::Modes::Free::FreeModeController, Core::Singleton<Game::Modes::Free::FreeModeController>, sortId,
                 missionUiController, modeUiContainer, uiModeStatusObjects, recordDistanceController,
                 missionDistanceController, nextAerodromeDistanceController, missionObjects, aerodromeObjects,
                 startXPosition, shiftingXAerodromePosition, arrowPrefabInfo, missionCompleteSound)
