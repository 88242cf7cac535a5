#pragma once
// The code-entry panel in front of the hidden panels: a typed code that equals an entry's `codeValue` opens that
// entry's panel. The codes are scene data only.
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/scene/Reflection.h"
#include "engine/ui/InputField.h"

namespace Menu::UI::Panels::Developer {

struct CheatSettings {
    /// The expected input, exactly.
    std::string codeValue;
    /// The panel a match opens.
    engine::Ref<engine::GameObject> activationPanel;

    WL_FIELDS(CheatSettings)

    bool IsValid(const std::string& input) const { return input == codeValue; }
};

class CheatPanelController : public engine::Behaviour {
public:
    std::vector<CheatSettings> cheatSettingsPanels;
    engine::Ref<engine::InputField> codeInputField;

    WL_FIELDS(CheatPanelController)
    WL_METHODS(CheatPanelController, engine::Behaviour, WL_METHOD(CheatPanelController, CheckCode))

public:
    /// A blank or white-space input does nothing. Otherwise each matching entry opens its panel and closes this one;
    /// no match changes nothing.
    void CheckCode();
};

}  // namespace Menu::UI::Panels::Developer
