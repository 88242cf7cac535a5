/*
 * Runs the opening and leaving steps that the end panels share and reads their positional
 * arguments. One argument list serves both `ShowPanel` and the later return click, with the
 * derived panel's hooks called in between. The success flag and the scene are required and throw
 * when read; the actions are optional and skipped when absent.
 */
#include "gameplay/display/GameEndPanel.h"

#include <stdexcept>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/scene/FieldCodec.h"
#include "foundation/settings/MainSettingsManager.h"

namespace Game::Display {

namespace {

void RunAction(const PanelArgs& args, std::size_t index) {
    if (const auto action = Modes::GameEndActionAt(args, index)) action();
}

}  // namespace

GameEndPanel::GameEndType GameEndPanel::GetType(const Menu::Settings::GameSettings& launch, bool success,
                                                bool companyArgs) {
    return Modes::GetGameEndType(launch, success, companyArgs);
}

bool GameEndPanel::Success(const PanelArgs& args) {
    if (args.empty()) throw std::invalid_argument("End panel arguments: the success flag is missing");
    // The pointer form of `any_cast` gives null on a mismatch, so a wrong type ends in the message
    // below. The type must match exactly: an `int` 1 is not taken as true.
    if (const auto* value = std::any_cast<bool>(&args[0])) return *value;
    throw std::invalid_argument("End panel arguments: argument 0 is not the success flag");
}

Core::SceneLoader::SceneOrder GameEndPanel::SceneToLoad(const PanelArgs& args) {
    if (args.size() < 2) throw std::invalid_argument("End panel arguments: the scene to load is missing");
    if (const auto* value = std::any_cast<Core::SceneLoader::SceneOrder>(&args[1])) return *value;
    throw std::invalid_argument("End panel arguments: argument 1 is not a scene");
}

void GameEndPanel::SaveProgressToCloud() { Settings::MainSettingsManager::SaveToCloud<Settings::Game::GameSettings>(); }

void GameEndPanel::ShowPanel(const PanelArgs& args) {
    Core::EventManager::RaiseEvent(Core::EventType::LockPause, {});
    RunAction(args, 2);
    BeforePageOpenedInternal(args);

    if (auto* button = returnButton.button.Get()) {
        const engine::Ref<GameEndPanel> self(this);
        // The listener captures its own copy of the arguments, because the caller's list may be
        // gone by the time of the click.
        button->onClick.AddListener([self, args] {
            if (auto* panel = self.Get()) panel->OnReturnClicked(args);
        });
    }
    gameObject().SetActive(true);

    RunAction(args, 3);
    AfterPageOpenedInternal(args);
    SaveProgressToCloud();
}

void GameEndPanel::OnReturnClicked(const PanelArgs& args) {
    returnButton.SetActive(false);
    const engine::Ref<GameEndPanel> self(this);
    // The leave action and the save do not need the panel, so they run even if it is gone by then;
    // only the hook depends on it.
    Core::SceneLoader::LoadScene(SceneToLoad(args), [self, args] {
        RunAction(args, 4);
        if (auto* panel = self.Get()) panel->BeforeMenuLoadedInternal(args);
        SaveProgressToCloud();
    });
}

}  // namespace Game::Display

WL_DEFINE_FIELDS(Game::Display::GameEndPanel, engine::Behaviour, ("panelType", type), returnButton)
