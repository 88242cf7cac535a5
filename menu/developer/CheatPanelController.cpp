/*
 * Compares the text of an input field with the codes of a list of entries and swaps this panel for
 * the panel of a match.
 */
#include "menu/developer/CheatPanelController.h"

#include <algorithm>
#include <cctype>

#include "engine/scene/FieldCodec.h"
#include "menu/shell/Extensions.h"

namespace Menu::UI::Panels::Developer {

void CheatPanelController::CheckCode() {
    const auto* field = codeInputField.Get();
    if (!field) return;
    const std::string& input = field->text();
    // all_of is true for an empty string too, so an entry whose codeValue is empty can't be
    // matched by empty input.
    if (std::all_of(input.begin(), input.end(), [](unsigned char c) { return std::isspace(c) != 0; })) return;
    for (const auto& entry : cheatSettingsPanels) {
        if (!entry.IsValid(input)) continue;
        ::Menu::Extensions::ActivateObject(entry.activationPanel, true);
        gameObject().SetActive(false);
    }
}

}  // namespace Menu::UI::Panels::Developer

WL_DEFINE_RECORD(Menu::UI::Panels::Developer::CheatSettings, codeValue, activationPanel)
WL_DEFINE_FIELDS(Menu::UI::Panels::Developer::CheatPanelController, engine::Behaviour, cheatSettingsPanels,
                 codeInputField)
