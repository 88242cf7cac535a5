/*
 * Keeps the chosen level's button unpressable and writes the choice into the launch record.
 * Clicks, wired in Start, and each enable both go through SetUpNewLevel, which uses
 * lastSelectedIndex_ to find the button to release.
 */
#include "menu/modes/LevelSelectionPanelController.h"

#include <stdexcept>
#include <string>

#include "engine/scene/FieldCodec.h"
#include "foundation/launch/GameLoadParams.h"

namespace Menu::UI::Modes {

void LevelSelectionPanelController::Start() {
    for (std::size_t i = 0; i < levelSelectionButtons.size(); ++i) {
        auto* button = levelSelectionButtons[i].Get();
        if (!button) continue;
        // The number comes from the position in the list, so an empty entry is skipped but still
        // uses up its level.
        const auto level = static_cast<std::int32_t>(i + 1);
        // The panel outlives its buttons' listeners only within one scene; the handle keeps a late click safe.
        button->onClick.AddListener([self = engine::Ref<LevelSelectionPanelController>(this), level] {
            if (auto* panel = self.Get()) panel->SetUpNewLevel(level);
        });
    }
}

void LevelSelectionPanelController::OnEnable() {
    // Reads the launch record, not lastSelectedIndex_, so a level changed elsewhere is picked up;
    // it must have a button.
    SetUpNewLevel(::Menu::Settings::GameLoadParams::Settings().GetStoryMode().LevelNum());
}

void LevelSelectionPanelController::SetUpNewLevel(std::int32_t levelNumber) {
    const auto count = static_cast<std::int32_t>(levelSelectionButtons.size());
    if (levelNumber < 1 || levelNumber > count)
        throw std::out_of_range("LevelSelectionPanelController: level " + std::to_string(levelNumber) +
                                " has no button (1 to " + std::to_string(count) + ")");
    // The old button is released before the new one is blocked. Choosing the same level again
    // therefore leaves it blocked; in the reverse order it would end up pressable. Going from
    // level 1 to 3 frees index 0 and blocks index 2.
    if (lastSelectedIndex_ >= 0 && lastSelectedIndex_ < count) {
        if (auto* previous = levelSelectionButtons[static_cast<std::size_t>(lastSelectedIndex_)].Get())
            previous->interactable = true;
    }
    lastSelectedIndex_ = levelNumber - 1;
    if (auto* chosen = levelSelectionButtons[static_cast<std::size_t>(lastSelectedIndex_)].Get())
        chosen->interactable = false;
    ::Menu::Settings::GameLoadParams::Settings().storyMode.SetLevelNum(levelNumber);
}

}  // namespace Menu::UI::Modes

WL_DEFINE_FIELDS(Menu::UI::Modes::LevelSelectionPanelController, engine::Behaviour, levelSelectionButtons)
