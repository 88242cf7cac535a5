/*
 * Adds the tutorial-specific behaviour to the end panels and offers a way past a lost tutorial.
 * The lose panel's link opens a video address chosen by language, and the win panel rewrites the
 * launch settings before the menu loads. Skipping raises a second end event marked as won,
 * carrying a completion action for the panel that answers it. Button listeners hold a reference to
 * their owner and do nothing once it is gone.
 */
#include "gameplay/display/TutorialEndPanels.h"

#include "engine/platform/Application.h"
#include "engine/scene/FieldCodec.h"
#include "foundation/launch/GameLoadParams.h"
#include "foundation/settings/CompanyModeInfo.h"
#include "foundation/settings/MainSettingsManager.h"
#include "gameplay/levels/LevelLoadController.h"

namespace Game::Display {

// The comparison is exact, and the returned reference points into this panel, so it must not
// outlive it.
const std::string& TutorialALoseEndPanel::VideoUrl(const std::string& language) const {
    if (language == "Russian") return russianVideoUrl;
    if (language == "German") return germanVideoUrl;
    if (language == "French") return frenchVideoUrl;
    return defaultVideoUrl;
}

void TutorialALoseEndPanel::BeforePageOpenedInternal(const PanelArgs&) {
    auto* button = videoLinkButton.Get();
    if (!button) return;
    const engine::Ref<TutorialALoseEndPanel> self(this);
    button->onClick.AddListener([self] {
        // The language is read at the click, so a change made while the panel is open takes
        // effect.
        if (auto* panel = self.Get()) engine::Application::OpenURL(panel->VideoUrl(engine::Application::Language()));
    });
}

void TutorialWinEndPanel::BeforeMenuLoadedInternal(const PanelArgs&) {
    Menu::Settings::GameLoadParams::Settings().SetStoryMode(
        Menu::Settings::StoryMode(::Game::Params::CompanyMode::Base, 1));
}

void SkipOnFailTutorial::Start() {
    auto* live = button.Get();
    if (!live) return;
    const engine::Ref<SkipOnFailTutorial> self(this);
    live->onClick.AddListener([self] {
        if (auto* skip = self.Get()) skip->Skip();
    });
}

void SkipOnFailTutorial::Skip() {
    // The lose panel is hidden before the event is raised, so it does not stay up beside the panel
    // that the event opens.
    if (auto* panel = losePanel.Get()) panel->SetActive(false);
    const Modes::GameEndAction completeTutorial = [] {
        // This is tested when the action runs, not when the skip is pressed; a tutorial already
        // completed is neither reported nor saved again.
        if (Menu::Settings::GameSettings::CompanyModeInfo().IsTutorialCompleted()) return;
        Settings::MainSettingsManager::GameSettings().firstRunInfo.firebaseEventsInfo.RegisterEvent("skip_tutorial");
        Levels::LevelLoadController::SaveNewCheckPoint(1);
    };
    Core::EventManager::RaiseEvent(
        Core::EventType::GameEnd,
        Modes::GameEndArgs(GameEndPanel::GetType(Menu::Settings::GameLoadParams::Settings(), true, false), true, {},
                           completeTutorial));
}

}  // namespace Game::Display

WL_DEFINE_FIELDS(Game::Display::TutorialALoseEndPanel, Game::Display::GameEndPanel, videoLinkButton, russianVideoUrl,
                 germanVideoUrl, frenchVideoUrl, defaultVideoUrl)
WL_DEFINE_FIELDS(Game::Display::TutorialBLoseEndPanel, Game::Display::GameEndPanel)
WL_DEFINE_FIELDS(Game::Display::TutorialWinEndPanel, Game::Display::GameEndPanel)
WL_DEFINE_FIELDS(Game::Display::SkipOnFailTutorial, engine::Behaviour, losePanel, button)
