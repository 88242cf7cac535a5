/*
 * Listens for GameEnd between OnEnable and OnDisable. For each end it records the result, runs the
 * two optional actions in order and saves the settings last, so the save includes what those
 * actions changed.
 */
#include "gameplay/scenario/EndPanelStandIn.h"

#include <string>

#include "engine/platform/Log.h"
#include "engine/scene/FieldCodec.h"
#include "foundation/settings/GameEnums.h"
#include "foundation/settings/GameSettings.h"
#include "foundation/settings/MainSettingsManager.h"

namespace Game::Scenario {

void EndPanelStandIn::OnEnable() {
    Core::EventManager::AddHandler(Core::EventType::GameEnd,
                                   Core::EventHandler::Of<&EndPanelStandIn::OnGameEnd>(this));
}

void EndPanelStandIn::OnDisable() {
    // Names the same method and object as the registration, which is what identifies the handler
    // to remove.
    Core::EventManager::RemoveHandler(Core::EventType::GameEnd,
                                      Core::EventHandler::Of<&EndPanelStandIn::OnGameEnd>(this));
}

void EndPanelStandIn::OnGameEnd(const Core::EventArgs& args) {
    const auto type = Core::EventManager::Arg<Modes::GameEndType>(args, 0);
    const bool success = Core::EventManager::Arg<bool>(args, 1);
    // The counters and the last result are set before the actions run, so an action that reads
    // them sees this end.
    ++_endsSeen;
    _lastType = type;
    _lastSuccess = success;
    engine::Log::Info("End of the flight: " + Settings::EnumName(type) + (success ? ", success" : ", failure"));
    // Arguments 2 and 3 may hold no action; such a step is skipped.
    if (auto before = Modes::GameEndActionAt(args, 2)) before();
    if (auto shown = Modes::GameEndActionAt(args, 3)) shown();
    if (Settings::MainSettingsManager::IsInitialized())
        Settings::MainSettingsManager::SaveToCloud<Settings::Game::GameSettings>();
}

}  // namespace Game::Scenario

WL_DEFINE_FIELDS(Game::Scenario::EndPanelStandIn, engine::Behaviour)
