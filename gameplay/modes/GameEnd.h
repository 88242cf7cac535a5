#pragma once
// The one event that ends a decided flight in the game scene ("GameEnd" on the event bus), its argument layout and
// the kind of end panel a launch and a result open.
//
// Arguments by position: 0 the `GameEndType`; 1 success (bool); 2, 3, 4 actions (`GameEndAction`, an empty one
// meaning none): run before the panel is filled and opened, after it was shown, and when the player leaves it.
// Missing trailing actions mean none as well.
#include <cstdint>
#include <functional>

#include "engine/scene/Reflection.h"
#include "foundation/core/EventManager.h"
#include "foundation/launch/GameParams.h"

namespace Menu::Settings {
class GameSettings;
}

namespace Game::Modes {

enum class GameEndType : std::int32_t {
    TutorialLose = 0,
    TutorialWin = 1,
    Company = 2,
    Constructor = 3,
    AirFight = 4,
    Free = 5,
    AntiAirCraft = 6,
    CompanyCompleted = 7,
    PilotSchool = 8,
    NewTutorialLose = 9,
};
WL_ENUM(GameEndType, TutorialLose, TutorialWin, Company, Constructor, AirFight, Free, AntiAirCraft,
        CompanyCompleted, PilotSchool, NewTutorialLose)

using GameEndAction = std::function<void()>;

/// The end panel of a launch and result; `lastCheckPoint` is the company's first argument (the last checkpoint
/// was landed). std::runtime_error ("Mode Save is not implemented!") for mode `Save`.
GameEndType GetGameEndType(const Menu::Settings::GameSettings& launch, bool success, bool lastCheckPoint = false);

/// [type, success, before, shown, leave].
Core::EventArgs GameEndArgs(GameEndType type, bool success, GameEndAction before = {}, GameEndAction shown = {},
                            GameEndAction leave = {});

/// The action at `index` (2 to 4) of a "GameEnd" argument list; empty when missing or empty.
GameEndAction GameEndActionAt(const Core::EventArgs& args, std::size_t index);

/// What the modes hand to a lost flight's end: each mode's record saver (the company's level duration, the air
/// fight's, free flight's and constructor's records). Reset with the flight; without one the slot stays empty.
class GameEndSources {
public:
    GameEndSources() = delete;
    static GameEndAction SaveRecord(::Game::Params::GameMode mode);
    static void SetSaveRecord(::Game::Params::GameMode mode, GameEndAction save);
};

}  // namespace Game::Modes
