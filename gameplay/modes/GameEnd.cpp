/*
 * Turns a launch and a result into the kind of end panel to open, packs and reads the positional
 * arguments of the end event, and keeps one record saver per game mode. A mode's saver waits in a
 * static map until the end of the flight fetches it and puts it into an action slot. Lookups
 * answer an empty action where there is none, so test an action before calling it: calling an
 * empty `std::function` throws.
 */
#include "gameplay/modes/GameEnd.h"

#include <map>
#include <stdexcept>
#include <utility>

#include "engine/base/StaticState.h"
#include "foundation/launch/GameSettings.h"

namespace Game::Modes {

namespace {

using ::Game::Params::CompanyMode;
using ::Game::Params::CompanyTutorialType;
using ::Game::Params::GameMode;

std::map<GameMode, GameEndAction>& Savers() {
    static std::map<GameMode, GameEndAction> savers;
    return savers;
}

engine::StaticReset reset{[] { Savers().clear(); }};

}  // namespace

GameEndType GetGameEndType(const Menu::Settings::GameSettings& launch, bool success, bool lastCheckPoint) {
    switch (launch.GetGameMode()) {
        case GameMode::Company:
            if (launch.GetStoryMode().GetCompanyMode() == CompanyMode::Tutorial) {
                if (success) return GameEndType::TutorialWin;
                return launch.GetStoryMode().CompanyTutorialType() == CompanyTutorialType::TutorialB
                           ? GameEndType::NewTutorialLose
                           : GameEndType::TutorialLose;
            }
            // The last checkpoint matters only together with success: a loss there still opens the
            // plain company panel.
            return success && lastCheckPoint ? GameEndType::CompanyCompleted : GameEndType::Company;
        case GameMode::Airfight: return GameEndType::AirFight;
        case GameMode::AntiAirCraft: return GameEndType::AntiAirCraft;
        case GameMode::Free: return GameEndType::Free;
        case GameMode::Constructor: return GameEndType::Constructor;
        case GameMode::PilotSchool: return GameEndType::PilotSchool;
        default: break;
    }
    throw std::runtime_error("Mode " + Settings::EnumName(launch.GetGameMode()) + " is not implemented!");
}

Core::EventArgs GameEndArgs(GameEndType type, bool success, GameEndAction before, GameEndAction shown,
                            GameEndAction leave) {
    return {type, success, std::move(before), std::move(shown), std::move(leave)};
}

GameEndAction GameEndActionAt(const Core::EventArgs& args, std::size_t index) {
    if (index >= args.size() || !args[index].has_value()) return {};
    // The pointer form of `any_cast` gives null on another type instead of throwing, so index 0,
    // which holds the type, yields an empty action.
    if (const auto* action = std::any_cast<GameEndAction>(&args[index])) return *action;
    return {};
}

GameEndAction GameEndSources::SaveRecord(GameMode mode) {
    const auto found = Savers().find(mode);
    return found != Savers().end() ? found->second : GameEndAction{};
}

// An empty `save` removes the entry rather than storing an empty function.
void GameEndSources::SetSaveRecord(GameMode mode, GameEndAction save) {
    if (save)
        Savers()[mode] = std::move(save);
    else
        Savers().erase(mode);
}

}  // namespace Game::Modes
