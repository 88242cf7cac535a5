#pragma once
// The base of every end panel: the fixed opening and leaving sequence, with three hooks its kinds fill.
//
// The panel arguments (`PanelArgs`) by position: 0 success (bool), 1 the scene to load when leaving
// (`Core::SceneLoader::SceneOrder`), 2 an action run before the page opens, 3 one run after it opened, 4 one run
// before the scene is left (each a `Modes::GameEndAction`; empty, missing or beyond the end means none).
//
// `ShowPanel`: raises `LockPause`, runs action 2 and `BeforePageOpenedInternal` (the panel fills itself; an
// exception there leaves the panel closed), wires the return button, shows the panel object, then runs action 3,
// `AfterPageOpenedInternal` and a cloud save of the progress record. The return button, clicked, hides itself and
// loads the scene with a leave action: action 4, `BeforeMenuLoadedInternal`, a cloud save.
#include "engine/core/Component.h"
#include "engine/scene/Reflection.h"
#include "foundation/core/EventManager.h"
#include "foundation/launch/SceneLoader.h"
#include "gameplay/display/GameEndPanelButton.h"
#include "gameplay/modes/GameEnd.h"

namespace Menu::Settings {
class GameSettings;
}

namespace Game::Display {

using PanelArgs = Core::EventArgs;

class GameEndPanel : public engine::Behaviour {
public:
    using GameEndType = Modes::GameEndType;

    /// The end type this panel serves (data key "panelType": "type" names the component class in scene data).
    GameEndType type = GameEndType::TutorialLose;
    GameEndPanelButton returnButton;

    void ShowPanel(const PanelArgs& args);

    /// The end type for a launch and a result (`companyArgs`: the last company checkpoint was landed).
    static GameEndType GetType(const Menu::Settings::GameSettings& launch, bool success, bool companyArgs = false);

    /// Argument 0; std::invalid_argument when missing or not a bool.
    static bool Success(const PanelArgs& args);
    /// Argument 1; std::invalid_argument when missing or not a scene.
    static Core::SceneLoader::SceneOrder SceneToLoad(const PanelArgs& args);

    WL_FIELDS(GameEndPanel)

protected:
    virtual void BeforePageOpenedInternal(const PanelArgs& args) { (void)args; }
    virtual void AfterPageOpenedInternal(const PanelArgs& args) { (void)args; }
    virtual void BeforeMenuLoadedInternal(const PanelArgs& args) { (void)args; }

    /// `MainSettingsManager::SaveToCloud` of the progress record.
    static void SaveProgressToCloud();

private:
    void OnReturnClicked(const PanelArgs& args);
};

}  // namespace Game::Display
