/*
 * Turns the end-of-flight event into a visible panel. Start registers a handler on the event bus
 * and OnDestroy takes it off again. When the event arrives, the handler reads the loosely typed
 * arguments, stores where the menu will open next, finds a panel of the same end type and hands it
 * the result, the scene to load and three actions. The return point is stored before the panel is
 * looked up, so it stays set even if the lookup throws.
 */
#include "gameplay/display/PanelsControl.h"

#include <stdexcept>
#include <string>

#include "engine/platform/Log.h"
#include "engine/scene/FieldCodec.h"
#include "foundation/launch/GameLoadParams.h"
#include "foundation/launch/SceneLoader.h"
#include "foundation/settings/GameEnums.h"

namespace Game::Display {

namespace {

using ::Game::Params::GameMode;
using MenuLoadPoint = Menu::Settings::MenuLoadParams::MenuLoadPoint;
using GameEndType = GameEndPanel::GameEndType;

// Start and OnDestroy each build this handler anew, so removal relies on two handlers for the same
// control and method being treated as equal.
Core::EventHandler Handler(PanelsControl* control) {
    return Core::EventHandler::Of<&PanelsControl::EndPanelActivate>(control);
}

GameEndType TypeOf(const Core::EventArgs& args) {
    // The pointer form of any_cast yields null on a wrong type, so an empty list and a mistyped
    // first argument both end in the same exception.
    if (!args.empty())
        if (const auto* type = std::any_cast<GameEndType>(&args[0])) return *type;
    throw std::invalid_argument("GameEnd: argument 0 is not an end type");
}

}  // namespace

MenuLoadPoint PanelsControl::ReturnPoint(GameMode mode, GameEndType type, bool success) {
    switch (mode) {
        case GameMode::Company:
            // The end type is tested before the result: a completed company returns to ModeSelect
            // even with success false, while another end goes to Map when won and Hangar when
            // lost.
            if (type == GameEndType::CompanyCompleted) return MenuLoadPoint::ModeSelect;
            return success ? MenuLoadPoint::Map : MenuLoadPoint::Hangar;
        case GameMode::Airfight:
        case GameMode::Free:
            return MenuLoadPoint::Hangar;
        case GameMode::Constructor:
            return MenuLoadPoint::Constructor;
        case GameMode::PilotSchool:
            return MenuLoadPoint::ModeSelect;
        default:
            return MenuLoadPoint::StartMenu;
    }
}

void PanelsControl::EndPanelActivate(const Core::EventArgs& args) {
    const GameEndType type = TypeOf(args);
    // A missing or non-bool argument 1 counts as failure. The pointer cast comes first so that the
    // value cast after it cannot throw.
    const bool success = args.size() > 1 && std::any_cast<bool>(&args[1]) && std::any_cast<bool>(args[1]);
    // A headless run (an input script, a soak) reads how the flight ended from the log.
    engine::Log::Info("End of the flight: " + Settings::EnumName(type) + (success ? ", success" : ", failure"));
    Menu::Settings::MenuLoadParams::SetLoadPoint(
        ReturnPoint(Menu::Settings::GameLoadParams::Settings().GetGameMode(), type, success));

    GameEndPanel* panel = nullptr;
    for (const auto& candidate : endPanels)
        if (auto* live = candidate.Get(); live && live->type == type) {
            panel = live;
            break;
        }
    if (!panel) throw std::runtime_error("No end panel of type " + Settings::EnumName(type) + " in this scene");

    const bool tutorialLost = type == GameEndType::TutorialLose || type == GameEndType::NewTutorialLose;
    const auto scene = tutorialLost ? Core::SceneLoader::SceneOrder::Game : Core::SceneLoader::SceneOrder::Menu;
    panel->ShowPanel({success, scene, Modes::GameEndActionAt(args, 2), Modes::GameEndActionAt(args, 3),
                      Modes::GameEndActionAt(args, 4)});
}

void PanelsControl::Start() { Core::EventManager::AddHandler(Core::EventType::GameEnd, Handler(this)); }

void PanelsControl::OnDestroy() { Core::EventManager::RemoveHandler(Core::EventType::GameEnd, Handler(this)); }

}  // namespace Game::Display

WL_DEFINE_FIELDS(Game::Display::PanelsControl, engine::Behaviour, endPanels)
